/*
 * Checks the built-in glyph template table against the layout the reader expects. ParseTable walks
 * the flat array once and builds sections keyed by set id, each holding its templates' run codes
 * and character codes. Every test works from that parsed copy: it checks where each section starts
 * and ends, the order of its characters, the size limits of every template, and two templates
 * compared run for run. In a round trip, each template is scored and matched as if it were a glyph
 * read from the screen.
 */
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <vector>

#include "screen/glyph_code.h"
#include "screen/glyph_templates.h"

namespace {

// Run codes of one template without their terminator; characterCode is the negative value that
// ends the template in the table.
struct Template {
  std::vector<std::int32_t> rows;  // runs and row-ending 0s
  std::int32_t characterCode = 0;
};

// setIndex is where the section's set id sits in the table and endIndex is where its end marker
// sits, so the next section starts at endIndex + 1.
struct Section {
  int setIndex;
  int endIndex;
  std::vector<Template> templates;
};

// Splits the table into its sections and templates; every template ends at its negative code.
std::map<int, Section> ParseTable() {
  std::map<int, Section> sections;
  int i = 0;
  while (i < kGlyphTemplatesSize) {
    Section section{i, -1, {}};
    // A section opens with its set id and two header values (the tests below expect threshold 75,
    // then a reserved 0); i += 3 steps over all three.
    const int set = GlyphTemplates[i];
    i += 3;
    while (i < kGlyphTemplatesSize && GlyphTemplates[i] != kGlyphSectionEnd) {
      Template t;
      while (GlyphTemplates[i] >= 0) t.rows.push_back(GlyphTemplates[i++]);
      // The first negative value ends the template and is its character code; i moves past it to
      // the next template or to the end marker.
      t.characterCode = GlyphTemplates[i++];
      section.templates.push_back(t);
    }
    // endIndex keeps the end marker's position, and i++ moves to the first value of the next
    // section.
    section.endIndex = i++;
    // A later section with the same set id would replace the earlier one; std::map also iterates
    // in set order, 2001, 2002, 2003.
    sections[set] = section;
  }
  return sections;
}

std::string Characters(const Section& section) {
  std::string text;
  for (const Template& t : section.templates) text += TemplateCharacter(t.characterCode);
  return text;
}

TEST(GlyphTable, SectionsStandWhereTheReaderExpectsThem) {
  const std::map<int, Section> sections = ParseTable();
  ASSERT_EQ(sections.size(), 3u);
  const struct {
    int set, setIndex, endIndex;
    const char* characters;
  } expected[] = {
      {2001, 0, 1343, "89502763148401145321637102"},
      {2002, 1344, 6260, "3A59K246935QJ48JQ2497TK268A8TQ6TJJA7Q7738K4952328Q9Q94T35K6JAQ28A5Q9456"},
      {2003, 6261, 7049, "HHHCDDDSSSSSCHD"},
  };
  // Sections follow each other with no gap (2001 ends at 1343, 2002 starts at 1344). The character
  // string fixes the template order, which decides ties because the earlier template wins.
  for (const auto& e : expected) {
    SCOPED_TRACE(e.set);
    const Section& section = sections.at(e.set);
    EXPECT_EQ(section.setIndex, e.setIndex);
    EXPECT_EQ(section.endIndex, e.endIndex);
    EXPECT_EQ(GlyphTemplates[e.setIndex + 1], 75);  // threshold
    EXPECT_EQ(GlyphTemplates[e.setIndex + 2], 0);   // reserved
    EXPECT_EQ(Characters(section), e.characters);
  }
}

TEST(GlyphTable, EveryTemplateKeepsTheTableLimits) {
  for (const auto& [set, section] : ParseTable()) {
    for (std::size_t n = 0; n < section.templates.size(); ++n) {
      SCOPED_TRACE(testing::Message() << set << " template " << n);
      const std::vector<std::int32_t>& code = section.templates[n].rows;
      int rows = 0;
      int width = -1;
      int rowWidth = 0;
      int runsInRow = 0;
      for (std::int32_t run : code) {
        if (run != 0) {
          EXPECT_GE(run, 1);
          EXPECT_LE(run, 13);
          rowWidth += run;
          ++runsInRow;
          continue;
        }
        // A 0 closes a row: {2, 3, 3, 3, 2, 0} has five runs, an odd count, and width 13.
        ++rows;
        EXPECT_EQ(runsInRow % 2, 1) << "a row begins and ends with background";
        // The first row sets the width that every later row must match.
        if (width < 0) width = rowWidth;
        EXPECT_EQ(rowWidth, width) << "row " << rows;
        rowWidth = 0;
        runsInRow = 0;
      }
      EXPECT_GE(width, 6);
      EXPECT_LE(width, 15);
      EXPECT_GE(rows, 10);
      EXPECT_LE(rows, 17);
    }
  }
}

TEST(GlyphTable, FirstSuitHeartAndFirstRankTAreAsPrinted) {
  const std::map<int, Section> sections = ParseTable();
  const std::vector<std::int32_t> heart = {2, 3,  3, 3, 2, 0,  1, 5, 1, 5, 1, 0, 1, 11, 1, 0,
                                           1, 11, 1, 0, 1, 11, 1, 0, 2, 9, 2, 0, 2, 8,  3, 0,
                                           3, 7,  3, 0, 4, 5,  4, 0, 5, 3, 5, 0, 6, 1,  6, 0};
  EXPECT_EQ(sections.at(2003).templates[0].rows, heart);
  EXPECT_EQ(sections.at(2003).templates[0].characterCode, -72);

  // The ten has two top rows, ten rows of two 2-pixel strokes and two bottom rows: 14 rows of
  // width 8. The scan compares only the first template with code -84.
  std::vector<std::int32_t> ten = {2, 4, 2, 0, 1, 6, 1, 0};
  for (int r = 0; r < 10; ++r) ten.insert(ten.end(), {1, 2, 2, 2, 1, 0});
  ten.insert(ten.end(), {1, 6, 1, 0, 2, 4, 2, 0});
  for (const Template& t : sections.at(2002).templates) {
    if (t.characterCode != -84) continue;
    EXPECT_EQ(t.rows, ten);
    break;
  }
}

TEST(GlyphTable, EveryTemplateReadsBackAsItsOwnCharacterWithFullScore) {
  for (const auto& [set, section] : ParseTable()) {
    for (std::size_t n = 0; n < section.templates.size(); ++n) {
      SCOPED_TRACE(testing::Message() << set << " template " << n);
      const Template& t = section.templates[n];
      // -1 ends a glyph code and the character code ends a template, so the same rows serve as
      // both. Matching against the whole table must return this character, so no earlier template
      // of another character in the set may also score 100.
      std::vector<std::int32_t> asGlyph = t.rows;
      asGlyph.push_back(-1);
      std::vector<std::int32_t> asTemplate = t.rows;
      asTemplate.push_back(t.characterCode);
      EXPECT_EQ(GlyphScore(asGlyph, asTemplate), 100);
      EXPECT_EQ(MatchGlyphCode(asGlyph, GlyphTemplates, set), TemplateCharacter(t.characterCode));
    }
  }
}

TEST(GlyphTable, CharacterCodes) {
  // -9999 reads as '0' and -1 to -9 as their digits, beside the letter codes the table uses.
  EXPECT_EQ(TemplateCharacter(-9999), '0');
  EXPECT_EQ(TemplateCharacter(-1), '1');
  EXPECT_EQ(TemplateCharacter(-9), '9');
  EXPECT_EQ(TemplateCharacter(-84), 'T');
  EXPECT_EQ(TemplateCharacter(-83), 'S');
}

}  // namespace
