/*
 * Checks that ParseHostOptions fills HostOptions and its site settings from an argument list, and
 * that it refuses bad lists. One list sets every option at once, and an empty list leaves the
 * defaults. Each bad list must fail, and its error text must contain the offending option name.
 */
#include "practice/host_options.h"

#include <gtest/gtest.h>

namespace practice {
namespace {

TEST(HostOptions, ReadsEveryOption) {
  HostOptions o;
  std::string error;
  // "--title" followed by "" shows that an empty value is accepted as a value. 4000000000 must fit
  // the unsigned seed.
  ASSERT_TRUE(ParseHostOptions({"--record",   "C:\\t\\rec.txt", "--seed",  "4000000000", "--zoom",
                                "110",        "--pos",          "-5,20",   "--size",     "900,560",
                                "--no-lobby", "--start-lobby",  "--games", "2",          "--title",
                                "",           "--goal",         "100",     "--hold",     "others"},
                               o, error))
      << error;
  EXPECT_EQ(o.recordPath, "C:\\t\\rec.txt");
  EXPECT_EQ(o.site.seed, 4000000000u);
  EXPECT_EQ(o.site.zoomPercent, 110);
  EXPECT_EQ(o.topLeft, (Point{-5, 20}));
  EXPECT_EQ(o.pageWidth, 900);
  EXPECT_EQ(o.pageHeight, 560);
  EXPECT_FALSE(o.site.lobbyAfterResults);
  EXPECT_TRUE(o.site.startInLobby);
  EXPECT_EQ(o.quitAfterGames, 2);
  EXPECT_EQ(o.title, "");
  EXPECT_EQ(o.site.goal, 100);
  EXPECT_EQ(o.site.hold, HeldState::kOthersToPlay);

  HostOptions defaults;
  ASSERT_TRUE(ParseHostOptions({}, defaults, error));
  EXPECT_EQ(defaults.title, kDefaultBrowserTitle);
  EXPECT_TRUE(defaults.recordPath.empty());
  EXPECT_EQ(defaults.quitAfterGames, 0);
  EXPECT_EQ(defaults.site.goal, 500);
  EXPECT_EQ(defaults.site.hold, HeldState::kNone);
  EXPECT_FALSE(defaults.site.startInLobby);
}

TEST(HostOptions, NamesTheFirstBadArgument) {
  // Covers out-of-range values, malformed numbers and pairs, a missing value, an unknown option,
  // and 4294967296, one past the largest 32-bit unsigned value.
  const std::vector<std::vector<std::string>> bad = {
      {"--zoom", "24"},  {"--zoom", "110%"}, {"--seed", "-1"},         {"--size", "0,600"},
      {"--size", "848"}, {"--pos", "1,y"},   {"--games", "0"},         {"--record", ""},
      {"--record"},      {"--frobnicate"},   {"--seed", "4294967296"}, {"--goal", "9"},
      {"--goal", "1e3"}, {"--goal"},         {"--hold", "bidding"},
  };
  for (const auto& args : bad) {
    // Fresh options and error text for each list, so one case's output cannot satisfy the next.
    HostOptions o;
    std::string error;
    EXPECT_FALSE(ParseHostOptions(args, o, error)) << args[0];
    // The name is looked for in the error text, so the message must mention the option it rejects.
    EXPECT_NE(error.find(args[0]), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace practice
