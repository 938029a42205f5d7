#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/run_flags.h"
#include "model/settings_values.h"
#include "platform/platform.h"
#include "screen/text_recog.h"
#include "screen/toolkit/screen_toolkit.h"

// Locator and finder state.
#include "screen/std_random.h"
#include "screen/table_locator.h"

constexpr int kRegionCount = 43;
constexpr int kStatusLength = 43;
// The rectangle of a region that nothing laid out; never searched or clicked.
constexpr Rect kEmptyRegion = {0, 10, 0, 10};

// The screen side: finds the browser window and the game area, reads the card table from the
// window's pixels into the game state and the status string, and clicks the engine's answer.
class GameScreen {
 public:
  GameScreen(Platform& platform, GameState& state, const SettingsValues& settings,
             const RunFlags& flags);
  virtual ~GameScreen() = default;

  // ---- Queries.
  bool IsFound() const { return window != 0 && anchorX != 0 && anchorY != 0; }
  bool HasWindow() const { return window != 0; }
  Point GetAnchor() const { return {anchorX, anchorY}; }
  bool IsTableForeground();

  // ---- Region layout.
  void LayoutRegions();

  // ---- Reading (game_screen_read*.cpp and the readers beside it).
  std::string ReadScreen();

  // ---- Finding the window, locating the game area, clicking (window_finder.cpp,
  // table_locator.cpp, click_regions.cpp).
  bool FindGameWindow();
  void ActivateGameWindow();
  bool LocateTable();
  bool ClickRegions(const std::vector<int>& regionList);

  // ---- Fields.
  WindowHandle window = 0;
  int anchorX = 0;
  int anchorY = 0;
  std::array<Rect, kRegionCount> regions{};
  bool exchangeMode = false;
  int layoutMode = 0;

  ScreenToolkit toolkit;
  TextRecog recog;

 private:
  Platform& platform_;
  GameState& state_;
  const SettingsValues& settings_;
  const RunFlags& flags_;

  // ---- Reading state.

  // ---- Locator and finder state.
  WindowHandle stickyWindow = 0;
  void FitPageArea(const Rect& windowRect);

 public:
  // The controller reads zoomResetPending for its status text.
  LocatorState locator;
  // Seeded from the time at start-up; every click point comes from it.
  StdRandom random;
  WindowHandle StickyWindow() const { return stickyWindow; }
};
