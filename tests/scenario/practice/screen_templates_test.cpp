/*
 * Checks the committed templates against pages rendered from every sample screen, using the
 * layout's templateCuts as ground truth for both whether and where each template shows. The checks
 * cover the anchors that choose the layout mode, each reader finding its templates only where they
 * are drawn, the lowest bid digit, the need for the second caption renderings, and each committed
 * bitmap matching a fresh cut.
 */
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "practice/paint.h"
#include "practice/screens.h"
#include "practice/template_sizes.h"
#include "reader_table.h"

using namespace practice;
using namespace reader_table;

namespace {

// A single PageReader serves every sample of a test, and each Show replaces its snapshot.
class ScreenTemplates : public ::testing::Test {
 protected:
  PageReader reader;
  const std::vector<SampleScreen> samples = SampleScreens();

  // A fuzzy search takes the first place in raster order that passes, which may lie a pixel or
  // three above or left of where the picture was cut; the click tests below check what that means.
  void ExpectAt(int id, const PageLayout& layout, Point hit, const std::string& where) {
    // The cut rectangle's centre is moved to window coordinates and compared within 3 pixels on
    // each axis.
    EXPECT_TRUE(Near(hit, PageReader::W(Centre(layout.templateCuts.at(id))), 3))
        << id << " on " << where << " at " << hit.x << "," << hit.y << " not "
        << PageReader::W(Centre(layout.templateCuts.at(id))).x << ","
        << PageReader::W(Centre(layout.templateCuts.at(id))).y;
  }

