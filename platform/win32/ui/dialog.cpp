/*
 * Runs a modal dialog from a resource template on top of Window's subclass. DialogProc only
 * catches WM_INITDIALOG, whose lParam carries the pointer passed to DialogBoxParamA. Open then
 * binds the object, fills the combo items, pushes the members into the controls and calls
 * OnInitDialog. Later messages go through the subclass to HandleMessage, which maps them onto the
 * virtual handlers and lets Default run the dialog manager's processing.
 */
#include "platform/win32/ui/dialog.h"

#include "platform/win32/ui/control.h"
#include "platform/win32/ui/dialog_init_data.h"

INT_PTR Dialog::DoModal(HWND owner, HINSTANCE instance) {
  // A null instance means the executable's own module holds the template.
  instance_ = instance != nullptr ? instance : GetModuleHandleA(nullptr);
  // Templates may hold common controls (trackbars); registering their classes again is harmless.
  INITCOMMONCONTROLSEX classes{};
  classes.dwSize = sizeof(classes);
  classes.dwICC = ICC_STANDARD_CLASSES | ICC_BAR_CLASSES;
  InitCommonControlsEx(&classes);
  return DialogBoxParamA(instance_, MAKEINTRESOURCEA(templateId_), owner, &Dialog::DialogProc,
                         reinterpret_cast<LPARAM>(this));
}

void Dialog::EndDialog(INT_PTR result) {
  // Before opening or after destruction there is no handle, and then nothing happens.
  if (Handle() != nullptr) ::EndDialog(Handle(), result);
}

bool Dialog::UpdateData(bool toMembers) {
  // Without a window there are no controls, so the exchange counts as failed.
  if (Handle() == nullptr) return false;
  DataExchange exchange(Handle(), toMembers);
  DoDataExchange(exchange);
  return !exchange.Failed();
}

Dialog* Dialog::FromDialogHandle(HWND hwnd) {
  if (hwnd == nullptr) return nullptr;
  auto* dialog = reinterpret_cast<Dialog*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  // Only a pointer that our own binding confirms: the user data may be someone else's.
  return dialog != nullptr && Window::FromHandle(hwnd) == dialog ? dialog : nullptr;
}

void Dialog::OnOK() {
  // A failed read keeps the dialog open with the user's text in place.
  if (UpdateData(true)) EndDialog(IDOK);
}

// The dialog procedure only opens the dialog; everything after WM_INITDIALOG passes through our
// subclass first, and reaches this procedure again (answering "not handled") as the default.
INT_PTR CALLBACK Dialog::DialogProc(HWND hwnd, UINT message, WPARAM /*wParam*/, LPARAM lParam) {
  if (message != WM_INITDIALOG) return FALSE;
  auto* self = reinterpret_cast<Dialog*>(lParam);
  return self != nullptr ? self->Open(hwnd) : FALSE;
}

INT_PTR Dialog::Open(HWND hwnd) {
  // When binding fails the dialog ends at once, and DialogBoxParamA then returns -1.
  if (!Bind(hwnd)) {
    ::EndDialog(hwnd, -1);
    return FALSE;
  }
  // This is set after Bind, so FromDialogHandle's check against Window::FromHandle can succeed.
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  ApplyDialogInitData(hwnd, instance_, templateId_);
  UpdateData(false);
  return OnInitDialog() ? TRUE : FALSE;
}

LRESULT Dialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      int id = LOWORD(wParam);
      // Default runs for every command, whether or not OnCommand handled it.
      if (!OnCommand(id, HIWORD(wParam))) {
        if (id == IDOK) OnOK();
        if (id == IDCANCEL) OnCancel();
      }
      return Default();
    }
    case WM_CLOSE:
      OnClose();
      return Default();
    case WM_SYSCOMMAND:
      OnSysCommand(static_cast<UINT>(wParam), lParam);
      return Default();
    case WM_HSCROLL:
      // The cast keeps the high word as a signed 16-bit position.
      OnHScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), reinterpret_cast<HWND>(lParam));
      return Default();
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // Menu items have no control window. Only controls bound to a Control object draw
      // themselves; the rest go to OnDrawItem.
      auto* control = item.CtlType != ODT_MENU
                          ? dynamic_cast<Control*>(Window::FromHandle(item.hwndItem))
                          : nullptr;
      if (control != nullptr) {
        control->DrawItem(DecodeOwnerDraw(item));
      } else {
        OnDrawItem(static_cast<int>(wParam), item);
      }
      // The default is not run here; TRUE reports the item as drawn.
      return TRUE;
    }
    case WM_QUERYDRAGICON:
      return reinterpret_cast<LRESULT>(OnQueryDragIcon());
    case WM_NCDESTROY:
      // Clearing the user data here makes FromDialogHandle answer null from now on. Window's
      // SubclassProc unbinds the object after this message.
      SetWindowLongPtrA(Handle(), GWLP_USERDATA, 0);
      return Default();
    default:
      break;
  }
  // Messages in this band go to OnUserMessage and never to Window's dispatch.
  if (message >= WM_USER && message < 0xC000) {
    LRESULT result = 0;
    if (OnUserMessage(message, wParam, lParam, result)) return result;
    return Default();
  }
  return Window::HandleMessage(message, wParam, lParam);
}
