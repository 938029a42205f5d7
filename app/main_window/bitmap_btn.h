#pragma once

// The decisions of a picture button: which face to draw and the hover state with the mouse
// capture. The window side feeds it what it sees and carries out the actions it answers.

// Bitmap ids of a button's four faces; 0 is no bitmap.
struct ButtonFaces {
  int normal = 0;
  int hover = 0;
  int pressed = 0;
  int disabled = 0;
  friend bool operator==(const ButtonFaces&, const ButtonFaces&) = default;
};

// Which window lies under the mouse point.
enum class WindowUnder { kNone, kButton, kOther };

// What a mouse move over the button finds.
struct ButtonMouseMove {
  bool leftButtonDown = false;
  bool holdsCapture = false;          // the button has the mouse capture
  bool threadHasActiveWindow = true;  // our program is the active one
  bool hasOwner = true;
  WindowUnder under = WindowUnder::kButton;
};

// What the window side does after a handler; in this order: capture, release, invalidate.
struct ButtonActions {
  bool setCapture = false;
  bool releaseCapture = false;
  bool invalidate = false;  // the button, with erase
  friend bool operator==(const ButtonActions&, const ButtonActions&) = default;
};

class CBitmapBtn {
 public:
  explicit CBitmapBtn(int controlId) : controlId(controlId) {}

  // New faces; the hover face goes and the capture is released (the caller repaints).
  ButtonActions LoadBitmaps(int normalId, int hoverId, int pressedId, int disabledId);
  // The face to draw: pressed, then hover, then disabled, then normal; 0 when none loaded.
  int ChooseFace(bool selected, bool disabled) const;

  ButtonActions OnMouseMove(const ButtonMouseMove& move);
  ButtonActions OnCaptureChanged();
  ButtonActions OnKillFocus();
  // The face covers the whole button: nothing to erase.
  bool OnEraseBkgnd() const { return false; }

  const int controlId;
  int hover = 0;
  ButtonFaces faces;
};
