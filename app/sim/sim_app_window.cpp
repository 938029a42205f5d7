/*
 * Builds the main window on the simulated desktop from a fixed template: a frameless top-level
 * window and one child window per control, kept in controls_ by control id. Geometry, visibility
 * and text go through the desktop; enabling lives only in enabled_, and topmost, invalidation,
 * updates and start-up calls are just recorded for tests to read. Most control methods use at(),
 * so an id outside the template throws std::out_of_range.
 */
#include "app/sim/sim_app_window.h"

namespace {

struct TemplateControl {
  int id;
  const char* text;
  Rect rect;  // pixels of the template at 96 dots per inch: x * 6 / 4, y * 13 / 8, rounded
};

constexpr TemplateControl kControls[] = {
    {1003, "AutoPlay", {114, 392, 219, 428}}, {1004, "Show Hint", {8, 392, 113, 428}},
    {1005, "Play Hint", {8, 426, 113, 462}},  {1006, "Collapse", {114, 426, 219, 462}},
    {1009, "", {8, 11, 8 + 212, 11 + 356}},
};
// The template's client size; with no frame it is also the outer size.
constexpr int kClientWidth = 227;
constexpr int kClientHeight = 502;

}  // namespace

SimAppWindow::SimAppWindow(SimDesktop& desktop, Point topLeft) : desktop_(desktop) {
  SimWindowSpec spec;
  spec.className = "#32770";
  spec.title = "Corvane 9.6 - Kavro version";
  spec.rect = {topLeft.x, topLeft.y, topLeft.x + kClientWidth, topLeft.y + kClientHeight};
  window_ = desktop_.CreateWindow(spec);
  for (const TemplateControl& c : kControls) {
    SimWindowSpec child;
    // Control 1009 becomes a static window and the others buttons; all start enabled with their
    // template text.
    child.className = c.id == 1009 ? "Static" : "Button";
    child.title = c.text;
    child.rect = c.rect;
    child.parent = window_;
    controls_[c.id] = desktop_.CreateWindow(child);
    enabled_[c.id] = true;
    texts[c.id] = c.text;
  }
}

SimAppWindow::~SimAppWindow() {
  if (desktop_.IsWindow(window_)) desktop_.DestroyWindow(window_);
}

Rect SimAppWindow::ControlRect(int id) {
  Rect screen;
  desktop_.GetWindowRect(controls_.at(id), screen);
  // The client rectangle is the screen rectangle less the client origin's screen position: with
  // the origin at (100, 50), a screen rectangle (108, 442, 213, 478) gives (8, 392, 113, 428).
  const Point origin = desktop_.ClientToScreen(window_, {0, 0});
  return {screen.left - origin.x, screen.top - origin.y, screen.right - origin.x,
          screen.bottom - origin.y};
}

void SimAppWindow::MoveControl(int id, Rect rect, bool repaint) {
  (void)repaint;
  desktop_.MoveWindow(controls_.at(id), rect);
}

void SimAppWindow::ShowControl(int id, bool show) {
  desktop_.SetVisible(controls_.at(id), show);
}

bool SimAppWindow::IsControlVisible(int id) {
  return desktop_.IsWindowVisible(controls_.at(id));
}

void SimAppWindow::EnableControl(int id, bool enable) {
  // Only the record changes; no desktop call is made.
  enabled_[id] = enable;
}

bool SimAppWindow::IsControlEnabled(int id) {
  return enabled_.at(id);
}

void SimAppWindow::SetControlText(int id, const std::string& text) {
  texts[id] = text;
  desktop_.SetTitle(controls_.at(id), text);
}

WindowHandle SimAppWindow::ControlHandle(int id) {
  auto it = controls_.find(id);
  // An unknown id answers 0 instead of throwing, so comparing it with the window under the cursor
  // simply finds no match.
  return it == controls_.end() ? 0 : it->second;
}

Rect SimAppWindow::WindowRect() {
  Rect r;
  desktop_.GetWindowRect(window_, r);
  return r;
}

Rect SimAppWindow::ClientRect() {
  const Rect r = WindowRect();
  return {0, 0, r.right - r.left, r.bottom - r.top};
}

void SimAppWindow::ResizeWindow(int width, int height) {
  const Rect r = WindowRect();
  // The top-left corner stays; only the right and bottom edges move.
  desktop_.MoveWindow(window_, {r.left, r.top, r.left + width, r.top + height});
}

void SimAppWindow::SetTopmost(bool topmost) {
  topmostState = topmost ? 1 : 0;
  calls.push_back(topmost ? "SetTopmost(true)" : "SetTopmost(false)");
}

void SimAppWindow::SetForeground() {
  calls.push_back("SetForeground");
  desktop_.BringToFront(window_);
}

bool SimAppWindow::OwnOtherWindowInFront() {
  const WindowHandle front = desktop_.ForegroundWindow();
  // IsWindow leaves out own windows that have been destroyed since they were opened.
  for (WindowHandle own : ownWindows_)
    if (own == front && desktop_.IsWindow(own)) return true;
  return false;
}

WindowHandle SimAppWindow::OpenOwnWindow(const SimWindowSpec& spec) {
  const WindowHandle window = desktop_.CreateWindow(spec);
  ownWindows_.push_back(window);
  desktop_.BringToFront(window);
  return window;
}

void SimAppWindow::Show(ShowCommand command) {
  if (command == ShowCommand::kHide) {
    desktop_.SetVisible(window_, false);
  } else {
    // Restoring clears the minimized state before showing the window.
    desktop_.SetMinimized(window_, false);
    desktop_.SetVisible(window_, true);
  }
}

bool SimAppWindow::IsIconic() {
  return desktop_.IsIconic(window_);
}

void SimAppWindow::Invalidate(const Rect* rect, bool erase) {
  (void)erase;
  invalidated.push_back(rect != nullptr ? *rect : ClientRect());
}
