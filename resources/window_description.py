#!/usr/bin/python3
"""The window's description (resources/conv.ui) as the build, the scripts
and the tests read it: its caption, its client size and each control's class
and place, read as XML, so that any layout of the file reads the same (Qt
Designer writes each element on a line of its own).
Usage: window_description.py [--ui FILE] [QUESTION]
  (none)       all of it, as JSON: title, width, height, controls
  title        the caption
  size         the client size, WIDTHxHEIGHT
  place NAME   a control's place: X Y WIDTH HEIGHT
  dpi          the resolution at which its point sizes are pixels"""
import json
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

UI = Path(__file__).resolve().parent / "conv.ui"
# The description's point sizes mean pixels at this resolution, whatever the
# screen: the desktop window (through the build) and the page draw them so.
DESIGNED_DPI = 96


def pixels(points):
    """A point size of the description in pixels."""
    return round(points * DESIGNED_DPI / 72)


def prop(widget, name):
    return widget.find(f"property[@name='{name}']")


def text_of(widget, name):
    p = prop(widget, name)
    return None if p is None else p.findtext("string")


def rect(widget):
    r = prop(widget, "geometry").find("rect")
    return [int(r.findtext(k)) for k in ("x", "y", "width", "height")]


def form(ui_path=UI):
    """The main window's element."""
    return ET.parse(ui_path).getroot().find("widget")


def describe(ui_path=UI):
    """The window's caption and size, and each control's class and place."""
    window = form(ui_path)
    _, _, width, height = rect(window)
    controls = {w.get("name"): dict(zip(("kind", "x", "y", "width", "height"), [w.get("class")] + rect(w)))
                for w in window.findall("widget")}
    return {"title": text_of(window, "windowTitle"), "width": width, "height": height, "controls": controls}


def main(args):
    ui_path = UI
    if args[:1] == ["--ui"]:
        ui_path, args = Path(args[1]), args[2:]
    window = describe(ui_path)
    if not args:
        print(json.dumps(window))
    elif args == ["title"]:
        print(window["title"])
    elif args == ["dpi"]:
        print(DESIGNED_DPI)
    elif args == ["size"]:
        print(f"{window['width']}x{window['height']}")
    elif len(args) == 2 and args[0] == "place" and args[1] in window["controls"]:
        place = window["controls"][args[1]]
        print(*(place[k] for k in ("x", "y", "width", "height")))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
