/*
 * Finds the hand cursor for the picture buttons. A program file's cursor resource is copied out of
 * that file, which is mapped as data only. Failing that, a copy of the system hand is used.
 * LoadButtonHandCursor supplies the Windows folder's help program as the file.
 */
#include "app/win32/hand_cursor.h"

#include <string>

namespace {

constexpr int kHandCursorId = 106;

}  // namespace

HCURSOR LoadCursorFromFileResources(const char* path) {
  // As an image resource file only: the loader maps the resources, never runs DllMain.
  HMODULE file =
      LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!file) return nullptr;
  HCURSOR copy = nullptr;
  if (HCURSOR cursor = LoadCursorA(file, MAKEINTRESOURCEA(kHandCursorId))) {
    // The copy is needed because the loaded cursor belongs to the module that is freed just below.
    copy = reinterpret_cast<HCURSOR>(CopyIcon(reinterpret_cast<HICON>(cursor)));
  }
  FreeLibrary(file);
  return copy;
}

HCURSOR LoadHandCursor(const char* programFile) {
  if (HCURSOR cursor = LoadCursorFromFileResources(programFile)) return cursor;
  HCURSOR system = LoadCursorA(nullptr, MAKEINTRESOURCEA(32649));  // IDC_HAND
  return system ? reinterpret_cast<HCURSOR>(CopyIcon(reinterpret_cast<HICON>(system))) : nullptr;
}

HCURSOR LoadButtonHandCursor() {
  char folder[MAX_PATH + 1] = {};
  UINT length = GetWindowsDirectoryA(folder, MAX_PATH);
  std::string path;
  if (length > 0 && length < MAX_PATH) path = std::string(folder, length) + "\\winhlp32.exe";
  return LoadHandCursor(path.c_str());
}
