#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/sim/sim_desktop.h"
#include "practice/practice_site.h"

// The practice site in a browser window of the simulated desktop: a top-level window of the
// browser's class with the page area as its child. The window's picture is the browser frame and
// the page; presses and releases of the primary button click the page (two clicks close in time
// and place make a double click), Ctrl+0 resets the zoom, and resizing the window resizes the
// page area. The site's clock follows the desktop's.
namespace practice {

constexpr char kBrowserClass[] = "Chrome_WidgetWin_1";
constexpr char kPageAreaClass[] = "Chrome_RenderWidgetHostHWND";

class SimBrowserHost : public SimWindowContent {
 public:
  // As the system's defaults have it.
  static constexpr std::uint32_t kDoubleClickMs = 500;
  static constexpr int kDoubleClickDistance = 4;

  SimBrowserHost(SimDesktop& desktop, PracticeSite& site, std::string title);

  void Attach(WindowHandle window, WindowHandle pageArea);
  void Paint(Image& canvas) override;
  void OnMouseButton(std::uint32_t mouseFlag, Point windowPoint) override;
  void OnKey(int virtualKey, bool down) override;
  void OnResize(int width, int height) override;

 private:
  void CatchUp();  // brings the site to the desktop's clock
  std::optional<Point> PointerOnPage();

  SimDesktop& desktop_;
  PracticeSite& site_;
  std::string title_;
  WindowHandle window_ = 0;
  WindowHandle pageArea_ = 0;
  std::uint32_t lastTick_;
  bool controlDown_ = false;
  bool pressed_ = false;
  Point pressPoint_;
  std::uint32_t pressTick_ = 0;
  bool lastClickValid_ = false;  // the last click may start a double click
  Point lastClickPoint_;
  std::uint32_t lastClickTick_ = 0;
};

// A practice site opened in a browser window on the desktop; the site and the host live as long
// as this object, which must outlive the window's use.
struct SimBrowser {
  std::unique_ptr<PracticeSite> site;
  std::unique_ptr<SimBrowserHost> host;
  WindowHandle window = 0;
  WindowHandle pageArea = 0;
};

struct SimBrowserOptions {
  PracticeSite::Options site;
  std::string title = "Spades - Practice Tables";
  Point topLeft = {40, 30};
  // The page area's size; the default fits the page at the default zoom exactly.
  int pageAreaWidth = 848;
  int pageAreaHeight = 600;
};

std::unique_ptr<SimBrowser> OpenSimBrowser(SimDesktop& desktop, const SimBrowserOptions& options);

}  // namespace practice
