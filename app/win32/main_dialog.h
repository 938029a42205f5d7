#pragma once

#include <array>
#include <memory>

#include "app/main_window/ostrel_dlg.h"
#include "app/win32/bitmap_button.h"
#include "app/win32/bitmap_cache.h"
#include "app/win32/display_host.h"
#include "app/win32/skin_painter.h"
#include "app/win32/win_app_ports.h"
#include "app/win32/win_dialog_window.h"
#include "app/win32/win_modal_dialogs.h"
#include "app/win32/win_settings_source.h"
#include "platform/platform.h"
#include "platform/win32/ui/dialog.h"

// Dialog 102 on the Windows API: every message of the main window becomes a call of the
// portable COstrelDlg, and its port requests become API calls on this window.
class MainDialog : public Dialog {
 public:
  MainDialog(COstrelApp& app, Platform& platform);
  ~MainDialog() override;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int notifyCode) override;
  void OnTimer(UINT_PTR id) override;
  void OnPaint() override;
  bool OnEraseBkgnd(HDC) override { return false; }  // the skin covers the whole client area
  void OnSize(UINT type, int width, int height) override;
  void OnSysCommand(UINT command, LPARAM position) override;
  HCURSOR OnQueryDragIcon() override { return reinterpret_cast<HCURSOR>(icon_); }
  void OnClose() override;
  void OnLButtonUp(UINT flags, POINT point) override;
  void OnRButtonUp(UINT flags, POINT point) override;
  bool OnUserMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void BindPorts(HWND dialog);
  void SetWindowIcons();
  void LoadOptionIcons();

  COstrelApp& app_;
  // The ports of the main window.
  WinDialogWindow window_;
  WinWindowTimers timers_;
  WinShell shell_;
  WinModalDialogs dialogs_;
  WinSupportLibrary support_;
  WinWallClock wallClock_;
  AppPorts ports_{timers_, window_, shell_, dialogs_, support_, wallClock_};
  WinSettingsSource settingsSource_;

  BitmapCache bitmaps_;
  SkinPainter painter_{bitmaps_};
  DisplayHost display_;
  COstrelDlg dlg_;
  bool wasMinimised_ = false;
  HICON icon_ = nullptr;       // icon 128, 32 x 32
  HICON smallIcon_ = nullptr;  // icon 128, 16 x 16
  // Bound in the order the buttons are exchanged: AutoPlay, Play Hint, Show Hint, Collapse.
  std::array<std::unique_ptr<BitmapButtonWindow>, 4> buttons_;
};
