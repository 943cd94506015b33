#!/usr/bin/python3
"""Asks an X window to close, as a window manager's close box does
(WM_DELETE_WINDOW), rather than destroying it."""
import sys

from Xlib import X, display
from Xlib.protocol import event

screen = display.Display()
window = screen.create_resource_object("window", int(sys.argv[1]))
protocols = screen.intern_atom("WM_PROTOCOLS")
delete = screen.intern_atom("WM_DELETE_WINDOW")
message = event.ClientMessage(window=window, client_type=protocols,
                              data=(32, [delete, X.CurrentTime, 0, 0, 0]))
window.send_event(message, event_mask=X.NoEventMask)
# A round trip, not a flush: with a flush alone, on a busy machine the close
# now and then never reached the window. The reply comes once the server has
# carried the request out.
screen.sync()
