/*
 * Reads a dialog's initialisation resource as little-endian records and adds each combo-string
 * record to its control. ParseComboInitItems only walks bytes and needs no window.
 * ApplyDialogInitData finds the resource under the template's id and sends CB_ADDSTRING for each
 * parsed item.
 */
#include "platform/win32/ui/dialog_init_data.h"

#include <cstring>

namespace {

constexpr unsigned kOldComboAddString = 0x0403;

unsigned ReadU16(const std::uint8_t* p) {
  // The low byte comes first: bytes 0x34 0x12 give 0x1234.
  return static_cast<unsigned>(p[0] | (p[1] << 8));
}

std::uint32_t ReadU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

std::vector<ComboInitItem> ParseComboInitItems(const std::uint8_t* data, std::size_t size) {
  std::vector<ComboInitItem> items;
  constexpr std::size_t kHeader = 8;
  std::size_t at = 0;
  // Requiring two bytes keeps the id read in bounds; fewer ends the walk.
  while (data != nullptr && at + 2 <= size) {
    unsigned controlId = ReadU16(data + at);
    if (controlId == 0) break;
    // A nonzero id without a full 8-byte header is a cut-off record.
    if (size - at < kHeader) break;
    unsigned message = ReadU16(data + at + 2);
    std::size_t length = ReadU32(data + at + 4);
    at += kHeader;
    // Comparing with size - at rather than at + length keeps a huge length from wrapping.
    if (length > size - at) break;
    if (message == CB_ADDSTRING || message == kOldComboAddString) {
      const auto* text = reinterpret_cast<const char*>(data + at);
      // The text ends at the first NUL inside the record, or at the record's end when there is
      // none.
      const void* nul = std::memchr(text, '\0', length);
      std::size_t textLength =
          nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - text) : length;
      items.push_back(ComboInitItem{static_cast<int>(controlId), std::string(text, textLength)});
    }
    at += length;
  }
  return items;
}

int ApplyDialogInitData(HWND dialog, HINSTANCE instance, int templateId) {
  HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(templateId),
                              MAKEINTRESOURCEA(kDialogInitResourceType));
  if (found == nullptr) return 0;
  HGLOBAL loaded = LoadResource(instance, found);
  const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (bytes == nullptr) return 0;
  int added = 0;
  for (const ComboInitItem& item : ParseComboInitItems(static_cast<const std::uint8_t*>(bytes),
                                                       SizeofResource(instance, found))) {
    HWND combo = GetDlgItem(dialog, item.controlId);
    if (combo == nullptr) continue;
    LRESULT index =
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.text.c_str()));
    // CB_ADDSTRING answers a negative value on failure, so only items actually added are counted.
    if (index >= 0) ++added;
  }
  return added;
}
