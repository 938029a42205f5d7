/*
 * Binds dialog 102 to the portable COstrelDlg. The constructor wires the window port's callbacks
 * for the icons, the display and the option icons, and creates one picture-button window per
 * button. OnInitDialog then binds the ports and buttons to the real window handle before
 * COstrelDlg initialises. Each message handler converts its Windows arguments and forwards them to
 * COstrelDlg. Painting is split between the minimised icon and the skin painter.
 */
#include "app/win32/main_dialog.h"

namespace {

constexpr int kIconId = 128;

// Loads an icon resource of this program at exactly size by size pixels; null when the id is
// missing.
HICON LoadIconSized(int id, int size) {
  return static_cast<HICON>(
      LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_ICON, size, size, 0));
}

}  // namespace

MainDialog::MainDialog(COstrelApp& app, Platform& platform)
    : Dialog(102),
      app_(app),
      display_(app, platform.resources),
      dlg_(app, platform, ports_, display_, settingsSource_),
      icon_(LoadIconSized(kIconId, 32)),
      smallIcon_(LoadIconSized(kIconId, 16)) {
  window_.onSetWindowIcons = [this] { SetWindowIcons(); };
  window_.onAttachDisplay = [this] { display_.Attach(Handle()); };
  window_.onLoadOptionIcons = [this] { LoadOptionIcons(); };
  // Entry i of buttons_ wraps order[i], so this list must keep the order stated for buttons_.
  CBitmapBtn* order[] = {&dlg_.autoPlayButton, &dlg_.playHintButton, &dlg_.showHintButton,
                         &dlg_.collapseButton};
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    buttons_[i] = std::make_unique<BitmapButtonWindow>(*order[i], bitmaps_);
}

MainDialog::~MainDialog() {
  // The option icons are created in LoadOptionIcons but owned here, so they are destroyed together
  // with the window's own icons; null handles are skipped.
  for (HICON icon : {icon_, smallIcon_, dialogs_.browseIcon, dialogs_.playIcon})
    if (icon) DestroyIcon(icon);
}

void MainDialog::BindPorts(HWND dialog) {
  window_.Bind(dialog);
  timers_.Bind(dialog);
  shell_.Bind(dialog);
  dialogs_.Bind(dialog, app_.settings, settingsSource_.Profile());
}

bool MainDialog::OnInitDialog() {
  HWND dialog = Handle();
  BindPorts(dialog);
  // Each button window subclasses the dialog control whose id its CBitmapBtn carries.
  for (auto& button : buttons_) button->Attach(dialog, button->Button().controlId);
  // The size message of the window's creation came before this object was bound.
  RECT client{};
  GetClientRect(dialog, &client);
  dlg_.OnSize(SIZE_RESTORED, client.right, client.bottom);
  // Called last, once every port and button is bound to the window.
  return dlg_.OnInitDialog();
}

void MainDialog::SetWindowIcons() {
  SendMessageA(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  SendMessageA(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
}

void MainDialog::LoadOptionIcons() {
  // Loaded once only, so every later options dialog reuses the same handles.
  if (!dialogs_.browseIcon) dialogs_.browseIcon = LoadIconSized(134, 16);
  if (!dialogs_.playIcon) dialogs_.playIcon = LoadIconSized(133, 16);
}

bool MainDialog::OnCommand(int id, int notifyCode) {
  if (notifyCode != BN_CLICKED && notifyCode != 1) return false;  // buttons, menus, accelerators
  // Exit closes the window, so it takes the same path as the close box through OnClose.
  if (id == kCmdAppExit) {
    SendMessageA(Handle(), WM_CLOSE, 0, 0);
    return true;
  }
  return dlg_.OnCommand(id);
}

void MainDialog::OnTimer(UINT_PTR id) {
  dlg_.OnTimer(static_cast<unsigned>(id));
}

void MainDialog::OnPaint() {
  HWND dialog = Handle();
  RECT client{};
  GetClientRect(dialog, &client);
  PAINTSTRUCT ps{};
  HDC dc = BeginPaint(dialog, &ps);
  // COstrelDlg decides from the client size and the system icon size whether the window is drawn
  // as an icon, and where that icon goes; otherwise it supplies the skin paint that the painter
  // draws.
  const IconPaint iconic = dlg_.OnPaintIconic(
      client.right, client.bottom, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
  if (iconic.iconic) {
    SendMessageA(dialog, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    DrawIcon(dc, iconic.iconAt.x, iconic.iconAt.y, icon_);
  } else {
    painter_.Paint(dc, dlg_.OnPaint());
  }
  EndPaint(dialog, &ps);
}

void MainDialog::OnSize(UINT type, int width, int height) {
  dlg_.OnSize(static_cast<int>(type), width, height);
  // Back from the taskbar or the tray: wine leaves the old client pixels unless asked.
  if (type == SIZE_RESTORED && wasMinimised_)
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  // Remembered for the next size message, so only the first restore after a minimise forces the
  // full redraw.
  wasMinimised_ = type == SIZE_MINIMIZED;
}

void MainDialog::OnSysCommand(UINT command, LPARAM) {
  dlg_.OnSysCommand(command);
}

void MainDialog::OnClose() {
  dlg_.OnClose();
}

void MainDialog::OnLButtonUp(UINT, POINT point) {
  dlg_.OnLButtonUp({point.x, point.y});
}

void MainDialog::OnRButtonUp(UINT, POINT point) {
  dlg_.OnRButtonUp({point.x, point.y});
}

bool MainDialog::OnUserMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message != kWmTrayNotify) return false;
  result = dlg_.OnTrayNotify(static_cast<unsigned>(wParam), static_cast<unsigned>(lParam));
  return true;
}

LRESULT MainDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // F1 asks for help: the Help command, which opens the help page.
  if (message == WM_HELP) return dlg_.OnCommand(kCmdHelp) ? TRUE : FALSE;
  return Dialog::HandleMessage(message, wParam, lParam);
}
