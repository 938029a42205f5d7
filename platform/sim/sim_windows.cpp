/*
 * Keeps a simulated desktop as a map of windows keyed by handle. Each window lists its children's
 * handles, and each sibling list is ordered front first, so searches take the first match and
 * drawing walks the lists in reverse. Scene-building calls edit that tree. When they hide,
 * minimise or destroy the foreground window, they move the foreground on through FrontmostShowing.
 * The window-system queries read the same tree, treat the desktop handle as a special case, and
 * walk parent links for visibility.
 */
#include <algorithm>

#include "platform/sim/sim_desktop_state.h"

SimDesktop::SimDesktop(int screenWidth, int screenHeight)
    : impl_(std::make_unique<Impl>()), platform_{*this, *this, *this, *this, *this} {
  // Clamped to at least 1 so the primary monitor's rectangle is never empty.
  impl_->screenWidth = std::max(screenWidth, 1);
  impl_->screenHeight = std::max(screenHeight, 1);
  // The primary monitor stays at index 0; SetSecondMonitor trims back to it before adding another.
  impl_->monitors = {{0, 0, impl_->screenWidth, impl_->screenHeight}};
}

SimDesktop::~SimDesktop() = default;

// ---- Building the scene.

WindowHandle SimDesktop::CreateWindow(const SimWindowSpec& spec) {
  // A parent of 0 means top level; a nonzero parent must exist, and 0 is returned on failure.
  if (spec.parent != 0 && impl_->Find(spec.parent) == nullptr) return 0;
  const WindowHandle handle = impl_->nextHandle;
  // nextHandle only grows here, so a destroyed window's handle is not handed out again by this
  // call.
  impl_->nextHandle += 4;  // the system's handles are multiples of 4 too
  SimWindow& w = impl_->windows[handle];
  w.className = spec.className;
  w.title = spec.title;
  w.rect = spec.rect;
  w.parent = spec.parent;
  w.style = spec.style;
  w.content = spec.content;
  // Only top-level windows can be topmost; the flag is dropped for children.
  w.topmost = spec.parent == 0 && spec.topmost;
  // Runs after the fields are stored, so the window joins its sibling list with its parent and
  // topmost flag already set.
  impl_->PlaceInFront(handle);
  // A new top-level window that shows is activated, as the system does on its first showing.
  if (spec.parent == 0 && impl_->Showing(w)) impl_->foreground = handle;
  return handle;
}

void SimDesktop::DestroyWindow(WindowHandle window) {
  SimWindow* w = impl_->Find(window);
  if (w == nullptr) return;
  // Copied because each recursive DestroyWindow erases the child from this same vector, which
  // would break iteration over it.
  const std::vector<WindowHandle> children = w->children;
  for (WindowHandle child : children) DestroyWindow(child);
  std::vector<WindowHandle>& siblings = impl_->SiblingsOf(*w);
  // The window is always in its sibling list, because CreateWindow placed it there.
  siblings.erase(std::find(siblings.begin(), siblings.end(), window));
  impl_->windows.erase(window);
  // Runs after the erase, so FrontmostShowing cannot pick the destroyed window; w dangles from
  // here on.
  if (impl_->foreground == window) impl_->foreground = impl_->FrontmostShowing();
}

void SimDesktop::BringToFront(WindowHandle window) {
  // Raises the window and then each ancestor within its own sibling list. For example, child 12 of
  // top-level 8 is raised among 8's children, then 8 among the top levels, and the walk stops at
  // parent 0. An unknown handle stops the walk and leaves the foreground unchanged.
  for (WindowHandle h = window; h != 0;) {
    SimWindow* w = impl_->Find(h);
    if (w == nullptr) return;
    impl_->PlaceInFront(h);
    h = w->parent;
  }
  impl_->foreground = impl_->TopLevelOf(window);
}

void SimDesktop::SetTopmost(WindowHandle window, bool topmost) {
  SimWindow* w = impl_->Find(window);
  // Children are ignored, matching CreateWindow.
  if (w == nullptr || w->parent != 0) return;
  w->topmost = topmost;
  // Placed again so its position reflects the new flag.
  impl_->PlaceInFront(window);
}

void SimDesktop::SetRefuseForeground(bool refuse) {
  impl_->refuseForeground = refuse;
}