  // Forwards to the shared locator with this fixture's reader.
  Point FoundAnchor(const SampleScreen& sample) {
    return reader_table::FoundAnchor(reader, sample);
  }
};

TEST_F(ScreenTemplates, EachPageIsLocatedAsItsLayoutModeAtItsAnchor) {
  const int w = PageReader::width;
  const int h = PageReader::height;
  // Four quarters plus a 60-pixel band down the centre column and another across the centre row,
  // so a template straddling a quarter boundary still lies wholly inside some area.
  const Rect areas[6] = {{0, 0, w / 2, h / 2},           {w / 2, 0, w, h / 2},
                         {0, h / 2, w / 2, h},           {w / 2, h / 2, w, h},
                         {w / 2 - 30, 0, w / 2 + 30, h}, {0, h / 2 - 30, w, h / 2 + 30}};
  for (const SampleScreen& sample : samples) {
    SCOPED_TRACE(sample.name);
    const PageLayout layout = reader.Show(sample.View());
    int mode = 0;
    Point anchor;
    // Every anchor is tried so that each one's presence is checked, but only the first hit sets
    // mode and anchor, as FoundAnchor does.
    for (const AnchorSearch& search : kAnchors) {
      Point hit;
      const bool found = reader.Find(search.id, search.tolerance, search.percent, areas[0], hit);
      // Each anchor shows only where it was drawn: the two knobs are told apart too.
      EXPECT_EQ(found, layout.templateCuts.count(search.id) == 1) << search.id;
      if (found && mode == 0) {
        mode = search.mode;
        anchor = hit;
      }
    }
    // On the loading page, each of templates 256 and 257 must be found exactly in every one of the
    // six areas; on any other page, in none of them.
    for (int id : {256, 257}) {
      for (const Rect& area : areas) {
        Point hit;
        EXPECT_EQ(reader.Find(id, 25, -1, area, hit), sample.screen == Screen::kLoading) << id;
      }
    }
    // Loading pages have neither anchor nor home icon.
    if (sample.screen == Screen::kLoading) continue;
    Point icon;
    const bool iconFound = reader.Find(988, 45, 15, Rect{w - 60, 70, w, 375}, icon);
    EXPECT_EQ(iconFound, layout.templateCuts.count(988) == 1);
    // With no anchor found, a lobby is mode 5 when its icon is found and mode 6 when it is not.
    if (mode == 0 && sample.screen == Screen::kLobby) {
      mode = iconFound ? 5 : 6;
      anchor = DrawnAnchor(sample);
      if (iconFound) {
        EXPECT_TRUE(Near(icon, anchor, 3));
      }
    }
    EXPECT_EQ(mode, ExpectedMode(sample));
    // The anchor ornaments are found exactly where they are drawn.
    if (sample.screen != Screen::kLobby) {
      // The lobby anchor is taken from DrawnAnchor itself, so for lobbies only the icon's nearness
      // above is a real check.
      EXPECT_EQ(anchor, DrawnAnchor(sample));
    }
  }
}

TEST_F(ScreenTemplates, ElementsAreFoundInTheirRegionsOnlyWhereTheyShow) {
  for (const SampleScreen& sample : samples) {
    SCOPED_TRACE(sample.name);
    const int mode = ExpectedMode(sample);
    const std::vector<Reader> readers = ReadersOfMode(mode);
    // Taken before Show, since FoundAnchor renders an unhovered copy of the page first.
    const Point a = FoundAnchor(sample);
    const PageLayout layout = reader.Show(sample.View());
    for (const Reader& r : readers) {
      if (mode == 2 && r.position == 33) continue;  // read on the results page only
      bool present = false;
      // True when any template of this reader is drawn; a drawn sibling may also satisfy a search,
      // so absence is asserted only when none is drawn.
      for (int id : r.ids) present = present || layout.templateCuts.count(id) == 1;
      for (int id : r.ids) {
        Point hit;
        const bool found =
            reader.Find(id, r.tolerance, r.percent, RegionOf(r.position, a, mode), hit);
        if (layout.templateCuts.count(id)) {
          ASSERT_TRUE(found) << id;
          ExpectAt(id, layout, hit, sample.name);
        } else if (!present) {
          EXPECT_FALSE(found) << id;
        }
      }
    }
  }
}

TEST_F(ScreenTemplates, TheLowestNumberButtonIsTheFirstDigitFound) {
  for (const SampleScreen& sample : samples) {
    if (ExpectedMode(sample) != 3) continue;
    SCOPED_TRACE(sample.name);
    const Point a = FoundAnchor(sample);
    const PageLayout layout = reader.Show(sample.View());
    // Position 41 holds the bid number buttons, templates 262 to 265 for the digits 1 to 4.
    const Rect region = RegionOf(41, a, 3);
    int lowest = 0;
    // Ends holding the largest n from 1 to 4 whose template was cut, or 0 when none was.
    for (int n = 1; n <= 4; ++n) {
      if (layout.templateCuts.count(261 + n)) lowest = n;
    }
    const bool panel = sample.game.UserToBid();
    for (int n = 1; n <= 4; ++n) {
      Point hit;
      const bool found = reader.Find(261 + n, 45, 15, region, hit);
      // Without the bidding panel, no digit may be found; with it, no digit below the chosen one
      // may be found.
      if (!panel || n < lowest) {
        EXPECT_FALSE(found) << n << " lowest " << lowest;
      }
      if (n == lowest) {
        ASSERT_TRUE(found) << n;
        ExpectAt(261 + n, layout, hit, sample.name);
      }
    }
    // A panel showing none of the digits 1 to 4 means the user's lowest allowed bid is above 4.
    if (panel && lowest == 0) {
      EXPECT_GT(sample.game.UserLowestBid(), 4);
    }
  }
}

TEST_F(ScreenTemplates, TheSecondRenderingsAreNotTheFirstOnes) {
  // The second template of these captions is needed: the first one misses the other rendering.
  const std::map<int, Reader> second = {{279, {16, {220}, 70, -1}}, {299, {31, {298}, 55, 20}},
                                        {297, {32, {296}, 55, 20}}, {287, {34, {286}, 70, 20}},
                                        {992, {37, {991}, 55, 20}}, {990, {37, {989}, 55, 20}}};
  // Collects the second templates that appeared on some sample, so the final check proves each was
  // exercised at least once.
  std::set<int> checked;
  for (const SampleScreen& sample : samples) {
    const Point a = FoundAnchor(sample);
    const PageLayout layout = reader.Show(sample.View());
    for (const auto& [id, first] : second) {
      if (!layout.templateCuts.count(id)) continue;
      Point hit;
      EXPECT_FALSE(reader.Find(first.ids[0], first.tolerance, first.percent,
                               RegionOf(first.position, a, ExpectedMode(sample)), hit))
          << first.ids[0] << " on " << sample.name;
      checked.insert(id);
    }
  }
  EXPECT_EQ(checked.size(), second.size());
}

TEST_F(ScreenTemplates, TheCommittedTemplatesAreTheCutsOfTheseScreens) {
  for (const SampleScreen& sample : samples) {
    Image page;
    const PageLayout layout = RenderPage(sample.View(), page);
    for (const auto& [id, rect] : layout.templateCuts) {
      const Image templ = reader.desktop.LoadBitmap(id);
      // The cut rectangle is inclusive, so its width is right - left + 1; blitting at the negated
      // corner puts (left, top) at the cut's origin.
      Image cut(rect.right - rect.left + 1, rect.bottom - rect.top + 1);
      cut.Blit(page, -rect.left, -rect.top);
      EXPECT_TRUE(cut == templ) << id << " on " << sample.name << ": run tools/cut_templates";
    }
  }
}

}  // namespace
