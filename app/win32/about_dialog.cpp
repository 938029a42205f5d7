/*
 * Runs the About box: on paint it draws the two link texts in blue over their hidden control areas
 * and, once, gives the two notice controls a small font and their text. Mouse moves and left
 * clicks test the cursor against the link areas' screen rectangles, showing the hand over a link
 * and opening the matching page on a click.
 */
#include "app/win32/about_dialog.h"

#include "platform/win32/system/rarely_used_dlls.h"

namespace {

constexpr int kWebSiteLink = 1062;
constexpr int kContactLink = 1063;
constexpr int kWarning = 1000;
constexpr int kTrademarks = 999;

constexpr const char* kWebSiteText = "www.corvane.app";
constexpr const char* kContactText = "support@corvane.app";
constexpr const char* kWarningText =
    "Warning: this program is protected by copyright law. Reproduction or distribution of it, "
    "or of any part of it, without permission is prohibited.";
constexpr const char* kTrademarksText =
    "Kavro and the names of the other game sites that Corvane works with are trademarks of "
    "their owners. Corvane is not made, endorsed or supported by them.";

// The control's screen rectangle mapped into the dialog's client coordinates; an empty rectangle
// when the dialog has no such control.
RECT ClientRectOf(HWND dialog, int id) {
  RECT r{};
  HWND control = GetDlgItem(dialog, id);
  if (!control) return r;
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

}  // namespace

CAboutDlg::~CAboutDlg() {
  if (noticeFont_) DeleteObject(noticeFont_);
}

void CAboutDlg::OnPaint() {
  HWND dialog = Handle();
  PAINTSTRUCT ps{};
  HDC dc = BeginPaint(dialog, &ps);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 255));
  // The dialog's own font, so the links match its other text; the previous object is selected back
  // before EndPaint.
  HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
  RECT web = ClientRectOf(dialog, kWebSiteLink);
  DrawTextA(dc, kWebSiteText, -1, &web, DT_CENTER);
  RECT contact = ClientRectOf(dialog, kContactLink);
  DrawTextA(dc, kContactText, -1, &contact, DT_CENTER);
  SelectObject(dc, previous);
  EndPaint(dialog, &ps);

  // The notice font is made on the first paint only and kept until the destructor deletes it.
  if (!noticeFont_) {
    noticeFont_ =
        CreateFontA(11, 5, 0, 0, 200, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, nullptr);
    for (int id : {kWarning, kTrademarks})
      SendDlgItemMessageA(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(noticeFont_), TRUE);
    SetDlgItemTextA(dialog, kWarning, kWarningText);
    SetDlgItemTextA(dialog, kTrademarks, kTrademarksText);
  }
}

int CAboutDlg::LinkUnderCursor() const {
  POINT cursor{};
  GetCursorPos(&cursor);
  // The cursor and the control rectangles are both in screen coordinates, so no mapping is needed;
  // the website area is tested first.
  for (int id : {kWebSiteLink, kContactLink}) {
    RECT r{};
    if (HWND link = GetDlgItem(Handle(), id);
        link && GetWindowRect(link, &r) && PtInRect(&r, cursor))
      return id;
  }
  return 0;
}

void CAboutDlg::OnMouseMove(UINT, POINT) {
  if (LinkUnderCursor()) SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32649)));  // IDC_HAND
}

void CAboutDlg::OnLButtonDown(UINT, POINT) {
  switch (LinkUnderCursor()) {
    case kWebSiteLink:
      rarely_used::ShellExecuteA(nullptr, "open", kWebSite, "", nullptr, SW_SHOW);
      break;
    case kContactLink:
      rarely_used::ShellExecuteA(nullptr, "open", kContactPage, "", nullptr, SW_SHOW);
      break;
  }
}
