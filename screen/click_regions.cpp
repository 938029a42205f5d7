/*
 * Turns a click on a rectangle of window coordinates into system mouse input. ClickRandomInRect
 * picks a random inner point, adds the window's screen position, moves the cursor there in
 * absolute units, presses and releases the button once or twice, and can put the cursor back
 * afterwards. GameScreen::ClickRegions walks a list of status positions and clicks each position's
 * region, with timings chosen by the kind of element. It pauses between clicks according to the
 * play speed setting.
 */
#include "screen/click_regions.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "screen/game_screen.h"
#include "screen/toolkit/utilities.h"

namespace {

struct ButtonFlags {
  std::uint32_t down;
  std::uint32_t up;
};

ButtonFlags FlagsFor(int button) {
  switch (button) {
    case kSecondaryButton:
      return {kMouseRightDown, kMouseRightUp};
    case kMiddleButton:
      return {kMouseMiddleDown, kMouseMiddleUp};
    default:
      return {kMouseLeftDown, kMouseLeftUp};
  }
}

void SendButton(InputPort& input, std::uint32_t flag) {
  InputRecord record;
  record.type = kInputMouse;
  record.mouseFlags = flag;
  input.SendInput(record);
}

// The system's absolute units for one axis, `offset` pixels from the start of a span of `size`
// pixels; an absurd coordinate is clamped, never overflowed.
std::int32_t AbsoluteUnits(double offset, int size) {
  // A span below 2 pixels would divide by zero or a negative number, so it gives 0.
  if (size < 2) return 0;
  // Maps 0..size-1 onto 0..65535. For example, size 1920 and offset 959 give about 32750, and
  // offset 1919 gives 65535.
  double units = 65535.0 / (size - 1) * offset;
  // The value is clamped before the cast, because converting an out-of-range double to an integer
  // is undefined.
  units = std::clamp(units, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                     static_cast<double>(std::numeric_limits<std::int32_t>::max()));
  return static_cast<std::int32_t>(units);
}

}  // namespace

void MoveCursorAbs(InputPort& input, int x, int y) {
  const int screenWidth = input.GetSystemMetrics(kSmCxScreen);
  const int screenHeight = input.GetSystemMetrics(kSmCyScreen);
  const int deskLeft = input.GetSystemMetrics(kSmXVirtualScreen);
  const int deskTop = input.GetSystemMetrics(kSmYVirtualScreen);
  const int deskWidth = input.GetSystemMetrics(kSmCxVirtualScreen);
  const int deskHeight = input.GetSystemMetrics(kSmCyVirtualScreen);
  // One monitor (or a system that does not report the virtual desktop): the primary screen's
  // units, exactly as they have always been sent.
  const bool primaryOnly =
      deskWidth < 2 || deskHeight < 2 ||
      (deskLeft == 0 && deskTop == 0 && deskWidth == screenWidth && deskHeight == screenHeight);
  InputRecord record;
  record.type = kInputMouse;
  record.mouseFlags = kMouseMove | kMouseAbsolute;
  if (primaryOnly) {
    record.dx = AbsoluteUnits(x, screenWidth);
    record.dy = AbsoluteUnits(y, screenHeight);
  } else {
    // On the virtual desktop, offsets count from its left and top edges, which can be negative.
    // With deskLeft -1920, x = -100 becomes offset 1820.
    record.dx = AbsoluteUnits(static_cast<double>(x) - deskLeft, deskWidth);
    record.dy = AbsoluteUnits(static_cast<double>(y) - deskTop, deskHeight);
    record.mouseFlags |= kMouseVirtualDesk;
  }
  input.SendInput(record);
}

bool WindowPointToScreen(WindowSystem& windows, WindowHandle window, Point& point) {
  Rect r;
  if (!windows.GetWindowRect(window, r)) return false;
  point.x += r.left;
  point.y += r.top;
  return true;
}

