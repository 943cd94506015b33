#!/usr/bin/python3
"""Counts the caption buttons on the title bar of the Zentrel window in a
screenshot: the marks that stand out from the bar in its right-hand end,
past the centred caption. The window is found by its yellow banner, at its
place in the client area; the client area's width and the banner's place
are the window's description's. Usage: title_bar_buttons.py SHOT"""
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "resources"))
from window_description import describe  # noqa: E402

TITLE_HEIGHT, BUTTONS_WIDTH, CONTRAST, GAP = 28, 80, 40, 4
WINDOW = describe()
WIDTH = WINDOW["width"]
BANNER_X, BANNER_Y = WINDOW["controls"]["Label8"]["x"], WINDOW["controls"]["Label8"]["y"]

ppm = subprocess.run(["convert", sys.argv[1], "-depth", "8", "ppm:-"],
                     check=True, capture_output=True).stdout
_, size, _, pixels = ppm.split(b"\n", 3)
w, h = map(int, size.split())


def rgb(x, y):
    i = 3 * (y * w + x)
    return tuple(pixels[i:i + 3])


def banner_corner():
    for y in range(h):
        for x in range(w):
            if rgb(x, y) == (255, 255, 0):
                return x, y
    sys.exit("no yellow banner in the screenshot")


bx, by = banner_corner()
left, top = bx - BANNER_X, max(by - BANNER_Y - TITLE_HEIGHT, 0)
rows = range(top, by - BANNER_Y)
columns = range(left + WIDTH - BUTTONS_WIDTH, left + WIDTH)
gray = {(x, y): sum(rgb(x, y)) // 3 for x in columns for y in rows}
values = list(gray.values())
bar = max(set(values), key=values.count)
marks, last = 0, -GAP - 1
for x in columns:
    if any(abs(gray[x, y] - bar) > CONTRAST for y in rows):
        if x - last > GAP:
            marks += 1
        last = x
print(marks)
