#pragma once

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

// A picture that nothing else on the test table resembles: a small checkerboard of two colours
// far from each other and from the background.
inline Image Pattern(int width, int height, Colour a, Colour b) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.SetPixel(x, y, (x + y) % 2 ? a : b);
  }
  return image;
}

constexpr Colour kTableGreen = Rgb(20, 90, 40);

// One GameScreen on a simulated desktop whose browser window the test paints directly into the
// snapshot, as a locating pass would have captured it.
struct ReadingFixture {
  ReadingFixture() : screen(platform, state, settings, flags, pictures) {
    browser = desk.CreateWindow({"Chrome_WidgetWin_1", "Kavro - Spades", {0, 0, 1000, 700}});
  }

  // The game area located at the anchor in the given layout mode, on an empty table.
  void Locate(int x, int y, int mode) {
    screen.window = browser;
    screen.anchorX = x;
    screen.anchorY = y;
    screen.layoutMode = mode;
    screen.LayoutRegions();
    screen.toolkit.snapshot = Image(1001, 701, kTableGreen);
  }
  // Registers a template and paints it with its top-left pixel at (x, y) of the snapshot.
  void Paint(int id, const Image& picture, int x, int y) {
    resources.bitmaps[id] = picture;
    screen.toolkit.snapshot.Blit(picture, x, y);
  }

  SimDesktop desk;
  FakeResources resources;
  Platform platform{desk, desk, desk, desk, resources};
  GameState state;
  SettingsValues settings;
  RunFlags flags;
  DisplayPictures pictures;
  GameScreen screen;
  WindowHandle browser = 0;
};
