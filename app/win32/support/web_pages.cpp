/*
 * Opens the help, forum and feature-request pages through the shell's open verb, and the help call
 * prefers the instructions file beside the executable over the web page.
 */
#include "app/win32/support/web_pages.h"

#include "app/win32/support/support_library.h"
#include "platform/win32/system/rarely_used_dlls.h"

namespace support {

std::string ExecutableFolder() {
  char path[MAX_PATH] = {};
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  // A zero result means failure and MAX_PATH means a cut-off name, so either gives an empty
  // folder.
  if (length == 0 || length >= MAX_PATH) return {};
  std::string folder(path, length);
  std::size_t slash = folder.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

namespace {

void Open(const std::string& target) {
  rarely_used::ShellExecuteA(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOW);
}

}  // namespace

void HelpFile() {
  const std::string local = ExecutableFolder() + kInstructionsFile;
  DWORD attributes = GetFileAttributesA(local.c_str());
  // A directory with that name does not count as the shipped file.
  bool shipped = attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
  Open(shipped ? local : kInstructionsPage);
}

void Forum() {
  Open(kForumPage);
}

void RequestAFeature() {
  Open(kFeatureRequestPage);
}

}  // namespace support
