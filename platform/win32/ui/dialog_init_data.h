#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/windows_api.h"

// A dialog's initialisation data: resource type 240 with the dialog template's id. Nothing in
// the system applies it, so we do: its combo-box items are added to the controls it names when
// the dialog opens.
//
// Layout, little-endian: records of { control id: u16, message: u16, length: u32, data: length
// bytes } until a control id of 0. A combo item is a record whose message is CB_ADDSTRING or
// 0x0403 (the same message in its old numbering) and whose data is the item's text.

constexpr WORD kDialogInitResourceType = 240;

struct ComboInitItem {
  int controlId;
  std::string text;
};

// The combo items of the data, in order. Other records are skipped; a damaged or cut-off record
// ends the list (the items before it stay).
std::vector<ComboInitItem> ParseComboInitItems(const std::uint8_t* data, std::size_t size);

// Adds the combo items of the dialog's initialisation data to its controls; a dialog without the
// data, or an item for a missing control, adds nothing. Answers the number of items added.
int ApplyDialogInitData(HWND dialog, HINSTANCE instance, int templateId);
