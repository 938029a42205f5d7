#pragma once

#include "platform/image.h"

// Small drawing helpers for the practice site's art. Rectangles are inclusive, as in the
// toolkit; everything is clipped to the picture.
namespace practice {

Rect RectAt(int left, int top, int width, int height);
Rect Grow(Rect r, int by);
Point Centre(Rect r);
bool Inside(Point p, Rect r);

// Rows blend from top to bottom.
void FillVerticalGradient(Image& image, Rect r, Colour top, Colour bottom);
void FillDisc(Image& image, int cx, int cy, int radius, Colour colour);
void FillRoundedRect(Image& image, Rect r, int radius, Colour colour);
void FrameRect(Image& image, Rect r, int thickness, Colour colour);
// Every pixel's channels scaled by percent/100 (a dimming overlay).
void Darken(Image& image, int percent);
Colour Blend(Colour a, Colour b, int numerator, int denominator);

}  // namespace practice
