/*
 * Picks per paint whether a host reuses its kept picture, refreshes only the marker's box or
 * redraws the whole control.
 */
#include "app/display/display_paint_plan.h"

DisplayPaintPlan PlanDisplayPaint(const TovelDisplay& display, bool keptPicture, int width,
                                  int height) {
  if (!keptPicture || !display.BaseUnchanged())
    return {DisplayPaintKind::kWhole, Rect{0, 0, width, height}};
  if (display.PictureUnchanged()) return {DisplayPaintKind::kNothingNew, Rect{}};
  return {DisplayPaintKind::kMarkerOnly, display.MarkerChange()};
}
