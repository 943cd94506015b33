// Looks at the running program from another Windows process, as the shell's
// task bar does, for the check under Wine (windows_e2e.sh):
//   windows_probe frame        the main window's frame and its owner, the
//                              task-bar entry, one "name value" per line
//   windows_probe minimize     what the task bar sends to the entry on a
//   windows_probe restore      click on its button or a choice in its menu
//   windows_probe close
// The main window is found by its caption. Exit status 2: no such window.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr wchar_t kCaption[] = L"" ZENTREL_WINDOW_TITLE;

const char *YesNo(bool value) { return value ? "yes" : "no"; }

void PrintFrame(HWND main) {
  RECT client{};
  GetClientRect(main, &client);
  POINT origin{0, 0};
  ClientToScreen(main, &origin);
  const LONG_PTR style = GetWindowLongPtrW(main, GWL_STYLE);
  const LONG_PTR exStyle = GetWindowLongPtrW(main, GWL_EXSTYLE);
  std::printf("client %ldx%ld\n", client.right, client.bottom);
  std::printf("client-origin %ld %ld\n", origin.x, origin.y);
  std::printf("visible %s\n", YesNo(IsWindowVisible(main)));
  std::printf("tool-window %s\n", YesNo(exStyle & WS_EX_TOOLWINDOW));
  std::printf("close-box %s\n", YesNo(style & WS_SYSMENU));
  std::printf("minimize-box %s\n", YesNo(style & WS_MINIMIZEBOX));
  std::printf("maximize-box %s\n", YesNo(style & WS_MAXIMIZEBOX));
  std::printf("sizing-border %s\n", YesNo(style & WS_THICKFRAME));

  const HWND entry = GetWindow(main, GW_OWNER);
  if (entry == nullptr) {
    std::printf("owner none\n");
    return;
  }
  wchar_t title[64] = {};
  GetWindowTextW(entry, title, 64);
  char narrow[64] = {};
  WideCharToMultiByte(CP_UTF8, 0, title, -1, narrow, sizeof narrow, nullptr, nullptr);
  RECT frame{};
  GetWindowRect(entry, &frame);
  const LONG_PTR entryStyle = GetWindowLongPtrW(entry, GWL_STYLE);
  const LONG_PTR entryExStyle = GetWindowLongPtrW(entry, GWL_EXSTYLE);
  std::printf("owner \"%s\"\n", narrow);
  std::printf("owner-size %ldx%ld\n", frame.right - frame.left, frame.bottom - frame.top);
  std::printf("owner-visible %s\n", YesNo(IsWindowVisible(entry)));
  std::printf("owner-owned %s\n", YesNo(GetWindow(entry, GW_OWNER) != nullptr));
  std::printf("owner-tool-window %s\n", YesNo(entryExStyle & WS_EX_TOOLWINDOW));
  std::printf("owner-minimize-box %s\n", YesNo(entryStyle & WS_MINIMIZEBOX));
  std::printf("owner-minimized %s\n", YesNo(IsIconic(entry)));
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: windows_probe frame|minimize|restore|close\n");
    return 64;
  }
  const HWND main = FindWindowW(nullptr, kCaption);
  if (main == nullptr) return 2;
  if (std::strcmp(argv[1], "frame") == 0) {
    PrintFrame(main);
    return 0;
  }
  const struct {
    const char *name;
    WPARAM command;
  } requests[] = {{"minimize", SC_MINIMIZE}, {"restore", SC_RESTORE}, {"close", SC_CLOSE}};
  const HWND entry = GetWindow(main, GW_OWNER);
  for (const auto &request : requests)
    if (std::strcmp(argv[1], request.name) == 0) {
      if (entry == nullptr) return 2;
      PostMessageW(entry, WM_SYSCOMMAND, request.command, 0);
      return 0;
    }
  std::fprintf(stderr, "unknown request: %s\n", argv[1]);
  return 64;
}
