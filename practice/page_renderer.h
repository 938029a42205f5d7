#pragma once

#include "platform/image.h"
#include "practice/site_view.h"

// Draws the page that the view shows, 848 x 600 at the default zoom, and lays out its
// clickable places and template rectangles.
namespace practice {

PageLayout RenderPage(const SiteView& view, Image& page);
// The topmost clickable place under a page point, or null.
const Hotspot* HotspotAt(const PageLayout& layout, Point pagePoint);
// The page drawn at another zoom, as the browser shows it: scaled about its top-left corner.
Image ZoomPage(const Image& page, int zoomPercent);

}  // namespace practice
