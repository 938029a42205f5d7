#pragma once

// The real main window on the simulated desktop, with every port recorded.
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/display/tovel_display.h"
#include "app/main_window/ostrel_dlg.h"
#include "app/settings/settings_file.h"
#include "app/sim/sim_app_ports.h"
#include "app/sim/sim_app_window.h"
#include "platform/sim/profile_file_native.h"
#include "platform/sim/sim_desktop.h"
#include "practice/sim_browser_host.h"

// The card-table display, with what it was handed recorded.
class RecordingDisplay : public DisplaySink {
 public:
  explicit RecordingDisplay(TovelDisplay& display) : display_(display) {}
  void SetStatus(const std::string& status) override {
    statuses.push_back(status);
    display_.SetStatus(status);
  }
  void SetHint(const std::vector<int>& regionList) override {
    hints.push_back(regionList);
    display_.SetHint(regionList);
  }
  std::vector<std::string> statuses;
  std::vector<std::vector<int>> hints;

 private:
  TovelDisplay& display_;
};

// A settings file beside an executable in a folder of its own: each load first writes `file`
// to it, so the load reads what a user's file with those values holds.
class FileSettings : public SettingsSource {
 public:
  FileSettings() : folder_(MakeFolder()), profile_(Backslashed(folder_ + "/Corvane.exe")) {}
  ~FileSettings() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  void Load(SettingsValues& values) override {
    ++loads;
    SaveSettings(profile_, file);
    source_.Load(values);
  }
  std::string ModuleFolder() override { return source_.ModuleFolder(); }

  SettingsValues file;
  int loads = 0;

 private:
  static std::string MakeFolder() {
    std::random_device random;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("corvane-app-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    return folder.generic_string();
  }
  static std::string Backslashed(std::string path) {
    for (char& c : path)
      if (c == '/') c = '\\';
    return path;
  }
  std::string folder_;
  NativeProfileFile profile_;
  ProfileSettingsSource source_{profile_};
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
  TovelDisplay tovel{desktop, app.pictures, app.state, app.settings};
  RecordingDisplay display{tovel};
  FileSettings settings;
  std::unique_ptr<practice::SimBrowser> browser;

 protected:
  virtual void OnTimer(unsigned id) { dlg->OnTimer(id); }
};
