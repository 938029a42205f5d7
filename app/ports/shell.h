#pragma once

#include <string>

#include "platform/geometry.h"

// The tray icon as the main window registers it (NOTIFYICONDATA).
struct TrayIconData {
  unsigned id = 1;
  int icon = 128;
  std::string tip = "Corvane";
  unsigned callbackMessage = 0x419;  // WM_USER + 25
  unsigned flags = 7;                // message, icon, tip
};

// The shell: web pages, the tray icon and its menu, sounds.
class Shell {
 public:
  virtual ~Shell() = default;
  // ShellExecute "open" with SW_SHOW; the result is not looked at.
  virtual void OpenPage(const std::string& address) = 0;
  virtual void AddTrayIcon(const TrayIconData& icon) = 0;
  virtual void DeleteTrayIcon(const TrayIconData& icon) = 0;
  // Plays a sound file asynchronously (SND_ASYNC); a missing file is no error.
  virtual void PlaySoundAsync(const std::string& path) = 0;
  // Tracks the tray menu (137) at a screen point, owned by the main window, then posts WM_NULL
  // to it. The chosen command, or 0 when none was chosen or the command went by message.
  virtual int TrackTrayMenu(Point screenPoint) = 0;
};
