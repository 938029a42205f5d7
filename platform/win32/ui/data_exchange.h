#pragma once

#include <string>

#include "platform/win32/windows_api.h"

// Moves values between a dialog's controls and the members that hold them, in the direction
// chosen at construction. A dialog's DoDataExchange calls one function per control; the same
// code serves both directions.
//
// Reading a control that is missing, or an edit whose text is no integer, leaves the member as
// it was and marks the exchange failed.
class DataExchange {
 public:
  DataExchange(HWND dialog, bool toMembers) : dialog_(dialog), toMembers_(toMembers) {}

  bool ToMembers() const { return toMembers_; }
  bool Failed() const { return failed_; }

  void Check(int id, int& state);  // 0 unchecked, 1 checked, 2 indeterminate
  void Text(int id, std::string& text);
  void Int(int id, int& value);  // decimal text of an edit
  void SliderPosition(int id, int& position);
  void ComboIndex(int id, int& index);  // -1: no item selected

 private:
  HWND Control(int id);

  HWND dialog_;
  bool toMembers_;
  bool failed_ = false;
};

// Parses decimal text as an edit holds it: blanks around, an optional sign, digits that fit an
// int. False for anything else.
bool ParseInt(const std::string& text, int& value);