namespace {

void SetStyleBit(SimWindow& w, std::uint32_t bit, bool on) {
  // For example, style 0b0110 with bit 0b0010 turned off gives 0b0100.
  w.style = on ? (w.style | bit) : (w.style & ~bit);
}

}  // namespace

void SimDesktop::SetVisible(WindowHandle window, bool visible) {
  SimWindow* w = impl_->Find(window);
  if (w == nullptr) return;
  SetStyleBit(*w, kStyleVisible, visible);
  // Only hiding the foreground window moves the foreground; showing a window does not activate it,
  // unlike CreateWindow.
  if (!visible && impl_->foreground == window) impl_->foreground = impl_->FrontmostShowing();
}

void SimDesktop::SetMinimized(WindowHandle window, bool minimized) {
  SimWindow* w = impl_->Find(window);
  if (w == nullptr) return;
  SetStyleBit(*w, kStyleMinimize, minimized);
  if (minimized && impl_->foreground == window) impl_->foreground = impl_->FrontmostShowing();
}

void SimDesktop::MoveWindow(WindowHandle window, Rect rect) {
  SimWindow* w = impl_->Find(window);
  if (w == nullptr) return;
  // A pure move with the same width and height does not notify the content.
  const bool resized = rect.right - rect.left != w->rect.right - w->rect.left ||
                       rect.bottom - rect.top != w->rect.bottom - w->rect.top;
  w->rect = rect;
  if (resized && w->content != nullptr)
    w->content->OnResize(rect.right - rect.left, rect.bottom - rect.top);
}

void SimDesktop::SetTitle(WindowHandle window, const std::string& title) {
  if (SimWindow* w = impl_->Find(window)) w->title = title;
}

void SimDesktop::SetBackground(Colour colour) {
  impl_->background = colour;
}

void SimDesktop::SetSecondMonitor(Rect area) {
  // Drops any earlier second monitor; an empty or inverted area, such as one of width 0, leaves
  // only the primary.
  impl_->monitors.resize(1);
  if (area.right > area.left && area.bottom > area.top) impl_->monitors.push_back(area);
}

// ---- WindowSystem.

std::vector<WindowHandle> SimDesktop::TopLevelWindows() {
  // A copy, front first.
  return impl_->topLevel;
}

namespace {

void AppendDescendants(const std::map<WindowHandle, SimWindow>& windows, const SimWindow& w,
                       std::vector<WindowHandle>& out) {
  // Pre-order, front first: children A (with child B) and C give A, B, C.
  for (WindowHandle child : w.children) {
    out.push_back(child);
    AppendDescendants(windows, windows.at(child), out);
  }
}

std::string CutToBuffer(const std::string& text, int bufferChars) {
  // Behaves like a character buffer that keeps room for a terminator: 5 chars cut "Hello!" to
  // "Hell", and 1 or less gives empty.
  if (bufferChars <= 0) return {};
  return text.substr(0, static_cast<std::size_t>(bufferChars - 1));
}

}  // namespace

std::vector<WindowHandle> SimDesktop::ChildWindows(WindowHandle parent) {
  std::vector<WindowHandle> out;
  // An unknown parent gives an empty list; all descendants are listed, not only direct children.
  if (const SimWindow* w = impl_->Find(parent)) AppendDescendants(impl_->windows, *w, out);
  return out;
}

std::string SimDesktop::ClassName(WindowHandle window, int bufferChars) {
  const SimWindow* w = impl_->Find(window);
  return w == nullptr ? std::string() : CutToBuffer(w->className, bufferChars);
}

std::string SimDesktop::WindowText(WindowHandle window, int bufferChars) {
  const SimWindow* w = impl_->Find(window);
  return w == nullptr ? std::string() : CutToBuffer(w->title, bufferChars);
}

std::uint32_t SimDesktop::Style(WindowHandle window) {
  // The desktop handle reports only the visible bit.
  if (window == impl_->desktop) return kStyleVisible;
  const SimWindow* w = impl_->Find(window);
  return w == nullptr ? 0 : w->style;
}

bool SimDesktop::IsWindow(WindowHandle window) {
  return window == impl_->desktop || impl_->Find(window) != nullptr;
}

