#pragma once

// The real main window on the simulated desktop, with every port recorded.
#include <memory>
#include <string>
#include <vector>

#include "app/main_window/ostrel_dlg.h"
#include "platform/sim/sim_app_ports.h"
#include "platform/sim/sim_app_window.h"
#include "platform/sim/sim_desktop.h"
#include "practice/sim_browser_host.h"

// The display, recorded.
class RecordingDisplay : public DisplaySink {
 public:
  void SetStatus(const std::string& status) override { statuses.push_back(status); }
  void SetHint(const std::vector<int>& regionList) override { hints.push_back(regionList); }
  std::vector<std::string> statuses;
  std::vector<std::vector<int>> hints;
};

// The settings file as the values it holds; loading also applies the play-time rule.
class FixedSettings : public SettingsSource {
 public:
  void Load(SettingsValues& values) override {
    ++loads;
    values = file;
    if (values.PlayTime < 6) values.AlwaysPlayAgain = true;
  }
  std::string ModuleFolder() override { return "C:\\Programs\\Corvane\\"; }
  SettingsValues file;
  int loads = 0;
};

class MainWindowFixture {
 public:
  static constexpr Point kWindowTopLeft = {1500, 60};

  MainWindowFixture() { settings.file.AlwaysOnTop = false; }
  virtual ~MainWindowFixture() = default;

  // WM_SIZE then WM_INITDIALOG, as the dialog is created.
  void Start() {
    dlg = std::make_unique<COstrelDlg>(app, desktop.platform(), ports, display, settings);
    const Rect client = window.ClientRect();
    dlg->OnSize(0, client.right, client.bottom);
    dlg->OnInitDialog();
  }

  // Opens the practice site in a browser and lets the monitor find its table.
  void OpenBrowser(std::uint32_t seed = 18) {
    practice::SimBrowserOptions options;
    options.site.seed = seed;
    options.site.lobbyAfterResults = false;
    options.topLeft = {40, 30};
    browser = practice::OpenSimBrowser(desktop, options);
    desktop.BringToFront(browser->window);
  }
  bool MonitorUntilLocated() {
    for (int i = 0; i < 100; ++i) {
      desktop.Advance(100);
      if (dlg->screen.IsFound() && !dlg->screen.locator.zoomResetPending) return true;
    }
    return false;
  }

  // The screen point of a control's centre.
  Point ControlCentre(int id) {
    const Rect r = window.ControlRect(id);
    return desktop.ClientToScreen(window.Handle(),
                                  {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  }

  SimDesktop desktop{1920, 1080};
  COstrelApp app;
  SimAppWindow window{desktop, kWindowTopLeft};
  std::unique_ptr<COstrelDlg> dlg;
  SimAppTimers timers{desktop, [this](unsigned id) { OnTimer(id); }};
  SimAppShell shell;
  SimAppDialogs dialogs;
  SimWallClock wallClock{desktop};
  AppPorts ports{timers, window, shell, dialogs, dialogs, wallClock};
  RecordingDisplay display;
  FixedSettings settings;
  std::unique_ptr<practice::SimBrowser> browser;

 protected:
  virtual void OnTimer(unsigned id) { dlg->OnTimer(id); }
};
