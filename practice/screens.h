#pragma once

#include "platform/image.h"
#include "practice/site_view.h"

// One function per page of the site. Each draws into a page of 848 x 600 and appends the
// page's clickable places and template rectangles to the layout.
namespace practice {

// The card table with everything on it; darkened, it is the backdrop of the game-over dialog.
void DrawTableScreen(const SiteView& view, Image& page, PageLayout& layout);
// The table's dialogs and buttons, drawn over the table by DrawTableScreen.
void DrawTableControls(const SiteView& view, Point anchor, Image& page, PageLayout& layout);
void DrawGameOverScreen(const SiteView& view, Image& page, PageLayout& layout);
void DrawResultsScreen(const SiteView& view, Image& page, PageLayout& layout);
void DrawLobbyScreen(const SiteView& view, Image& page, PageLayout& layout);
void DrawLoadingScreen(const SiteView& view, Image& page, PageLayout& layout);

// Shared pieces.
Point Plus(Point a, Point b);
void DrawOrnament(Image& page, Point centre, bool lightKnob);
void DrawWonBadge(Image& page, Point centre);

}  // namespace practice
