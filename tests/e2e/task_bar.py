#!/usr/bin/python3
"""Does to a window what a task bar does, through the window manager:
  task_bar.py actions ID    prints the actions the manager allows, one a line
  task_bar.py minimize ID   asks for the window to be iconified (WM_CHANGE_STATE)
  task_bar.py activate ID   asks for it to be shown and activated
  task_bar.py close ID      asks for it to be closed
  task_bar.py state ID      prints its ICCCM state: Normal, Iconic or Withdrawn"""
import sys

from Xlib import X, Xatom, display
from Xlib.protocol import event

screen = display.Display()
root = screen.screen().root
window = screen.create_resource_object("window", int(sys.argv[2], 0))
atom = screen.intern_atom


def ask(message_type, data):
    message = event.ClientMessage(window=window, client_type=atom(message_type),
                                  data=(32, (data + [0] * 5)[:5]))
    root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    # A round trip, as close_window.py makes: after a flush alone, on a busy
    # machine the manager now and then never got the request.
    screen.sync()


def main():
    command = sys.argv[1]
    if command == "actions":
        reply = window.get_full_property(atom("_NET_WM_ALLOWED_ACTIONS"), Xatom.ATOM)
        for action in (reply.value if reply else []):
            print(screen.get_atom_name(action).removeprefix("_NET_WM_ACTION_"))
    elif command == "minimize":
        ask("WM_CHANGE_STATE", [3])  # IconicState
    elif command == "activate":
        ask("_NET_ACTIVE_WINDOW", [2, X.CurrentTime])  # 2: from a pager or task bar
    elif command == "close":
        ask("_NET_CLOSE_WINDOW", [X.CurrentTime, 2])
    elif command == "state":
        wm_state = atom("WM_STATE")
        reply = window.get_full_property(wm_state, wm_state)
        print({0: "Withdrawn", 1: "Normal", 3: "Iconic"}.get(reply.value[0] if reply else 0))
    else:
        sys.exit(__doc__)


main()
