#pragma once

#include "platform/win32/ui/dialog.h"

// The About box (dialog 100): the product line, two links drawn in blue over hidden areas that
// show the hand and open our pages, and the two notices in a small font.
class CAboutDlg : public Dialog {
 public:
  CAboutDlg() : Dialog(100) {}
  ~CAboutDlg() override;

  static constexpr const char* kWebSite = "https://www.corvane.app/";
  static constexpr const char* kContactPage = "https://www.corvane.app/contact-support.php";

 protected:
  void OnPaint() override;
  void OnMouseMove(UINT flags, POINT point) override;
  void OnLButtonDown(UINT flags, POINT point) override;

 private:
  // Which link area lies under the cursor: its control id, or 0.
  int LinkUnderCursor() const;

  HFONT noticeFont_ = nullptr;
};
