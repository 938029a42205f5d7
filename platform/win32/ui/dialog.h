#pragma once

#include "platform/win32/ui/data_exchange.h"
#include "platform/win32/ui/window.h"

// A dialog from a resource template, run modally. Derive, override the handlers you need and
// DoDataExchange for the values the dialog edits.
//
// Opening runs, in this order: the object is bound to the window (GWLP_USERDATA holds the
// object's pointer from WM_INITDIALOG until WM_NCDESTROY; the font message before it gets the
// dialog manager's default), the template's initialisation data adds its combo-box items, an
// exchange to the controls (UpdateData(false)), then OnInitDialog.
//
// Handlers follow Window's rule: after a handler that returns nothing the dialog manager's
// default processing runs. OnCommand answers whether it handled the command; an unhandled OK or
// Cancel ends the dialog through OnOK or OnCancel. The default of WM_CLOSE sends Cancel, so the
// close box runs OnClose and then ends the dialog through OnCancel. A dialog that must answer a
// message itself, or skip its default, overrides HandleMessage for it.
class Dialog : public Window {
 public:
  explicit Dialog(int templateId) : templateId_(templateId) {}

  int TemplateId() const { return templateId_; }
  // Runs the dialog; the result of EndDialog, or -1 when the template cannot be used.
  INT_PTR DoModal(HWND owner = nullptr, HINSTANCE instance = nullptr);
  void EndDialog(INT_PTR result);

  // Exchanges between the controls and the members through DoDataExchange; toMembers reads the
  // controls. False when a control held text that a member could not take.
  bool UpdateData(bool toMembers);

  // The dialog object of a dialog window (GWLP_USERDATA), or null.
  static Dialog* FromDialogHandle(HWND hwnd);
  HWND Item(int id) const { return GetDlgItem(Handle(), id); }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  // True lets the dialog manager put the focus on the first tab stop.
  virtual bool OnInitDialog() { return true; }
  virtual void DoDataExchange(DataExchange& /*exchange*/) {}
  // True when the command was handled.
  virtual bool OnCommand(int /*id*/, int /*notifyCode*/) { return false; }
  virtual void OnOK();  // exchange in; ends with IDOK when it succeeded
  virtual void OnCancel() { EndDialog(IDCANCEL); }
  virtual void OnClose() {}
  virtual void OnSysCommand(UINT /*command*/, LPARAM /*position*/) {}
  virtual void OnHScroll(int /*code*/, int /*position*/, HWND /*bar*/) {}
  // Owner-drawn items whose control has no Control object of ours.
  virtual void OnDrawItem(int /*id*/, const DRAWITEMSTRUCT& /*item*/) {}
  virtual HCURSOR OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
  // Messages from WM_USER on: true with *result set when handled; otherwise the default runs.
  virtual bool OnUserMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/,
                             LRESULT& /*result*/) {
    return false;
  }

 private:
  static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Open(HWND hwnd);

  int templateId_;
  HINSTANCE instance_ = nullptr;
};
