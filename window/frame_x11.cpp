#include "window/frame.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace zentrel {
namespace {

// The _MOTIF_WM_HINTS property: flags, functions, decorations, input mode,
// status.
constexpr std::uint32_t kFunctionsAndDecorations = 0x1 | 0x2;
constexpr std::uint32_t kMove = 0x4, kMinimize = 0x8, kClose = 0x20;
constexpr std::uint32_t kBorder = 0x2, kResizeHandles = 0x4, kTitle = 0x8, kMenu = 0x10;

} // namespace

void AllowMinimizeWithoutItsBox(QWidget *window) {
  // The offscreen platform answers as X11 too, without a connection.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t *connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;
  static constexpr char kName[] = "_MOTIF_WM_HINTS";
  xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
  if (reply == nullptr) return;
  const xcb_atom_t hintsAtom = reply->atom;
  std::free(reply);
  // The resize handles stay as Qt has them; the fixed size already keeps
  // the frame from resizing.
  const std::array<std::uint32_t, 5> hints = {kFunctionsAndDecorations, kClose | kMove | kMinimize,
                                              kBorder | kResizeHandles | kTitle | kMenu, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                      hintsAtom, hintsAtom, 32, hints.size(), hints.data());
  xcb_flush(connection);
}

} // namespace zentrel
