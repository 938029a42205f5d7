/*
 * Writes and reads the session record's text lines. FormatRecordLine joins ms, kind and key=value
 * words, turning any whitespace into '_' so that each word survives the round trip.
 * ParseRecordLine splits the words back apart with NextWord, and ParseRecord applies it to each
 * complete line while counting the lines it rejects.
 */
#include "practice/game_record.h"

#include <charconv>

namespace practice {

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string Clean(std::string text) {
  for (char& c : text) {
    if (IsSpace(c)) c = '_';
  }
  return text;
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // The whole text must be a number that fits, so "12x" gives nothing, as does a value too large
  // for Number.
  if (error != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// Splits off the next word; empty when none is left.
std::string_view NextWord(std::string_view& rest) {
  // Skips leading whitespace, takes the run of characters up to the next whitespace, and drops
  // everything up to that point from rest. Example: "  12 deal" yields "12" and leaves " deal".
  std::size_t start = 0;
  while (start < rest.size() && IsSpace(rest[start])) ++start;
  std::size_t end = start;
  while (end < rest.size() && !IsSpace(rest[end])) ++end;
  const std::string_view word = rest.substr(start, end - start);
  rest.remove_prefix(end);
  return word;
}

}  // namespace

RecordEntry& RecordEntry::Add(std::string key, std::string value) {
  fields.emplace_back(std::move(key), std::move(value));
  return *this;
}

RecordEntry& RecordEntry::Add(std::string key, int value) {
  return Add(std::move(key), std::to_string(value));
}

// When a key repeats, the first occurrence wins.
std::optional<std::string_view> RecordEntry::Text(std::string_view key) const {
  for (const auto& [k, v] : fields) {
    if (k == key) return std::string_view(v);
  }
  return std::nullopt;
}

// A present key whose value is not a whole number gives nothing, just like a missing key.
std::optional<int> RecordEntry::Int(std::string_view key) const {
  const std::optional<std::string_view> text = Text(key);
  if (!text) return std::nullopt;
  return ParseNumber<int>(*text);
}

std::string FormatRecordLine(const RecordEntry& entry) {
  std::string line = std::to_string(entry.ms) + ' ' + Clean(entry.kind);
  for (const auto& [key, value] : entry.fields) {
    line += ' ' + Clean(key) + '=' + Clean(value);
  }
  return line;
}

std::optional<RecordEntry> ParseRecordLine(std::string_view line) {
  RecordEntry entry;
  const std::optional<std::uint32_t> ms = ParseNumber<std::uint32_t>(NextWord(line));
  if (!ms) return std::nullopt;
  entry.ms = *ms;
  entry.kind = std::string(NextWord(line));
  // A kind that contains '=' is rejected, so a line without a kind cannot pass its first field off
  // as one.
  if (entry.kind.empty() || entry.kind.find('=') != std::string::npos) return std::nullopt;
  for (std::string_view word = NextWord(line); !word.empty(); word = NextWord(line)) {
    const std::size_t eq = word.find('=');
    // The split is at the first '=', so any later '=' stays in the value. An empty value such as
    // "seat=" is accepted, but an empty key is not.
    if (eq == 0 || eq == std::string_view::npos) return std::nullopt;
    entry.Add(std::string(word.substr(0, eq)), std::string(word.substr(eq + 1)));
  }
  return entry;
}

ParsedRecord ParseRecord(std::string_view text) {
  ParsedRecord parsed;
  // Only text up to the last '\n' is read, so a trailing partial line is never parsed. Lines
  // holding only spaces, tabs or '\r' are skipped and not counted as bad. A '\r' at the end of a
  // real line is whitespace to NextWord, so CRLF lines parse.
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    if (std::optional<RecordEntry> entry = ParseRecordLine(line)) {
      parsed.entries.push_back(std::move(*entry));
    } else {
      ++parsed.badLines;
    }
  }
  return parsed;
}

}  // namespace practice
