#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>

#include "platform/sim/sim_desktop.h"
#include "screen/game_screen.h"

// Bitmap resources made by the test itself, so a reader's templates are exactly what the test
// paints into the snapshot.
class FakeResources : public Resources {
 public:
  Image LoadBitmap(int id) override {
    auto it = bitmaps.find(id);
    return it == bitmaps.end() ? Image() : it->second;
  }
  std::map<int, Image> bitmaps;
};

// A 9 x 7 picture of two colours in a pseudo-random layout seeded by the id, so that no two ids'
// pictures match each other (nor themselves shifted) within any reader's tolerance and allowance.
inline Image Pattern(int id) {
  Image image(9, 7);
  std::uint32_t state = 2654435761u * static_cast<std::uint32_t>(id);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      state = state * 1664525u + 1013904223u;
      image.SetPixel(x, y, (state >> 16) & 1 ? Rgb(240, 20, 20) : Rgb(20, 20, 240));
    }
  }
  return image;
}

constexpr Colour kTableGreen = Rgb(20, 90, 40);

// One GameScreen on a simulated desktop whose browser window the test paints directly into the
// snapshot, as a locating pass would have captured it.
struct ReadingFixture {
  // realArt: the templates are the program's own bitmap resources instead of the test's.
  explicit ReadingFixture(bool realArt = false)
      : platform{desk, desk, desk, desk, realArt ? static_cast<Resources&>(desk) : resources},
        screen(platform, state, settings, flags, pictures) {
    browser = desk.CreateWindow({"Chrome_WidgetWin_1", "Kavro - Spades", {0, 0, 1400, 800}});
  }

  // The game area located at the anchor in the given layout mode, on an empty table.
  void Locate(int x, int y, int mode) {
    screen.window = browser;
    screen.anchorX = x;
    screen.anchorY = y;
    screen.layoutMode = mode;
    screen.LayoutRegions();
    screen.toolkit.snapshot = Image(1401, 801, kTableGreen);
  }
  // Paints template id with its top-left pixel at (x, y) of the snapshot; the hit point.
  Point Paint(int id, int x, int y) {
    const Image picture = Template(id);
    screen.toolkit.snapshot.Blit(picture, x, y);
    return {x + picture.Width() / 2, y + picture.Height() / 2};
  }
  // The resource of that id, made on first use.
  const Image& Template(int id) {
    auto it = resources.bitmaps.find(id);
    if (it == resources.bitmaps.end()) it = resources.bitmaps.emplace(id, Pattern(id)).first;
    return it->second;
  }
  // Paints count pixels of the colour from (x, y) along the row.
  void PaintPixels(int x, int y, int count, Colour colour) {
    for (int i = 0; i < count; ++i) screen.toolkit.snapshot.SetPixel(x + i, y, colour);
  }

  SimDesktop desk;
  FakeResources resources;
  Platform platform;
  GameState state;
  SettingsValues settings;
  RunFlags flags;
  DisplayPictures pictures;
  GameScreen screen;
  WindowHandle browser = 0;
};
