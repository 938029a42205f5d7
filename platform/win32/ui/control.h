#pragma once

#include "platform/win32/ui/window.h"

// What an owner-draw request asks for, decoded from DRAWITEMSTRUCT.
struct OwnerDrawItem {
  HWND control;
  HDC dc;
  RECT rect;
  int controlId;
  UINT action;    // ODA_DRAWENTIRE, ODA_SELECT, ODA_FOCUS
  bool selected;  // the user is pressing the button
  bool focused;
  bool disabled;
};

OwnerDrawItem DecodeOwnerDraw(const DRAWITEMSTRUCT& item);

// A control of a dialog with its own message handling: the control is subclassed while the
// object is attached, so its messages reach this object's handlers first (Window's rule on the
// default processing applies). The dialog routes WM_DRAWITEM of an owner-drawn control to its
// object's DrawItem.
class Control : public Window {
 public:
  // Attaches to the dialog's control id; attaching again to the same control does nothing.
  bool Attach(HWND dialog, int id);
  void Detach() { Unbind(); }
  int Id() const { return Handle() != nullptr ? GetDlgCtrlID(Handle()) : 0; }

  virtual void DrawItem(const OwnerDrawItem& /*item*/) {}

 protected:
  // Runs once the control is subclassed (restyle it here).
  virtual void OnAttached() {}
};
