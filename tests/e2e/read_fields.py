#!/usr/bin/python3
"""Prints the text of each named field of the running Zentrel window, read
through the desktop's accessibility bus as a screen reader would. A name
written as "NAME:description" prints the field's description instead, its
line breaks as "\\n"."""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def find_application(name, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        time.sleep(0.1)
    sys.exit(f"no accessible application named {name!r}")


def fields_by_name(node, found):
    if node is None:
        return found
    if node.get_role() in (Atspi.Role.TEXT, Atspi.Role.ENTRY):
        found[node.get_name()] = node
    for i in range(node.get_child_count()):
        fields_by_name(node.get_child_at_index(i), found)
    return found


def main():
    fields = fields_by_name(find_application("Zentrel"), {})
    for asked in sys.argv[1:]:
        name, _, what = asked.partition(":")
        node = fields.get(name)
        if node is None:
            value = "<missing>"
        elif what == "description":
            value = node.get_description().replace("\n", "\\n")
        else:
            value = Atspi.Text.get_text(node, 0, -1)
        print(f"{asked}={value}")


main()
