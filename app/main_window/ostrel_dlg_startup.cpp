#include <string>

#include "app/main_window/ostrel_dlg.h"
#include "app/settings/settings_file.h"

namespace {

// The client area the skin is drawn for: dialog 102 in its designed 8-point font at 96 dots per
// inch.
constexpr int kSkinClientWidth = 227;
constexpr int kSkinClientHeight = 502;
// The display's place in the designed font: its template rectangle, (5, 7) 141 x 219 dialog units.
constexpr Rect kDesignedDisplayRect = {8, 11, 8 + 212, 11 + 356};
// The display's place on a high-DPI screen: the trick history's lower rows are clipped there.
constexpr Rect kHighDpiDisplayRect = {8, 11, 8 + 220, 11 + 180};

}  // namespace

COstrelDlg::COstrelDlg(COstrelApp& app, Platform& platform, AppPorts& ports, DisplaySink& display,
                       SettingsSource& settingsSource)
    : CSkinDialog(ports.window),
      engine(app.state, app.settings, app.flags),
      screen(platform, app.state, app.settings, app.flags, app.pictures),
      display(display),
      app_(app),
      settings_(app.settings),
      flags_(app.flags),
      platform_(platform),
      ports_(ports),
      settingsSource_(settingsSource) {}

bool COstrelDlg::OnInitDialog() {
  CSkinDialog::OnInitDialog();
  DialogWindow& window = ports_.window;
  window.SetWindowIcons();
  window.AttachDisplay();
  window.LoadOptionIcons();
  // The blank status is a constant of the screen side: 43 dots from the start.
  screen.random.Seed(static_cast<unsigned>(ports_.wallClock.UnixSeconds()));
  LoadSettings();

  if (settings_.AlwaysOnTop) {
    window.SetForeground();
    window.SetTopmost(true);
  } else {
    window.SetTopmost(false);
  }
  if (settings_.PlaySoundOnStart2 && !settings_.SoundFile.empty()) {
    // A relative name is looked for beside the executable; a refused path plays nothing.
    const std::string path =
        ResolvePath(settingsSource_.ModuleFolder(), settings_.SoundFile.c_str());
    if (!path.empty()) ports_.shell.PlaySoundAsync(path);
  }

  readyToAct = true;
  readyToRead = true;
  clockEnabled = false;
  SetText(2, "Games: 0", true);
  SetText(3, "Won: 0", true);
  trayIconData = TrayIconData{};

  window.MoveControl(kIdShowHint, {11, 409, 11 + 94, 409 + 30}, true);
  window.MoveControl(kIdPlayHint, {11, 443, 11 + 94, 443 + 30}, true);
  window.MoveControl(kIdAutoPlay, {122, 409, 122 + 94, 409 + 30}, true);
  window.MoveControl(kIdCollapse, {122, 443, 122 + 94, 443 + 30}, true);
  FitToSkin();

  ports_.timers.SetTimer(kTimerMonitor, 100);
  ports_.timers.SetTimer(kTimerClockEnable, 60'000);
  return true;
}

HighDpiFit ComputeHighDpiFit(int dpiSum, int skinWidth, int skinHeight) {
  if (dpiSum < 194) return {};  // 96 dots per inch: the template already fits the skin
  const double k = dpiSum >= 290 ? 1.39 : dpiSum >= 242 ? 1.21 : 1.18;
  return {true, static_cast<int>(skinWidth * 1.03), static_cast<int>(skinHeight * k)};
}

void COstrelDlg::FitToSkin() {
  DialogWindow& window = ports_.window;
  const int d = window.DpiSum();
  if (d >= 194) {
    FitHighDpi(d);
    return;
  }
  // A dialog font of other metrics than the designed one sizes the template away from the skin:
  // the client area and the display then take the places they have in the designed font, so the
  // window looks as it does there, the whole trick history included.
  const Rect client = window.ClientRect();
  if (client.right - client.left == kSkinClientWidth &&
      client.bottom - client.top == kSkinClientHeight)
    return;
  window.MoveControl(kIdDisplay, kDesignedDisplayRect, true);
  window.ResizeClient(kSkinClientWidth, kSkinClientHeight);
}

void COstrelDlg::FitHighDpi(int d) {
  const Image skin = platform_.resources.LoadBitmap(kSkinBitmap);
  // Without the skin picture the window keeps the skin's known size.
  const int w = skin.IsEmpty() ? 227 : skin.Width();
  const int h = skin.IsEmpty() ? 503 : skin.Height();
  const HighDpiFit fit = ComputeHighDpiFit(d, w, h);
  ports_.window.MoveControl(kIdDisplay, kHighDpiDisplayRect, true);
  ports_.window.ResizeWindow(fit.windowWidth, fit.windowHeight);
}

void COstrelDlg::LoadSettings() {
  settingsSource_.Load(settings_);
}

void COstrelDlg::OnClose() {
  ports_.shell.DeleteTrayIcon(trayIconData);
}

bool COstrelDlg::OnCommand(int id) {
  switch (id) {
    case kIdAutoPlay:
      ToggleAutoPlay();
      return true;
    case kIdShowHint:
      OnShowHint();
      return true;
    case kIdPlayHint:
      OnPlayHint();
      return true;
    case kIdCollapse:
      OnCollapse();
      return true;
    case kCmdProgramOptions:
    case kCmdTrayOptions:
      OnProgramOptions();
      return true;
    case kCmdRequestFeature:
      ports_.support.RequestAFeature();
      return true;
    case kCmdWebsite:
      ports_.support.Forum();
      return true;
    case kCmdInstructions:
    case kCmdHelp:
      ports_.support.HelpFile();
      return true;
    case kCmdAbout:
      OnAbout();
      return true;
    case kCmdBugReport:
      OnBugReport();
      return true;
    case kCmdRoomLobby:
      OnRoomLobby();
      return true;
    case kCmdTrayRestore:
      OnTrayRestore();
      return true;
    default:
      return false;
  }
}
