#pragma once

#include <map>

#include "tests/unit/locate/locate_scene.h"

// Anchor templates and the home icon as small noise pictures of their own, each unlike the
// others and unlike any background, so a search finds exactly what a test drew.
inline Image NoiseTemplate(int id, int width, int height) {
  Image image(width, height);
  std::uint32_t state = static_cast<std::uint32_t>(id) * 2654435761u + 17u;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      state = state * 1664525u + 1013904223u;
      image.SetPixel(x, y, static_cast<Colour>(state >> 8) & 0xFFFFFF);
    }
  }
  return image;
}

class TemplateResources : public Resources {
 public:
  TemplateResources() {
    bitmaps_[288] = NoiseTemplate(288, 24, 12);
    bitmaps_[283] = NoiseTemplate(283, 20, 12);
    bitmaps_[157] = NoiseTemplate(157, 15, 10);
    bitmaps_[281] = NoiseTemplate(281, 15, 10);
    bitmaps_[256] = NoiseTemplate(256, 11, 11);
    bitmaps_[257] = NoiseTemplate(257, 11, 11);
    bitmaps_[988] = NoiseTemplate(988, 18, 18);
  }
  Image LoadBitmap(int id) override {
    auto it = bitmaps_.find(id);
    return it == bitmaps_.end() ? Image() : it->second;
  }

 private:
  std::map<int, Image> bitmaps_;
};

// A browser window's picture: stamped templates, the home icon near the right edge, and a page
// area child that keeps a fixed margin when the window is resized.
class BrowserContent : public StampedContent {
 public:
  static constexpr int kPageLeft = 50;
  static constexpr int kPageTop = 140;
  static constexpr int kPageRightMargin = 50;

  void Paint(Image& canvas) override {
    StampedContent::Paint(canvas);
    if (showHomeIcon) canvas.Blit(homeIcon, canvas.Width() - 40, 100);
  }
  void OnResize(int width, int height) override {
    if (desktop != nullptr && page != 0) desktop->MoveWindow(page, PageRect(width, height));
  }
  static Rect PageRect(int width, int height) {
    return {kPageLeft, kPageTop, width - kPageRightMargin, height};
  }

  Image homeIcon;
  bool showHomeIcon = false;
  SimDesktop* desktop = nullptr;
  WindowHandle page = 0;
};

// A desktop whose resources are the noise templates, with one GameScreen on it.
struct LocatorScene {
  SimDesktop desktop{1920, 1080};
  TemplateResources resources;
  Platform platform{desktop, desktop, desktop, desktop, resources};
  GameState state;
  SettingsValues settings;
  RunFlags flags;
  GameScreen screen{platform, state, settings, flags};
  BrowserContent content;
  WindowHandle browser = 0;

  // A browser of the given outer rectangle with a page area child, in front.
  WindowHandle AddBrowser(Rect rect, const std::string& className = "Chrome_WidgetWin_1") {
    content.homeIcon = resources.LoadBitmap(988);
    content.desktop = &desktop;
    SimWindowSpec spec;
    spec.className = className;
    spec.title = "Spades - Kavro";
    spec.rect = rect;
    spec.content = &content;
    browser = desktop.CreateWindow(spec);
    SimWindowSpec page;
    page.className = "Chrome_RenderWidgetHostHWND";
    page.title = "Page";
    page.rect = BrowserContent::PageRect(rect.right - rect.left, rect.bottom - rect.top);
    page.parent = browser;
    content.page = desktop.CreateWindow(page);
    desktop.BringToFront(browser);
    return browser;
  }

  // Draws template id with its centre at the window point.
  void StampCentred(int id, Point centre) {
    Image t = resources.LoadBitmap(id);
    content.Stamp(t, centre.x - t.Width() / 2, centre.y - t.Height() / 2);
  }
};
