#pragma once

// The main window running auto-play against the practice site on the simulated desktop, with
// every press of a mouse button watched: where it landed, on which window, and a hook that lets
// a test change the scene just before a press arrives.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "tests/unit/app/main_window_fixture.h"

struct Press {
  Point at;
  std::uint32_t tick = 0;
  WindowHandle topWindow = 0;  // the top-level window under it
};

class WatchedInput : public InputPort {
 public:
  explicit WatchedInput(SimDesktop& desktop) : desktop_(desktop) {}

  unsigned SendInput(const InputRecord& record) override {
    constexpr std::uint32_t kPresses = kMouseLeftDown | kMouseRightDown | kMouseMiddleDown;
    if (record.type == kInputMouse && (record.mouseFlags & kPresses) != 0) {
      if (beforePress) beforePress(presses.size());
      Press press{desktop_.GetCursorPos(), desktop_.TickCount(), 0};
      for (WindowHandle w = desktop_.WindowFromPoint(press.at); w != 0; w = desktop_.Parent(w)) {
        press.topWindow = w;
      }
      presses.push_back(press);
    }
    return desktop_.SendInput(record);
  }
  bool SetCursorPos(Point p) override { return desktop_.SetCursorPos(p); }
  Point GetCursorPos() override { return desktop_.GetCursorPos(); }
  std::int16_t GetAsyncKeyState(int key) override { return desktop_.GetAsyncKeyState(key); }
  int GetSystemMetrics(int index) override { return desktop_.GetSystemMetrics(index); }

  std::vector<Press> presses;
  // Called with the number of presses so far, before the next one reaches the desktop.
  std::function<void(std::size_t)> beforePress;

 private:
  SimDesktop& desktop_;
};

class Hardening : public MainWindowFixture, public ::testing::Test {
 protected:
  // The main window started, the table located, AutoPlay pressed.
  void StartAutoPlay(std::uint32_t seed = 18) {
    settings.file.AlwaysHint = false;
    dlg = std::make_unique<COstrelDlg>(app, platform, ports, display, *settingsSource);
    const Rect client = window.ClientRect();
    dlg->OnSize(0, client.right, client.bottom);
    dlg->OnInitDialog();
    OpenBrowser(seed);
    browser->site->SetGameListener([this](const practice::GameEvent& e) { OnGameEvent(e); });
    ASSERT_TRUE(MonitorUntilLocated());
    dlg->OnCommand(kIdAutoPlay);
    ASSERT_TRUE(app.flags.autoPlayOn);
  }

  void Play(std::uint32_t ms) {
    for (std::uint32_t t = 0; t < ms; t += 100) desktop.Advance(100);
  }

  // Presses from index `from` on that did not land on the browser window.
  int PressesOffTheBrowser(std::size_t from = 0) const {
    int off = 0;
    for (std::size_t i = from; i < input.presses.size(); ++i) {
      if (input.presses[i].topWindow != browser->window) ++off;
    }
    return off;
  }
  std::size_t PressCount() const { return input.presses.size(); }

  void OnGameEvent(const practice::GameEvent& e) {
    const bool move = e.kind == practice::GameEventKind::kBid ||
                      e.kind == practice::GameEventKind::kPlay ||
                      e.kind == practice::GameEventKind::kGive;
    if (!move) return;
    if (!e.legal) ++illegalMoves;
    if (e.seat == practice::kUserSeat) ++userMoves;
  }

  WindowHandle AddWindow(const std::string& className, const std::string& title, Rect rect) {
    SimWindowSpec spec;
    spec.className = className;
    spec.title = title;
    spec.rect = rect;
    return desktop.CreateWindow(spec);
  }

  SettingsSource* settingsSource = &settings;  // a test may read a real file instead
  WatchedInput input{desktop};
  Platform platform{desktop, desktop, input, desktop, desktop};
  int userMoves = 0;
  int illegalMoves = 0;
};
