/*
 * Hand-builds dialog-init blocks and checks which combo items ParseComboInitItems returns. Each
 * record here is a little-endian 16-bit control id, 16-bit message and 32-bit length, then that
 * many data bytes with no padding. Damaged blocks are expected to keep the items read before the
 * damage.
 */
#include "platform/win32/ui/dialog_init_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The length is written as given, not taken from data, so a record can claim more or fewer bytes
// than actually follow it.
void AppendRecord(Bytes& out, unsigned id, unsigned message, const std::string& data,
                  std::uint32_t length) {
  out.insert(out.end(),
             {static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8),
              static_cast<std::uint8_t>(message), static_cast<std::uint8_t>(message >> 8)});
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(length >> shift));
  out.insert(out.end(), data.begin(), data.end());
}

void AppendRecord(Bytes& out, unsigned id, unsigned message, const std::string& text) {
  // The added terminator is counted in the length: "1 hour" becomes a 7-byte record.
  AppendRecord(out, id, message, text + '\0', static_cast<std::uint32_t>(text.size() + 1));
}

std::vector<std::string> Texts(const Bytes& block) {
  std::vector<std::string> texts;
  // Formats each item as id:text, such as 41:kept, so a whole result compares as one vector.
  for (const ComboInitItem& item : ParseComboInitItems(block.data(), block.size())) {
    texts.push_back(std::to_string(item.controlId) + ":" + item.text);
  }
  return texts;
}

TEST(DialogInitData, ReadsComboItemsInBothNumberingsAndSkipsOtherRecords) {
  Bytes block;
  AppendRecord(block, 41, 0x0403, "1 hour");  // odd length: the next record is unaligned
  // Both 0x0403 and CB_ADDSTRING are expected to count as combo items; the 0x1234 record below is
  // skipped.
  AppendRecord(block, 41, CB_ADDSTRING, "Never Stop");
  AppendRecord(block, 42, 0x1234, "opaque");  // not a combo item
  AppendRecord(block, 43, 0x0403, "", 0);     // an empty item without its terminator
  block.insert(block.end(), {0, 0});
  AppendRecord(block, 41, 0x0403, "after the end");  // past the terminator: never read
  EXPECT_EQ(Texts(block), (std::vector<std::string>{"41:1 hour", "41:Never Stop", "43:"}));
}

TEST(DialogInitData, DamagedBlocksKeepTheItemsBeforeTheDamage) {
  Bytes good;
  AppendRecord(good, 41, 0x0403, "kept");

  Bytes overlong = good;  // a length past the end of the block
  AppendRecord(overlong, 41, 0x0403, "lost", 100);
  Bytes cutHeader = good;  // a record header cut off
  // Five bytes where a record header needs eight.
  cutHeader.insert(cutHeader.end(), {41, 0, 3, 4, 5});
  Bytes unterminatedText = good;  // text without its terminator ends at the record's length
  AppendRecord(unterminatedText, 41, 0x0403, "abc", 3);
  Bytes lengthOverflow = good;
  AppendRecord(lengthOverflow, 41, 0x0403, "x", 0xFFFFFFFFu);

  EXPECT_EQ(Texts(overlong), (std::vector<std::string>{"41:kept"}));
  EXPECT_EQ(Texts(cutHeader), (std::vector<std::string>{"41:kept"}));
  EXPECT_EQ(Texts(unterminatedText), (std::vector<std::string>{"41:kept", "41:abc"}));
  EXPECT_EQ(Texts(lengthOverflow), (std::vector<std::string>{"41:kept"}));
  // A null block reads as empty even with a non-zero size, as does a one-byte block too short for
  // any header.
  EXPECT_TRUE(ParseComboInitItems(nullptr, 10).empty());
  EXPECT_TRUE(Texts(Bytes{7}).empty());
}

}  // namespace
