#pragma once

#include <string_view>

#include "platform/image.h"
#include "practice/pixel_font.h"

// The site's buttons and the lettering of their captions.
namespace practice {

constexpr Colour kDarkRed = Rgb(122, 24, 20);
constexpr Colour kButtonRed = Rgb(170, 32, 26);
constexpr Colour kNavy = Rgb(20, 28, 72);

// Caption styles; alt selects the second rendering where the site has one.
TextStyle StartCaption();
TextStyle PlayAgainCaption();
TextStyle PassCaption(bool alt);
TextStyle RobotsCaption();
TextStyle OrangeOkCaption();
TextStyle OfferNilCaption(bool alt);
TextStyle HandOkCaption(bool alt);
TextStyle ResultsOkCaption();
TextStyle ConfirmCaption(bool alt);
TextStyle GameOverOkCaption();
TextStyle ContinueCaption();
TextStyle ContinueGameCaption(bool alt);
TextStyle BidCaption();
TextStyle MarkerCaption();

// A flat button with a darker rim; the caption centred. Answers the caption's box.
Rect DrawButton(Image& page, Rect rect, Colour face, Colour rim, std::string_view caption,
                const TextStyle& style);

}  // namespace practice
