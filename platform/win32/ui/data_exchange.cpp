/*
 * Implements the per-control exchange. Each function looks its control up through Control, which
 * marks the exchange failed in either direction when the id names no control. It then reads the
 * control into the member or writes the member into the control, as toMembers_ says. Because
 * failed_ only ever turns from false to true, a single Failed() check after DoDataExchange covers
 * every control.
 */
#include "platform/win32/ui/data_exchange.h"

#include <charconv>

#include "platform/win32/ui/control_helpers.h"

HWND DataExchange::Control(int id) {
  HWND control = GetDlgItem(dialog_, id);
  if (control == nullptr) failed_ = true;
  return control;
}

void DataExchange::Check(int id, int& state) {
  HWND control = Control(id);
  if (control == nullptr) return;
  if (toMembers_) {
    // BM_GETCHECK answers 0, 1 or 2, the same numbering the member uses.
    state = static_cast<int>(SendMessageA(control, BM_GETCHECK, 0, 0));
  } else {
    SendMessageA(control, BM_SETCHECK, static_cast<WPARAM>(state), 0);
  }
}

void DataExchange::Text(int id, std::string& text) {
  HWND control = Control(id);
  if (control == nullptr) return;
  if (toMembers_) {
    text = WindowText(control);
  } else {
    SetWindowTextA(control, text.c_str());
  }
}

void DataExchange::Int(int id, int& value) {
  HWND control = Control(id);
  if (control == nullptr) return;
  if (toMembers_) {
    // ParseInt writes only on success, so text like "12a" leaves value as it was.
    if (!ParseInt(WindowText(control), value)) failed_ = true;
  } else {
    SetWindowTextA(control, std::to_string(value).c_str());
  }
}

void DataExchange::SliderPosition(int id, int& position) {
  HWND control = Control(id);
  if (control == nullptr) return;
  if (toMembers_) {
    position = static_cast<int>(SendMessageA(control, TBM_GETPOS, 0, 0));
  } else {
    // The TRUE redraws the trackbar; the control keeps the position inside its own range.
    SendMessageA(control, TBM_SETPOS, TRUE, position);
  }
}

void DataExchange::ComboIndex(int id, int& index) {
  HWND control = Control(id);
  if (control == nullptr) return;
  if (toMembers_) {
    // CB_GETCURSEL answers -1 when nothing is selected.
    index = static_cast<int>(SendMessageA(control, CB_GETCURSEL, 0, 0));
  } else {
    // An index outside the list leaves no item selected.
    SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
}

bool ParseInt(const std::string& text, int& value) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  // A leading '+' is stepped over because std::from_chars takes no plus sign. "+-5" keeps its '+'
  // and so fails; " +42 " becomes "42".
  if (begin + 1 < end && text[begin] == '+' && text[begin + 1] != '-') ++begin;
  // Empty or all-blank text fails here.
  if (begin == end) return false;
  int parsed = 0;
  auto [rest, error] = std::from_chars(text.data() + begin, text.data() + end, parsed);
  // Values past int's range set an error, and trailing text leaves rest short of end.
  if (error != std::errc() || rest != text.data() + end) return false;
  value = parsed;
  return true;
}
