#!/usr/bin/python3
"""Prints the text of each named field of the running Zentrel window, read
through the desktop's accessibility bus as a screen reader would. A name
written as "NAME:description" prints the field's description instead, its
line breaks as "\\n"; "NAME:focus" whether it has the focus, and
"NAME:selection" its selected text. "report" prints the text of the error
report up, or <none>."""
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


def report_text(node):
    """The text of the first alert below NODE: its label's."""
    if node is None:
        return None
    if node.get_role() == Atspi.Role.ALERT:
        labels = [node.get_child_at_index(i) for i in range(node.get_child_count())]
        texts = [c.get_name() for c in labels if c is not None and c.get_role() == Atspi.Role.LABEL]
        return next((text for text in texts if text), "")
    for i in range(node.get_child_count()):
        found = report_text(node.get_child_at_index(i))
        if found is not None:
            return found
    return None


def main():
    application = find_application("Zentrel")
    fields = fields_by_name(application, {})
    for asked in sys.argv[1:]:
        name, _, what = asked.partition(":")
        node = fields.get(name)
        if asked == "report":
            value = report_text(application)
            value = "<none>" if value is None else value
        elif node is None:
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
