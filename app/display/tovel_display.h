#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/settings_values.h"
#include "platform/drawing_surface.h"
#include "platform/image.h"
#include "platform/resources.h"
#include "screen/display_pictures.h"

// The main window's card-table picture: the unplayed deck with the user's colour tags, the last
// trick, the tricks per seat, the known voids, the own hand, the deal's trick history, the Reset
// picture, the table button that shows and the blinking hint marker. It reads the game state
// and the settings; the window it lives in forwards its paints here and repaints it when asked.
class TovelDisplay {
 public:
  static constexpr int kPositionCount = 69;
  static constexpr int kNoPicture = DisplayPictures::kSlotCount;  // 68
  static constexpr int kSkinId = 156;
  // The display's top-left corner on the main window's skin.
  static constexpr Point kSkinOrigin = {8, 11};
  // Display pictures loaded from resources: slot i from kPictureIds[i].
  static constexpr int kLoadedSlots = 58;
  static const std::array<int, kLoadedSlots> kPictureIds;

  // Loads the skin and slots 0 to 57 of pictures; slots 58 and above are the screen side's.
  TovelDisplay(Resources& resources, DisplayPictures& pictures, const GameState& state,
               const SettingsValues& settings);

  // Every string handed in is a whole status (43 characters); repaints.
  void SetStatus(const std::string& newStatus);
  // Points the marker at the first region of the engine's answer (none for an empty list or a
  // negative index); repaints.
  void SetHint(const std::vector<int>& regions);

  // The picture slot of a rank or suit character (suit decides black or red), or kNoPicture.
  static int GlyphIndex(char c, char suit);

  // Composes the whole picture onto the surface, whose (0, 0) is the display's top-left.
  void OnPaint(DrawingSurface& surface);
  // The picture covers the whole control, so the background is never erased.
  bool OnEraseBkgnd() const { return false; }

  void InitLayout();

  // Asked for by SetStatus and SetHint: the host repaints the whole control (erase requested).
  std::function<void()> invalidate;
  // Asked for instead, by hosts that keep the last picture, when a paint now would change at
  // most the marker (the monitor hands in an unchanged table ten times a second): the host then
  // shows only MarkerChange anew, or paints nothing through PaintUnchanged.
  std::function<void()> invalidateMarker;
  // Whether a paint now would compose the last paint's picture, apart from the marker.
  bool BaseUnchanged() const;
  // Whether a paint now would compose exactly the last paint's picture.
  bool PictureUnchanged() const;
  // Where a paint now would differ from the last one when the rest is unchanged: the marker's
  // picture where the last paint drew it and where the next one draws it (right and bottom
  // exclusive; empty when neither draws it).
  Rect MarkerChange() const;
  // A paint of an unchanged picture: nothing is drawn, but the marker's blinking moves on as
  // in every paint.
  void PaintUnchanged();

  std::string status;
  Image skin;
  Point hintMarker = {-1, -1};
  std::array<Point, kPositionCount> positions{};

  // The marker's blinking: paints since the last SetHint, whether this paint skips the marker,
  // and where the previous SetHint put it.
  int paintCount = 0;
  bool blinkPhase = false;
  Point lastHintPos = {-1, -1};

 private:
  void DrawPicture(DrawingSurface& surface, int slot, Point at) const;
  void DrawCard(DrawingSurface& surface, const CCard& card, Point glyph, int face,
                bool frame) const;
  void DrawTableButtons(DrawingSurface& surface) const;
  void DrawCards(DrawingSurface& surface) const;
  void DrawVoids(DrawingSurface& surface) const;
  void DrawNumbers(DrawingSurface& surface) const;
  void DrawMarker(DrawingSurface& surface);
  bool StatusShows(int position) const;
  void Invalidate();
  void StepMarker();
  // Everything a paint composes from, as it stands now, but the marker.
  std::string BaseInputs() const;
  // Where a paint now draws the marker's picture, if it does.
  std::optional<Point> MarkerDrawPoint() const;

  DisplayPictures& pictures_;
  const GameState& state_;
  const SettingsValues& settings_;
  bool painted_ = false;
  std::string paintedBase_;
  std::optional<Point> paintedMarkerAt_;
  std::array<Image, DisplayPictures::kSlotCount - kLoadedSlots> paintedCaptures_;
};
