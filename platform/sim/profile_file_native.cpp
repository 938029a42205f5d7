/*
 * Reads and writes private-profile (INI-style) values in plain text files, following the
 * platform's own parsing rules. Each profile_text routine works on text alone: SplitLines cuts the
 * text into lines, Locate finds the first matching section and key line, and FindKey, CopyValue,
 * ParseInt and WithValue work out a value or the rewritten text from that. NativeProfileFile reads
 * the whole file again on every call, passes it through these routines, and for a write replaces
 * the entire file with the result. Its only state is the executable path.
 */
#include "platform/sim/profile_file_native.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

namespace profile_text {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

// One line of the file: its text and where the next line starts (after "\r\n", "\n" or "\r").
struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t next = 0;
  // A final line with no line break has next equal to end; WithValue depends on this to decide
  // when to add "\r\n".
  bool terminated() const { return next > end; }
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t pos = 0;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;  // a UTF-8 mark is not part of the first line
  while (pos < text.size()) {
    Line line;
    line.begin = pos;
    while (pos < text.size() && text[pos] != '\n' && text[pos] != '\r') ++pos;
    line.end = pos;
    if (pos < text.size())
      pos += (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
    line.next = pos;
    lines.push_back(line);
  }
  return lines;
}

// The name of a section line ("[name]", text after the last bracket ignored), or nullopt.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  // The last bracket closes the name, so "[a]b]" names "a]b", and "[]" gives an empty name.
  const std::size_t close = line.rfind(']');
  if (close == std::string_view::npos || close == 0) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

// A key line: the trimmed name before the first "=" and the trimmed value after it.
struct KeyLine {
  std::string_view name;
  std::optional<std::string_view> value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
  line = Trim(line);
  // Lines starting with ';' are comments. A line with no '=' still counts as a key, with no value.
  if (line.empty() || line.front() == ';') return std::nullopt;
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return KeyLine{line, std::nullopt};
  return KeyLine{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

// Where a section and a key sit in the file (indices into the lines).
struct Place {
  std::optional<std::size_t> section;
  std::size_t lastFilled = 0;  // the section's last non-blank line
  std::optional<std::size_t> key;
};

Place Locate(std::string_view text, const std::vector<Line>& lines, std::string_view section,
             std::string_view key) {
  Place place;
  section = Trim(section);
  key = Trim(key);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view content = text.substr(lines[i].begin, lines[i].end - lines[i].begin);
    if (const auto name = SectionName(content)) {
      // The search stops at the next section header, so a later section with the same name is
      // never searched.
      if (place.section) break;  // only the first section of that name counts
      // lastFilled starts at the header, so a key added to an empty section lands right after the
      // header.
      if (SameName(*name, section)) place.section = place.lastFilled = i;
      continue;
    }
    if (!place.section) continue;
    // Blank lines are not counted here, so a new key goes before any trailing blank lines in the
    // section.
    if (!Trim(content).empty()) place.lastFilled = i;
    // Only the first matching key line is recorded.
    if (const auto entry = ParseKeyLine(content); entry && !place.key && SameName(entry->name, key))
      place.key = i;
  }
  return place;
}

}  // namespace

Lookup FindKey(std::string_view text, std::string_view section, std::string_view key) {
  const std::vector<Line> lines = SplitLines(text);
  const Place place = Locate(text, lines, section, key);
  Lookup result;
  if (!place.key) return result;
  result.found = true;
  const Line& line = lines[*place.key];
  // A key line without '=' sets found but leaves value empty, so callers fall back to their
  // default.
  if (const auto entry = ParseKeyLine(text.substr(line.begin, line.end - line.begin));
      entry && entry->value)
    result.value = std::string(*entry->value);
  return result;
}

std::uint32_t CopyValue(std::string_view source, char* buffer, std::uint32_t size) {
  if (size == 0) return 0;
  // Stops at the first NUL; when there is none, find gives npos and the full length is kept.
  source = source.substr(0, std::min(source.size(), source.find('\0')));
  bool quoted = false;
  if (source.size() >= 2 && (source.front() == '"' || source.front() == '\'') &&
      source.back() == source.front()) {
    quoted = true;
    source.remove_prefix(1);
  }
  // Worked example: "'abc'" with size 10. The opening quote is dropped, leaving "abc'" (4
  // characters), and count is 4. The quote is removed below, giving "abc" with a return of 3.
  std::size_t count = std::min<std::size_t>(source.size(), size - 1);
  std::memcpy(buffer, source.data(), count);
  // The closing quote goes only when the whole value fitted.
  if (quoted && size >= source.size() && count > 0) --count;
  buffer[count] = '\0';
  return static_cast<std::uint32_t>(count);
}

std::optional<std::int32_t> ParseInt(std::string_view value) {
  char text[30];
  // The 30-byte buffer means at most 29 characters are parsed. An empty value gives nullopt.
  const std::uint32_t length = CopyValue(value, text, sizeof text);
  if (length == 0) return std::nullopt;
  std::size_t i = 0;
  while (i < length && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < length && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::uint32_t base = 10;
  // The prefix needs a character after the '0', and only lowercase x, o and b are recognised.
  // "0x1F" gives 31, but "0X1F" parses in base 10 and stops at 'X', giving 0.
  if (i + 1 < length && text[i] == '0') {
    const char prefix = text[i + 1];
    base = prefix == 'x' ? 16 : prefix == 'o' ? 8 : prefix == 'b' ? 2 : 10;
    if (base != 10) i += 2;
  }
  std::uint32_t number = 0;  // wraps around like the platform's parse
  for (; i < length; ++i) {
    const char c = text[i];
    std::uint32_t digit = 99;
    if (c >= '0' && c <= '9') digit = static_cast<std::uint32_t>(c - '0');
    if (c >= 'a' && c <= 'f') digit = static_cast<std::uint32_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') digit = static_cast<std::uint32_t>(c - 'A' + 10);
    // Parsing stops at the first character that is not a digit of the base, so "12ab" gives 12.
    if (digit >= base) break;
    number = number * base + digit;
  }
  // Negation is done by unsigned wrap: "-5" becomes 4294967291, which casts to -5. "4294967296"
  // wraps to 0.
  if (negative) number = 0u - number;
  return static_cast<std::int32_t>(number);
}

std::string WithValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value) {
  const std::vector<Line> lines = SplitLines(text);
  const Place place = Locate(text, lines, section, key);
  std::string out(text);
  if (place.key) {
    const Line& line = lines[*place.key];
    // entry is always present here, because Locate only records key lines that ParseKeyLine
    // accepted.
    const auto entry = ParseKeyLine(text.substr(line.begin, line.end - line.begin));
    // The name keeps its spelling from the file. Any leading blanks and the old value are
    // replaced.
    std::string replaced = std::string(entry->name) + "=" + std::string(value);
    if (!line.terminated()) replaced += "\r\n";
    out.replace(line.begin, line.end - line.begin, replaced);
    return out;
  }
  const std::string entry = std::string(Trim(key)) + "=" + std::string(value) + "\r\n";
  if (place.section) {
    const Line& line = lines[place.lastFilled];
    // When the section's last filled line ends the file without a break, a break goes before the
    // new entry.
    out.insert(line.next, line.terminated() ? entry : "\r\n" + entry);
    return out;
  }
  // Makes sure the new section header starts on its own line.
  if (!out.empty() && out.back() != '\n' && out.back() != '\r') out += "\r\n";
  out += "[" + std::string(Trim(section)) + "]\r\n" + entry;
  return out;
}

}  // namespace profile_text

