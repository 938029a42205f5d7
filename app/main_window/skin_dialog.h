#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/main_window/bitmap_btn.h"
#include "app/ports/dialog_window.h"
#include "platform/geometry.h"

// A font as the text slots ask for it.
struct SkinFont {
  std::string face;
  int height = 0;  // negative: character height in pixels
  int weight = 400;
  bool italic = false;
  friend bool operator==(const SkinFont&, const SkinFont&) = default;
};

// One text slot to draw: single line, left and top aligned, clipped to the rectangle.
struct SlotText {
  std::string text;
  Rect rect;
};

// What one paint of the skinned window draws, in order: the skin from sourceRow at the
// client's (0, 0) in the client's size, then the five slots in the font, black on transparent.
struct SkinPaint {
  int skinBitmap = 156;
  int sourceRow = 0;
  int width = 0;
  int height = 0;
  SkinFont font;
  Colour textColour = Rgb(0, 0, 0);
  std::array<SlotText, 5> slots;
};

// The main window's skin: the view offsets, the five text slots and the four picture buttons.
class CSkinDialog {
 public:
  static constexpr unsigned kSlotCount = 5;

  explicit CSkinDialog(DialogWindow& window);
  virtual ~CSkinDialog() = default;
  CSkinDialog(const CSkinDialog&) = delete;
  CSkinDialog& operator=(const CSkinDialog&) = delete;

  virtual bool OnInitDialog();
  // False for a slot above 4, which changes nothing. A redraw of a slot that already shows the
  // text invalidates nothing.
  bool SetText(unsigned slot, const std::string& text, bool redraw);
  virtual void SetAutoPlayButtonState(bool on);
  virtual void SetCollapseButtonState(bool collapsed);

  // Makes the font on the first paint and answers what to draw.
  SkinPaint OnPaint();
  bool OnEraseBkgnd() const { return false; }
  // width, height: the new client size; 0 or less is a minimised window.
  void OnSize(int sizeType, int width, int height);
  void SetTextFont(const std::string& face, int points, bool bold, bool italic);

  // The button bound to a control id, or null.
  CBitmapBtn* ButtonById(int controlId);

  // Bound to controls 1003, 1005, 1004, 1006.
  CBitmapBtn autoPlayButton{1003};
  CBitmapBtn playHintButton{1005};
  CBitmapBtn showHintButton{1004};
  CBitmapBtn collapseButton{1006};
  std::optional<SkinFont> font;
  std::array<std::string, kSlotCount> texts;
  std::array<Rect, kSlotCount> slotRects{};
  Rect clientRect;
  int viewMode = 0;  // 0 full, 1 compact, 2 collapsed
  int skinRow = 0;   // first skin row shown while viewMode is not 0

 protected:
  // Repaints the whole window now, children included.
  void RepaintAll();
  void LoadFaces(CBitmapBtn& button, const ButtonFaces& faces);

  DialogWindow& window_;

 private:
  // A slot whose text changed without being redrawn since.
  std::array<bool, kSlotCount> textUnshown_{};
};

// The four face sets of the buttons.
inline constexpr ButtonFaces kAutoPlayFaces{150, 151, 152, 164};
inline constexpr ButtonFaces kStopFaces{153, 154, 155, 159};
inline constexpr ButtonFaces kPlayHintFaces{144, 145, 146, 162};
inline constexpr ButtonFaces kShowHintFaces{147, 148, 149, 163};
inline constexpr ButtonFaces kCollapseFaces{138, 139, 140, 160};
inline constexpr ButtonFaces kExpandFaces{141, 142, 143, 161};