bool SimDesktop::IsWindowVisible(WindowHandle window) {
  if (window == impl_->desktop) return true;
  // A window counts as visible only when it and every ancestor carry the visible bit; minimising
  // does not matter here.
  for (const SimWindow* w = impl_->Find(window); w != nullptr; w = impl_->Find(w->parent))
    if ((w->style & kStyleVisible) == 0) return false;
  // An unknown handle ends the loop at once, so this check separates it (false) from a fully
  // visible chain (true).
  return impl_->Find(window) != nullptr;
}

bool SimDesktop::IsIconic(WindowHandle window) {
  const SimWindow* w = impl_->Find(window);
  return w != nullptr && (w->style & kStyleMinimize) != 0;
}

WindowHandle SimDesktop::DesktopWindow() {
  return impl_->desktop;
}

WindowHandle SimDesktop::Parent(WindowHandle window) {
  const SimWindow* w = impl_->Find(window);
  return w == nullptr ? 0 : w->parent;
}

bool SimDesktop::GetWindowRect(WindowHandle window, Rect& rect) {
  if (window == impl_->desktop) {
    // The desktop covers the primary screen only, not a second monitor.
    rect = {0, 0, impl_->screenWidth, impl_->screenHeight};
    return true;
  }
  const SimWindow* w = impl_->Find(window);
  if (w == nullptr) return false;
  rect = impl_->ScreenRect(*w);
  return true;
}

// Simulated windows have no frame: the client area is the whole window rectangle.
Point SimDesktop::ClientToScreen(WindowHandle window, Point p) {
  Rect r;
  // An unknown window returns the point unchanged. For a window at (100, 50), client (3, 4) maps
  // to (103, 54).
  if (!GetWindowRect(window, r)) return p;
  return {p.x + r.left, p.y + r.top};
}

Point SimDesktop::ScreenToClient(WindowHandle window, Point p) {
  Rect r;
  if (!GetWindowRect(window, r)) return p;
  return {p.x - r.left, p.y - r.top};
}

namespace {

bool Inside(const Rect& r, Point p) {
  // Right and bottom edges are exclusive: in {0, 0, 100, 100}, x 99 is inside and x 100 is not.
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace

WindowHandle SimDesktop::WindowFromPoint(Point screenPoint) {
  const std::vector<WindowHandle>* level = &impl_->topLevel;
  // Starting from the desktop means a point over no window yields the desktop handle.
  WindowHandle found = impl_->desktop;
  // Descend through the frontmost showing window under the point at each level.
  for (bool deeper = true; deeper;) {
    deeper = false;
    for (WindowHandle h : *level) {
      const SimWindow& w = impl_->windows.at(h);
      // The first showing match at each level is the frontmost one, because sibling lists are
      // front first.
      if (impl_->Showing(w) && Inside(impl_->ScreenRect(w), screenPoint)) {
        found = h;
        level = &w.children;
        deeper = true;
        break;
      }
    }
  }
  return found;
}

WindowHandle SimDesktop::ForegroundWindow() {
  return impl_->foreground;
}

bool SimDesktop::SetForegroundWindow(WindowHandle window) {
  // SetRefuseForeground makes every call fail without changing anything.
  if (impl_->Find(window) == nullptr || impl_->refuseForeground) return false;
  // Raises the top-level ancestor, not the window within its own siblings.
  BringToFront(impl_->TopLevelOf(window));
  return true;
}

bool SimDesktop::ResizeWindow(WindowHandle window, int width, int height) {
  SimWindow* w = impl_->Find(window);
  if (w == nullptr) return false;
  // Keeps the top-left corner. Unlike MoveWindow, this always records the resize and notifies the
  // content, even when the size is unchanged.
  w->rect.right = w->rect.left + width;
  w->rect.bottom = w->rect.top + height;
  resizes.emplace_back(window, impl_->ScreenRect(*w));
  if (w->content != nullptr) w->content->OnResize(width, height);
  return true;
}

WindowHandle SimDesktop::FindWindow(const std::string& className, const std::string& title) {
  for (WindowHandle h : impl_->topLevel) {
    const SimWindow& w = impl_->windows.at(h);
    // An empty string matches anything. The first top-level match in front-first order wins, and
    // children are not searched.
    if ((className.empty() || w.className == className) && (title.empty() || w.title == title))
      return h;
  }
  return 0;
}