namespace {

std::string FileSystemPath(const char* path) {
  std::string p = path;
  // Backslash paths become slash paths for the file system calls.
  std::replace(p.begin(), p.end(), '\\', '/');
  return p;
}

// The file's bytes; nullopt when it cannot be opened or a read fails.
std::optional<std::string> ReadWholeFile(const char* path) {
  std::FILE* file = std::fopen(FileSystemPath(path).c_str(), "rb");
  if (!file) return std::nullopt;
  std::string text;
  char chunk[4096];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
  // fread returning 0 can mean end of file or an error; ferror tells the two apart.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return text;
}

// Something is there under the path (or its state cannot be told): a file that then cannot be
// read must not be overwritten.
bool SomethingAt(const char* path) {
  std::error_code error;
  const std::filesystem::file_status status =
      std::filesystem::symlink_status(FileSystemPath(path), error);
  return status.type() != std::filesystem::file_type::not_found;
}

}  // namespace

NativeProfileFile::NativeProfileFile(std::string executablePath)
    : executablePath_(std::move(executablePath)) {
  // Stored with backslashes so ModuleFileName reports it in the platform's form.
  std::replace(executablePath_.begin(), executablePath_.end(), '/', '\\');
}

std::int32_t NativeProfileFile::ReadInt(const char* section, const char* key,
                                        std::int32_t defaultValue, const char* path) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) return defaultValue;
  const profile_text::Lookup found = profile_text::FindKey(*text, section, key);
  // A missing file, key or value gives the default. So does an empty value, since ParseInt then
  // answers nullopt.
  if (!found.value) return defaultValue;
  return profile_text::ParseInt(*found.value).value_or(defaultValue);
}

std::uint32_t NativeProfileFile::ReadString(const char* section, const char* key,
                                            const char* defaultValue, char* buffer,
                                            std::uint32_t size, const char* path) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (text) {
    const profile_text::Lookup found = profile_text::FindKey(*text, section, key);
    // A key present with an empty value ("key=") copies an empty string; the default is not used.
    if (found.value) return profile_text::CopyValue(*found.value, buffer, size);
  }
  // The default loses its trailing blanks, as on the platform.
  std::string_view fallback = defaultValue ? defaultValue : "";
  while (!fallback.empty() && (fallback.back() == ' ' || fallback.back() == '\t'))
    fallback.remove_suffix(1);
  return profile_text::CopyValue(fallback, buffer, size);
}

bool NativeProfileFile::WriteString(const char* section, const char* key, const char* value,
                                    const char* path) {
  // Deleting keys or sections (null arguments) is not something this program does.
  if (!section || !key || !value || !path) return false;
  std::optional<std::string> before = ReadWholeFile(path);
  if (!before) {
    // Rewriting a file we could not read would lose every other line in it.
    if (SomethingAt(path)) return false;
    // A file that does not exist is treated as empty, so the write creates it holding just the new
    // section.
    before.emplace();
  }
  const std::string after = profile_text::WithValue(*before, section, key, value);
  // The whole file is truncated and written again. Success depends on the flush.
  std::ofstream out(FileSystemPath(path), std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(after.data(), static_cast<std::streamsize>(after.size()));
  return static_cast<bool>(out.flush());
}

std::uint32_t NativeProfileFile::ModuleFileName(char* buffer, std::uint32_t size) {
  if (size == 0) return 0;
  const std::size_t length = executablePath_.size();
  // When the path fits, it is copied with its NUL. A 10-character path into a 10-byte buffer takes
  // the branch below: 10 bytes, no NUL, and a return of 10.
  if (length < size) {
    std::memcpy(buffer, executablePath_.c_str(), length + 1);
    return static_cast<std::uint32_t>(length);
  }
  std::memcpy(buffer, executablePath_.data(), size);  // cut, without a NUL
  return size;
}
