#include "window/frame.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QMetaObject>
#include <QWidget>

#include <windows.h>

#include <string>

namespace zentrel {
namespace {

constexpr wchar_t kEntryClass[] = L"ZentrelTaskBarEntry";
constexpr int kIconResource = 1; // zentrel.rc

HWND MainWindowOf(HWND entry) {
  return reinterpret_cast<HWND>(GetWindowLongPtrW(entry, GWLP_USERDATA));
}

LRESULT CALLBACK EntryProcedure(HWND entry, UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND main = MainWindowOf(entry);
  switch (message) {
  case WM_CLOSE: // as the main window's close box
    if (main != nullptr) PostMessageW(main, WM_CLOSE, 0, 0);
    return 0;
  case WM_ACTIVATE:
    // The entry has no size and takes no input: activation goes on to the
    // main window, or to the report in front of it.
    if (LOWORD(wParam) != WA_INACTIVE && main != nullptr && IsWindowVisible(main)) {
      const QWidget *modal = QApplication::activeModalWidget();
      SetActiveWindow(modal != nullptr ? reinterpret_cast<HWND>(modal->winId()) : main);
      return 0;
    }
    break;
  default: break;
  }
  return DefWindowProcW(entry, message, wParam, lParam);
}

HWND CreateEntry() {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW kind{};
  kind.cbSize = sizeof kind;
  kind.lpfnWndProc = EntryProcedure;
  kind.hInstance = instance;
  kind.lpszClassName = kEntryClass;
  kind.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconResource));
  kind.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kIconResource),
                                               IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0));
  RegisterClassExW(&kind); // fails harmlessly when a second window registers it again

  const std::wstring title = QApplication::applicationName().toStdWString();
  // Of no size, in the middle of the screen: only its task-bar button shows.
  const HWND entry =
      CreateWindowExW(0, kEntryClass, title.c_str(),
                      WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                      GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                      nullptr, nullptr, instance, nullptr);
  if (entry == nullptr) return nullptr;
  // Restore, Minimize and Close stay.
  const HMENU menu = GetSystemMenu(entry, FALSE);
  for (const UINT command : {SC_MOVE, SC_SIZE, SC_MAXIMIZE})
    DeleteMenu(menu, command, MF_BYCOMMAND);
  ShowWindow(entry, SW_SHOWNOACTIVATE);
  return entry;
}

// Gives the main window its owner each time it is about to be shown: after
// Qt, which sets a window's owner from its transient parent (of which this
// one has none) just before showing it, and before the shell sees it, which
// gives an unowned window a task-bar button of its own.
class OwnerOnShowing : public QAbstractNativeEventFilter {
public:
  OwnerOnShowing(HWND main, HWND entry) : main_(main), entry_(entry) {}
  bool nativeEventFilter(const QByteArray &, void *message, qintptr *) override {
    const auto *msg = static_cast<const MSG *>(message);
    if (msg->hwnd == main_ && msg->message == WM_SHOWWINDOW && msg->wParam != FALSE)
      SetWindowLongPtrW(main_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(entry_));
    return false;
  }

private:
  HWND main_, entry_;
};

} // namespace

void AllowMinimizeWithoutItsBox(QWidget *window) {
  if (QGuiApplication::platformName() != QLatin1String("windows")) return;
  const HWND entry = CreateEntry();
  if (entry == nullptr) return;
  const auto main = reinterpret_cast<HWND>(window->winId());
  SetWindowLongPtrW(entry, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(main));
  auto *owner = new OwnerOnShowing(main, entry);
  QCoreApplication::instance()->installNativeEventFilter(owner);
  QObject::connect(window, &QObject::destroyed, [entry, owner] {
    QCoreApplication::instance()->removeNativeEventFilter(owner);
    delete owner;
    DestroyWindow(entry);
  });
  // Qt shows a tool window without activating it.
  QMetaObject::invokeMethod(
      window, [window] { window->activateWindow(); }, Qt::QueuedConnection);
}

} // namespace zentrel
