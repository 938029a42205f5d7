#pragma once

#include <array>

#include "platform/image.h"

// The card-table display's pictures; pure white is transparent. Slots 0 to 57 are loaded by the
// display, 58 to 65 hold the table's own buttons as the reader captured them (status positions
// 30 to 37), 66 and 67 stay empty. An empty Image is a slot without a picture.
struct DisplayPictures {
  static constexpr int kSlotCount = 68;
  // Slot of the captured picture of status position p (30 to 37).
  static constexpr int kCapturedSlotOffset = 28;

  std::array<Image, kSlotCount> slots;

  Image& operator[](int slot) { return slots[static_cast<std::size_t>(slot)]; }
  const Image& operator[](int slot) const { return slots[static_cast<std::size_t>(slot)]; }
};
