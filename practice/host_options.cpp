/*
 * Turns the host's argument list into HostOptions by writing over the fields' current values, so
 * an option left out keeps its default and a repeated option ends with its last value. The two
 * flag options need no value. Every other known name takes the next argument, which is parsed and
 * range-checked by its own branch. The first failure stops parsing, puts a message in error and
 * returns false, leaving any options already applied in place.
 */
#include "practice/host_options.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace practice {

namespace {

// Accepts only a whole decimal integer in [low, high]: "5x", " 5" and "+5" are rejected, as is any
// value out of range.
std::optional<long long> ParseInt(std::string_view text, long long low, long long high) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || ptr != end || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// Splits "x,y" at the first comma and checks both numbers against the same range. "3,4,5" fails
// because "4,5" is not a whole number.
std::optional<Point> ParsePair(std::string_view text, int low, int high) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = ParseInt(text.substr(0, comma), low, high);
  const auto y = ParseInt(text.substr(comma + 1), low, high);
  if (!x || !y) return std::nullopt;
  return Point{static_cast<int>(*x), static_cast<int>(*y)};
}

std::optional<HeldState> ParseHeldState(std::string_view text) {
  if (text == "lobby") return HeldState::kLobby;
  if (text == "bid") return HeldState::kUserToBid;
  if (text == "others") return HeldState::kOthersToPlay;
  if (text == "turn") return HeldState::kUserToPlay;
  return std::nullopt;
}

}  // namespace

bool ParseHostOptions(const std::vector<std::string>& args, HostOptions& options,
                      std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--no-lobby") {
      options.site.lobbyAfterResults = false;
      continue;
    }
    if (name == "--start-lobby") {
      options.site.startInLobby = true;
      continue;
    }
    // Any other name, including a stray value that has no option before it, is reported as
    // unknown.
    const bool takesValue = name == "--record" || name == "--seed" || name == "--zoom" ||
                            name == "--pos" || name == "--size" || name == "--games" ||
                            name == "--goal" || name == "--title" || name == "--hold";
    if (!takesValue) {
      error = "unknown option: " + name;
      return false;
    }
    if (i + 1 >= args.size()) {
      error = name + " needs a value";
      return false;
    }
    // The pre-increment uses up the value, so the loop goes on with the argument after it.
    const std::string& value = args[++i];
    bool ok = true;
    if (name == "--record") {
      // The path is stored before the check, but an empty path still ends parsing with an error.
      ok = !value.empty();
      options.recordPath = value;
    } else if (name == "--title") {
      options.title = value;
    } else if (name == "--hold") {
      const auto hold = ParseHeldState(value);
      ok = hold.has_value();
      if (ok) options.site.hold = *hold;
    } else if (name == "--seed") {
      // The range is the whole uint32 span. The value is parsed as long long, so 4294967295 fits
      // before the cast.
      const auto seed = ParseInt(value, 0, 0xFFFFFFFFll);
      ok = seed.has_value();
      if (ok) options.site.seed = static_cast<std::uint32_t>(*seed);
    } else if (name == "--zoom") {
      const auto zoom = ParseInt(value, 25, 500);
      ok = zoom.has_value();
      if (ok) options.site.zoomPercent = static_cast<int>(*zoom);
    } else if (name == "--games") {
      const auto games = ParseInt(value, 1, 1000000);
      ok = games.has_value();
      if (ok) options.quitAfterGames = static_cast<int>(*games);
    } else if (name == "--goal") {
      const auto goal = ParseInt(value, 10, 100000);
      ok = goal.has_value();
      if (ok) options.site.goal = static_cast<int>(*goal);
    } else if (name == "--pos") {
      const auto pos = ParsePair(value, -32000, 32000);
      ok = pos.has_value();
      if (ok) options.topLeft = *pos;
    } else {  // --size
      const auto size = ParsePair(value, 1, 8000);
      ok = size.has_value();
      if (ok) {
        options.pageWidth = size->x;
        options.pageHeight = size->y;
      }
    }
    if (!ok) {
      error = "bad value for " + name + ": " + value;
      return false;
    }
  }
  return true;
}

}  // namespace practice
