#include "practice/browser_frame.h"

#include "practice/paint.h"
#include "practice/pixel_font.h"

namespace practice {

void DrawBrowserWindow(Image& window, const Image& page, const std::string& title) {
  const int w = window.Width();
  const int h = window.Height();
  window.Fill(Rgb(222, 225, 230));
  // The tab with the page's title, and the toolbar with its address field.
  window.FillRect(Rect{12, 8, 260, 38}, Rgb(255, 255, 255));
  TextStyle style;
  style.ink = Rgb(60, 64, 67);
  DrawText(window, 22, 18, title.substr(0, 30), style);
  window.FillRect(Rect{0, 39, w - 1, kFrameTop - 1}, Rgb(255, 255, 255));
  FillRoundedRect(window, Rect{90, 46, w - 120, 72}, 10, Rgb(241, 243, 244));
  window.FillRect(Rect{0, kFrameTop - 1, w - 1, kFrameTop - 1}, Rgb(200, 204, 208));
  // The page area shows as much of the page as fits; beyond the page it is white.
  const Rect area{kFrameLeft, kFrameTop, w - kFrameRight - 1, h - kFrameBottom - 1};
  if (area.right < area.left || area.bottom < area.top) return;  // too small to show a page
  window.FillRect(area, Rgb(255, 255, 255));
  Image visible(area.right - area.left + 1, area.bottom - area.top + 1, Rgb(255, 255, 255));
  visible.Blit(page, 0, 0);
  window.Blit(visible, area.left, area.top);
}

}  // namespace practice
