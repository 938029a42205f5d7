#pragma once

#include "app/display/tovel_display.h"
#include "platform/geometry.h"

// What one paint of the display has to do in a host that keeps the last composed picture (the
// Windows control's canvas, the tests' hosts). The monitor hands in an unchanged table ten
// times a second, so most paints compose nothing, and most of the rest change only the marker.
enum class DisplayPaintKind {
  kNothingNew,  // the kept picture is what a paint would compose: PaintUnchanged, show it again
  kMarkerOnly,  // compose, but only the marker's change differs from what shows
  kWhole,       // compose and show the whole control
};

struct DisplayPaintPlan {
  DisplayPaintKind kind = DisplayPaintKind::kWhole;
  // The part of the control to show anew, right and bottom exclusive: empty, the marker's
  // change or the whole control.
  Rect refresh;
};

// keptPicture: the host still holds the last picture the display composed, at the control's
// size (width x height).
DisplayPaintPlan PlanDisplayPaint(const TovelDisplay& display, bool keptPicture, int width,
                                  int height);
