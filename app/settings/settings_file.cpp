/*
 * Maps the sixteen settings values onto keys of the settings file through a short-lived CConfig,
 * and works out file paths against the executable's folder. LoadSettings reads every key with its
 * default and then corrects two values; SaveSettings writes every key back. ResolvePath cuts the
 * base folder and the wanted path into drive, folder, name and extension, checks the part lengths
 * and joins them.
 */
#include "app/settings/settings_file.h"

#include <cstring>

#include "app/settings/config.h"

void LoadSettings(ProfileFile& profile, SettingsValues& values) {
  const CConfig config(profile);
  // Any stored value other than 0 reads as true; the bool default goes in as 1 or 0.
  auto flag = [&](const char* section, const char* key, bool defaultValue) {
    return config.GetInt(section, key, defaultValue ? 1 : 0) != 0;
  };
  values.PlaySpeed = config.GetInt("SPEED", "PlaySpeed:", 1);
  values.AlwaysHint = flag("GENERAL", "AlwaysHint:", true);
  values.MinimizeToTray = flag("GENERAL", "MinimizeToTray:", false);
  values.AlwaysOnTop = flag("GENERAL", "AlwaysOnTop:", true);
  values.Collapse = flag("DECK", "Collapse:", true);
  values.InPlace = flag("DECK", "InPlace:", false);
  values.RemoveHand = flag("DECK", "RemoveHand:", false);
  values.AlwaysPlayAgain = flag("AUTO-PLAY", "AlwaysPlayAgain:", true);
  values.PlayTime = config.GetInt("AUTO-PLAY", "PlayTime:", 6);
  values.Robot = flag("MULTIPLAYER", "Robot:", true);
  values.Tram = flag("MULTIPLAYER", "Tram:", true);
  values.Cancel = flag("MULTIPLAYER", "Cancel:", false);
  values.PlaySoundOnStart2 = flag("SOUND", "PlaySoundOnStart2:", false);
  values.SoundFile = config.GetString("SOUND", "SoundFile:", "Norlith.wav");
  values.always_nil = flag("GAME", "always_nil", false);
  values.always_blind_nil = flag("GAME", "always_blind_nil", false);

  // The default, not the nearer bound.
  if (values.PlaySpeed < 1 || values.PlaySpeed > 10) values.PlaySpeed = 1;
  // A play-time limit only makes sense while games keep being started.
  if (values.PlayTime < 6) values.AlwaysPlayAgain = true;
}

void SaveSettings(ProfileFile& profile, const SettingsValues& values) {
  const CConfig config(profile);
  auto flag = [&](const char* section, const char* key, bool value) {
    config.WriteInt(section, key, value ? 1 : 0);
  };
  config.WriteInt("SPEED", "PlaySpeed:", values.PlaySpeed);
  flag("GENERAL", "AlwaysHint:", values.AlwaysHint);
  flag("GENERAL", "MinimizeToTray:", values.MinimizeToTray);
  flag("GENERAL", "AlwaysOnTop:", values.AlwaysOnTop);
  flag("DECK", "Collapse:", values.Collapse);
  flag("DECK", "InPlace:", values.InPlace);
  flag("DECK", "RemoveHand:", values.RemoveHand);
  flag("AUTO-PLAY", "AlwaysPlayAgain:", values.AlwaysPlayAgain);
  config.WriteInt("AUTO-PLAY", "PlayTime:", values.PlayTime);
  flag("SOUND", "PlaySoundOnStart2:", values.PlaySoundOnStart2);
  config.WriteString("SOUND", "SoundFile:", values.SoundFile.c_str());
  flag("GAME", "always_nil", values.always_nil);
  flag("GAME", "always_blind_nil", values.always_blind_nil);
  flag("MULTIPLAYER", "Robot:", values.Robot);
  flag("MULTIPLAYER", "Tram:", values.Tram);
  flag("MULTIPLAYER", "Cancel:", values.Cancel);
}

// The path is cut at its last backslash, which is dropped: C:\Games\Corvane\x.exe gives
// C:\Games\Corvane.
std::string GetModuleFolder(ProfileFile& profile) {
  char module[260] = {};
  const std::uint32_t length = profile.ModuleFileName(module, sizeof module);
  if (length == 0 || length >= sizeof module) return std::string();
  const char* lastBackslash = std::strrchr(module, '\\');
  if (!lastBackslash) return std::string();
  return std::string(module, static_cast<std::size_t>(lastBackslash - module));
}

namespace {

constexpr std::size_t kPartLimit = 255;

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

// A path cut into its four parts; the folder keeps its final separator, the extension its dot.
struct PathParts {
  std::string drive;
  std::string folder;
  std::string name;
  std::string extension;
  bool fits() const {
    return folder.size() <= kPartLimit && name.size() <= kPartLimit &&
           extension.size() <= kPartLimit;
  }
};

// A drive is taken only as a letter-and-colon prefix. The folder runs to the last slash or
// backslash, and the extension starts at the last dot of the file part, so a dot in a folder never
// counts: sounds\a.b.wav gives folder sounds\, name a.b and extension .wav. A file with no dot is
// all name.
PathParts Split(const std::string& path) {
  PathParts parts;
  std::size_t start = 0;
  if (path.size() >= 2 && path[1] == ':') {
    parts.drive = path.substr(0, 2);
    start = 2;
  }
  std::size_t fileStart = start;
  for (std::size_t i = start; i < path.size(); ++i)
    if (IsSeparator(path[i])) fileStart = i + 1;
  parts.folder = path.substr(start, fileStart - start);
  const std::string file = path.substr(fileStart);
  const std::size_t dot = file.rfind('.');
  parts.name = file.substr(0, dot);
  if (dot != std::string::npos) parts.extension = file.substr(dot);
  return parts;
}

// An empty folder adds nothing; otherwise the result ends in a backslash, so the next part joins
// onto it.
void AppendFolder(std::string& out, const std::string& folder) {
  if (folder.empty()) return;
  out += folder;
  if (!IsSeparator(folder.back())) out += '\\';
}

}  // namespace

std::string ResolvePath(std::string baseFolder, const char* path) {
  for (char& c : baseFolder)
    if (c == '/') c = '\\';
  // The trailing backslash makes the whole base a folder, so Split leaves its name and extension
  // empty.
  baseFolder += '\\';
  std::string single;
  for (char c : baseFolder)
    if (!(c == '\\' && !single.empty() && single.back() == '\\')) single += c;

  // A null path acts as empty, which resolves to the base folder itself with its final backslash.
  const std::string relative = path ? path : "";
  const PathParts parts = Split(relative);
  // A path naming a drive, such as D:x.wav, comes back as given, without the length check.
  if (!parts.drive.empty()) return relative;
  const PathParts base = Split(single);
  if (!parts.fits() || !base.fits()) return std::string();

  std::string out = base.drive;
  AppendFolder(out, base.folder);
  AppendFolder(out, parts.folder);
  return out + parts.name + parts.extension;
}
