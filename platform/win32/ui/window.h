#pragma once

#include "platform/win32/windows_api.h"

// The common base of our dialogs and controls: a C++ object bound to one window through a
// subclass (SetWindowSubclass), one virtual HandleMessage and small virtual handlers.
//
// The rule for handlers: a handler that returns nothing is followed by the window's default
// processing (the original window procedure: the dialog manager for a dialog, the control's own
// class for a control). A handler that needs the default first, or its answer, calls Default()
// itself; the default then runs only that once. A handler that returns an answer (OnEraseBkgnd,
// OnSetCursor, ...) replaces the default unless it calls Default() to get its answer.
class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  HWND Handle() const { return hwnd_; }
  // The object bound to hwnd by our subclass, or null.
  static Window* FromHandle(HWND hwnd);

  // Window timers of this window; WM_TIMER reaches OnTimer.
  bool SetTimer(UINT_PTR id, UINT milliseconds);
  void KillTimer(UINT_PTR id);

 protected:
  // Binds this object to hwnd until the window's WM_NCDESTROY or Unbind. False when hwnd is not
  // a window or already bound to another object.
  bool Bind(HWND hwnd);
  void Unbind();

  // Dispatches to the handlers below; overrides handle their own messages and call this one for
  // the rest.
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // The default processing of the message being handled (run at most once per message).
  LRESULT Default();

  virtual void OnTimer(UINT_PTR /*id*/) {}
  virtual void OnPaint() {}
  virtual bool OnEraseBkgnd(HDC /*dc*/) { return Default() != 0; }
  virtual void OnSize(UINT /*type*/, int /*width*/, int /*height*/) {}
  virtual void OnMouseMove(UINT /*flags*/, POINT /*point*/) {}
  virtual void OnLButtonDown(UINT /*flags*/, POINT /*point*/) {}
  virtual void OnLButtonUp(UINT /*flags*/, POINT /*point*/) {}
  virtual void OnRButtonUp(UINT /*flags*/, POINT /*point*/) {}
  virtual bool OnSetCursor(HWND /*under*/, UINT /*hitTest*/, UINT /*mouseMessage*/) {
    return Default() != 0;
  }
  virtual void OnCaptureChanged(HWND /*newCapture*/) {}
  virtual void OnKillFocus(HWND /*newFocus*/) {}

 private:
  struct CurrentMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool defaultDone;
    LRESULT defaultResult;
  };

  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR refData);

  HWND hwnd_ = nullptr;
  CurrentMessage* current_ = nullptr;  // innermost message being handled (they nest)
};
