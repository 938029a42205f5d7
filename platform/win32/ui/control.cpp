#include "platform/win32/ui/control.h"

OwnerDrawItem DecodeOwnerDraw(const DRAWITEMSTRUCT& item) {
  return OwnerDrawItem{item.hwndItem,
                       item.hDC,
                       item.rcItem,
                       static_cast<int>(item.CtlID),
                       item.itemAction,
                       (item.itemState & ODS_SELECTED) != 0,
                       (item.itemState & ODS_FOCUS) != 0,
                       (item.itemState & ODS_DISABLED) != 0};
}

bool Control::Attach(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  if (control == nullptr) return false;
  if (Handle() == control) return true;
  if (!Bind(control)) return false;
  OnAttached();
  return true;
}
