#!/usr/bin/python3
"""The window's description reads the same however the file is laid out:
saved as Qt Designer saves it (each element on a line of its own, indented
by one space a level), every reader gives what it gives for conv.ui as it
stands: the caption, the size and each control's place, as the scripts and
the build ask window_description.py for them, and the page's whole layout
(build_page.py). Exits non-zero, saying what differs, when one does not."""
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

TOP = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(TOP / "resources"), str(TOP / "web")]
import build_page  # noqa: E402
import window_description  # noqa: E402

UI = TOP / "resources" / "conv.ui"


def save_as_designer(path):
    tree = ET.parse(UI)
    ET.indent(tree, space=" ")
    tree.write(path, encoding="UTF-8", xml_declaration=True)
    text = Path(path).read_text()
    assert "\n    <width>" in text, "not one element a line"
    return text


def ask(ui, *question):
    reader = TOP / "resources" / "window_description.py"
    return subprocess.run([sys.executable, reader, "--ui", ui, *question],
                          check=True, capture_output=True, text=True).stdout


def main():
    with tempfile.TemporaryDirectory() as folder:
        saved = Path(folder) / "conv.ui"
        save_as_designer(saved)
        questions = [[], ["title"], ["size"]] + [["place", name] for name in window_description.describe()["controls"]]
        differ = [" ".join(q) or "all" for q in questions if ask(UI, *q) != ask(saved, *q)]
        if build_page.layout(UI) != build_page.layout(saved):
            differ.append("the page's layout")
    if differ:
        sys.exit(f"read otherwise once saved as Qt Designer saves it: {', '.join(differ)}")
    print(f"{len(questions)} questions and the page's layout read the same")


main()
