#pragma once

#include <map>

#include "platform/image.h"

// The pictures by resource id.
namespace display_art {

using Pictures = std::map<int, Image>;

// The hint marker, the suit and rank glyphs, the card faces and the void icons.
void AddCardPictures(Pictures& out);
// The game site's buttons and our Reset button.
void AddButtonPictures(Pictures& out);
// The grey panels of the display (the skin shows the same ones).
void AddPanelPictures(Pictures& out);
// The main window's skin, 156, laid out around the panels.
void AddSkin(const Pictures& panels, Pictures& out);

}  // namespace display_art
