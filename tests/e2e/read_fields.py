#!/usr/bin/python3
"""Prints the text of each named field of the running Zentrel window, read
through the desktop's accessibility bus as a screen reader would. A name
written as "NAME:description" prints the field's description instead, its
line breaks as "\\n"; "NAME:focus" whether it has the focus, and
"NAME:selection" its selected text."""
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
        elif what == "focus":
            focused = node.get_state_set().contains(Atspi.StateType.FOCUSED)
            value = "focused" if focused else "not focused"
        elif what == "selection":
            value = ""
            if Atspi.Text.get_n_selections(node):
                chosen = Atspi.Text.get_selection(node, 0)
                value = Atspi.Text.get_text(node, chosen.start_offset, chosen.end_offset)
        else:
            value = Atspi.Text.get_text(node, 0, -1)
        print(f"{asked}={value}")


main()
