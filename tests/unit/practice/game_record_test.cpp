#include "practice/game_record.h"

#include <gtest/gtest.h>

namespace practice {
namespace {

TEST(GameRecord, LinesReadBackAsWritten) {
  RecordEntry entry;
  entry.ms = 4294967295u;
  entry.kind = record::kClick;
  entry.Add("x", 57).Add("y", -3).Add("target", "play again");
  const std::string line = FormatRecordLine(entry);
  EXPECT_EQ(line, "4294967295 click x=57 y=-3 target=play_again");
  const std::optional<RecordEntry> back = ParseRecordLine(line);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->ms, entry.ms);
  EXPECT_EQ(back->kind, "click");
  EXPECT_EQ(back->Int("x"), 57);
  EXPECT_EQ(back->Int("y"), -3);
  EXPECT_EQ(back->Text("target"), "play_again");
  EXPECT_EQ(back->Int("target"), std::nullopt);  // not a number
  EXPECT_EQ(back->Text("missing"), std::nullopt);
}

TEST(GameRecord, RefusesLinesOfAnotherShape) {
  for (const char* line : {"", "click x=1", "-5 click", "12x click", "12 x=1", "12 click x",
                           "12 click =4", "99999999999 click"}) {
    EXPECT_FALSE(ParseRecordLine(line).has_value()) << line;
  }
  // An empty value is still a field.
  const std::optional<RecordEntry> empty = ParseRecordLine("3 page screen=");
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->Text("screen"), "");
}

TEST(GameRecord, ReadsARecordThatIsStillBeingWritten) {
  const ParsedRecord parsed =
      ParseRecord("1 start seed=4\r\n\n2 deal game=1\ngarbage here\n3 play seat=0 card=A");
  ASSERT_EQ(parsed.entries.size(), 2u);
  EXPECT_EQ(parsed.entries[0].Int("seed"), 4);  // the \r of a Windows line end is no part of it
  EXPECT_EQ(parsed.entries[1].kind, "deal");
  EXPECT_EQ(parsed.badLines, 1);  // the unfinished last line is not counted
}

}  // namespace
}  // namespace practice
