#pragma once

#include <cstdint>
#include <vector>

#include "model/game_state.h"
#include "model/run_flags.h"
#include "model/settings_values.h"
#include "platform/sim/sim_desktop.h"
#include "screen/game_screen.h"

// A window picture of one colour with pictures stamped in, that records the clicks it gets.
class StampedContent : public SimWindowContent {
 public:
  explicit StampedContent(Colour fill = Rgb(40, 90, 50)) : fill_(fill) {}

  void Stamp(const Image& picture, int x, int y) { stamps_.push_back({picture, x, y}); }
  void ClearStamps() { stamps_.clear(); }

  void Paint(Image& canvas) override {
    canvas.Fill(fill_);
    for (const auto& s : stamps_) canvas.Blit(s.picture, s.x, s.y);
  }
  void OnMouseButton(std::uint32_t mouseFlag, Point windowPoint) override {
    buttons.push_back({mouseFlag, windowPoint});
  }
  void OnKey(int virtualKey, bool down) override { keys.push_back({virtualKey, down}); }

  struct ButtonEvent {
    std::uint32_t flag;
    Point at;
  };
  struct KeyEvent {
    int key;
    bool down;
  };
  std::vector<ButtonEvent> buttons;
  std::vector<KeyEvent> keys;

 private:
  struct StampEntry {
    Image picture;
    int x;
    int y;
  };
  Colour fill_;
  std::vector<StampEntry> stamps_;
};

// The desktop and one GameScreen on it, with the shared state the screen side reads.
struct LocateScene {
  SimDesktop desktop{1920, 1080};
  GameState state;
  SettingsValues settings;
  RunFlags flags;
  GameScreen screen{desktop.platform(), state, settings, flags};

  WindowHandle AddWindow(const std::string& className, const std::string& title, Rect rect,
                         SimWindowContent* content = nullptr, WindowHandle parent = 0) {
    SimWindowSpec spec;
    spec.className = className;
    spec.title = title;
    spec.rect = rect;
    spec.parent = parent;
    spec.content = content;
    return desktop.CreateWindow(spec);
  }
};

// The screen pixel an absolute move record points at (the inverse of the system's scaling).
inline Point ScreenPointOfMove(const InputRecord& move, int screenWidth, int screenHeight) {
  auto axis = [](std::int32_t units, int size) {
    for (int p = units * (size - 1) / 65535 - 1; p <= units * (size - 1) / 65535 + 1; ++p) {
      if (static_cast<std::int32_t>(65535.0 / (size - 1) * p) == units) return p;
    }
    return -1;
  };
  return {axis(move.dx, screenWidth), axis(move.dy, screenHeight)};
}
