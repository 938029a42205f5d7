/*
 * Supplies the caption styles of the site's buttons and draws the buttons. Each caption function
 * fixes horizontal and vertical scale, bold weight, letter spacing and ink through Style, and
 * where alt is given it picks between two such sets. DrawButton paints the rim, then the face 2 px
 * inside it, then centres the caption.
 */
#include "practice/widgets.h"

#include "practice/paint.h"

namespace practice {
namespace {

TextStyle Style(float sx, float sy, int bold, int spacing, Colour ink) {
  TextStyle s;
  s.scaleX = sx;
  s.scaleY = sy;
  s.bold = bold;
  s.spacing = spacing;
  s.ink = ink;
  return s;
}

constexpr Colour kLightInk = Rgb(223, 217, 206);
constexpr Colour kNilInk = Rgb(221, 217, 201);
constexpr Colour kGreyInk = Rgb(213, 209, 197);
constexpr Colour kWhite = Rgb(255, 255, 255);

}  // namespace

TextStyle StartCaption() {
  return Style(1.0f, 1.0f, 0, 1, Rgb(153, 204, 204));
}
TextStyle PlayAgainCaption() {
  return Style(1.6f, 1.8f, 1, 1, kGreyInk);
}
TextStyle PassCaption(bool alt) {
  // The alt rendering differs only in height: 1.45 against 1.6, at the same width scale.
  return alt ? Style(1.6f, 1.45f, 0, 2, kLightInk) : Style(1.6f, 1.6f, 0, 2, kLightInk);
}
TextStyle RobotsCaption() {
  return Style(1.4f, 1.4f, 0, 2, kWhite);
}
TextStyle OrangeOkCaption() {
  return Style(1.8f, 2.0f, 0, 2, Rgb(0, 0, 0));
}
TextStyle OfferNilCaption(bool alt) {
  return Style(1.6f, 1.6f, alt ? 1 : 0, 2, kNilInk);
}
TextStyle HandOkCaption(bool alt) {
  return alt ? Style(1.3f, 1.6f, 1, 3, kLightInk) : Style(1.6f, 2.0f, 0, 2, kLightInk);
}
TextStyle ResultsOkCaption() {
  return Style(1.6f, 1.5f, 0, 2, kLightInk);
}
TextStyle ConfirmCaption(bool alt) {
  return alt ? Style(1.2f, 1.4f, 0, 1, kLightInk) : Style(1.4f, 1.4f, 0, 1, kLightInk);
}
TextStyle GameOverOkCaption() {
  return Style(1.6f, 1.8f, 0, 2, kLightInk);
}
TextStyle ContinueCaption() {
  return Style(1.8f, 1.6f, 0, 2, kWhite);
}
TextStyle ContinueGameCaption(bool alt) {
  return alt ? Style(1.7f, 1.2f, 0, 2, kWhite) : Style(1.6f, 1.4f, 0, 2, kWhite);
}
TextStyle BidCaption() {
  // The only caption style with bold set to 2.
  return Style(1.8f, 1.8f, 2, 2, kNilInk);
}
TextStyle MarkerCaption() {
  return Style(1.6f, 1.4f, 1, 2, kGreyInk);
}

Rect DrawButton(Image& page, Rect rect, Colour face, Colour rim, std::string_view caption,
                const TextStyle& style) {
  page.FillRect(rect, rim);
  page.FillRect(Grow(rect, -2), face);
  // The box returned is the caption's, from DrawTextCentred, not the button rectangle.
  return DrawTextCentred(page, Centre(rect), caption, style);
}

}  // namespace practice
