#pragma once

#include <string_view>

#include "platform/image.h"

namespace button_art {

enum class Look { Normal, Hover, Pressed, Disabled };

constexpr int kFaceWidth = 94;
constexpr int kFaceHeight = 30;

// One 94 x 30 face: a teal rounded button with a dark border and its caption.
Image DrawFace(std::string_view caption, Look look);

}  // namespace button_art