bool ClickRandomInRect(Platform& platform, StdRandom& random, const ClickRequest& request) {
  const Rect& rect = request.rect;
  if (rect.right <= rect.left || rect.bottom <= rect.top) return false;

  int button = request.button;
  // The middle button is never swapped. With swapped buttons, primary becomes secondary and any
  // other value becomes primary.
  if (button != kMiddleButton && platform.input.GetSystemMetrics(kSmSwapButton) != 0) {
    button = button == kPrimaryButton ? kSecondaryButton : kPrimaryButton;
  }
  const ButtonFlags flags = FlagsFor(button);

  Point point;
  // The modulo gives offsets from 0 to width-1, so right and bottom are never hit.
  point.x = rect.left + random.Next() % (rect.right - rect.left);
  point.y = rect.top + random.Next() % (rect.bottom - rect.top);

  if (!platform.windows.IsWindow(request.window)) return false;
  // Without the window's place on the screen the click would land anywhere: send nothing.
  if (!WindowPointToScreen(platform.windows, request.window, point)) return false;

  Point saved;
  if (request.restoreCursor) saved = platform.input.GetCursorPos();

  MoveCursorAbs(platform.input, point.x, point.y);
  // A negative delay counts as 0, here and below, so it cannot wrap to a huge unsigned sleep.
  platform.clock.Sleep(static_cast<std::uint32_t>(std::max(request.preDelayMs, 0)));

  const int presses = request.doubleClick ? 2 : 1;
  for (int i = 0; i < presses; ++i) {
    // The presses of a double click are 10 ms apart.
    if (i > 0) platform.clock.Sleep(10);
    SendButton(platform.input, flags.down);
    // The button stays down for holdMs plus 0 to 7 ms.
    platform.clock.Sleep(
        static_cast<std::uint32_t>(std::max(request.holdMs, 0) + random.Next() % 8));
    SendButton(platform.input, flags.up);
  }

  if (request.restoreCursor) {
    platform.clock.Sleep(static_cast<std::uint32_t>(std::max(request.restoreDelayMs, 0)));
    MoveCursorAbs(platform.input, saved.x, saved.y);
  }
  return true;
}

bool ClickInRect(Platform& platform, StdRandom& random, ClickRequest request) {
  request.doubleClick = false;
  return ClickRandomInRect(platform, random, request);
}

bool DoubleClickInRect(Platform& platform, StdRandom& random, ClickRequest request) {
  request.doubleClick = true;
  return ClickRandomInRect(platform, random, request);
}

namespace {

constexpr int kBidPanelRegion = 41;
constexpr int kStartButtonRegion = 13;
constexpr int kPlayAgainRegion = 14;
constexpr int kOkButton35Region = 35;
constexpr int kBidButtonPitch = 31;
constexpr int kPausePerSpeedStepMs = 301;
// The site needs a moment after these two before the next screen can be read.
constexpr std::uint32_t kAfterNewScreenMs = 1000;

bool IsHandCard(int index) {
  return index >= 0 && index < kHandSize;
}

}  // namespace

bool GameScreen::ClickRegions(const std::vector<int>& regionList) {
  // Every path returns true. A missing table, or a button the user holds down, means nothing is
  // clicked.
  if (!IsFound() || IsMouseButtonDown(platform_.input, false)) return true;

  for (std::size_t i = 0; i < regionList.size(); ++i) {
    const int index = regionList[i];
    // The flag is checked before each click, so switching auto-play off stops the rest of the
    // list.
    if (!flags_.autoPlayOn) break;
    // During a Play Hint move, the play-again filter and the foreground check are both skipped.
    if (!flags_.playHintActive) {
      if (!settings_.AlwaysPlayAgain &&
          (index == kStartButtonRegion || index == kPlayAgainRegion)) {
        break;
      }
      if (!IsTableForeground()) break;
    }

    // Indices past the table name nothing, like negative ones.
    if (index >= 0 && index < kRegionCount) {
      ClickRequest click;
      click.window = window;
      click.rect = regions[static_cast<std::size_t>(index)];
      if (IsHandCard(index)) {
        click.restoreDelayMs = 35;
        click.preDelayMs = 35;
        click.holdMs = 25;
        DoubleClickInRect(platform_, random, click);
        // Outside exchange mode a hand card gets two double clicks; in exchange mode it gets one.
        if (!exchangeMode) DoubleClickInRect(platform_, random, click);
      } else if (index == kBidPanelRegion) {
        // The bid panel's rectangle moves right by 31 px per step of bidButtonOffset, so an offset
        // of 2 moves it 62 px.
        click.rect = ShiftRectX(click.rect, kBidButtonPitch * state_.bidButtonOffset);
        click.holdMs = 8;
        ClickInRect(platform_, random, click);
      } else if (index >= kStartButtonRegion) {
        click.restoreDelayMs = 20;
        click.holdMs = 8;
        ClickInRect(platform_, random, click);
        if (index == kPlayAgainRegion || index == kOkButton35Region) {
          Wait(platform_.clock, kAfterNewScreenMs);
        }
      }
    }

    // There is no pause after the last entry. PlaySpeed 3 gives 903 ms, and a negative speed gives
    // no pause.
    if (i + 1 < regionList.size()) {
      Wait(platform_.clock,
           static_cast<std::uint32_t>(std::max(settings_.PlaySpeed, 0) * kPausePerSpeedStepMs));
    }
  }
  return true;
}
