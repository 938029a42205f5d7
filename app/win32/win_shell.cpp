/*
 * Defines WinShell: pages open through the shell, and tray icons are added and removed using one
 * NOTIFYICONDATAA built per call. The tray menu is tracked over the bound window.
 */
#include <cstring>

#include "app/win32/win_app_ports.h"
#include "platform/win32/system/rarely_used_dlls.h"

void WinShell::OpenPage(const std::string& address) {
  rarely_used::ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOW);
}

NOTIFYICONDATAA WinShell::Describe(const TrayIconData& icon) const {
  NOTIFYICONDATAA data{};
  data.cbSize = sizeof data;
  data.hWnd = window_;
  data.uID = icon.id;
  data.uFlags = icon.flags;
  data.uCallbackMessage = icon.callbackMessage;
  data.hIcon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(icon.icon));
  // At most the tip size minus one is copied, and the zeroed struct keeps the last byte as the
  // terminator.
  std::strncpy(data.szTip, icon.tip.c_str(), sizeof data.szTip - 1);
  return data;
}

void WinShell::AddTrayIcon(const TrayIconData& icon) {
  NOTIFYICONDATAA data = Describe(icon);
  rarely_used::Shell_NotifyIconA(NIM_ADD, &data);
}

void WinShell::DeleteTrayIcon(const TrayIconData& icon) {
  NOTIFYICONDATAA data = Describe(icon);
  rarely_used::Shell_NotifyIconA(NIM_DELETE, &data);
}

void WinShell::PlaySoundAsync(const std::string& path) {
  rarely_used::sndPlaySoundA(path.c_str(), SND_ASYNC);
}

int WinShell::TrackTrayMenu(Point at) {
  HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(137));
  if (!menu) return 0;
  // The chosen command reaches the main window as WM_COMMAND.
  TrackPopupMenu(GetSubMenu(menu, 0), TPM_RIGHTBUTTON | TPM_RIGHTALIGN | TPM_BOTTOMALIGN, at.x,
                 at.y, 0, window_, nullptr);
  // Posting WM_NULL after tracking is the usual way to let a tray menu close on the next click
  // elsewhere.
  PostMessageA(window_, WM_NULL, 0, 0);
  DestroyMenu(menu);
  return 0;
}
