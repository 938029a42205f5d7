/*
 * Composes the card-table picture from the game state, the settings and the picture slots, and
 * remembers what each paint used, so a host that keeps its picture can skip or narrow repaints.
 * The constructor loads the skin and slots 0 to 57 and lays out the positions. SetStatus and
 * SetHint change the inputs and call Invalidate, which asks for a marker-only repaint when
 * BaseUnchanged holds and a whole one otherwise. OnPaint records its inputs, then draws in layers.
 * The marker's blink advances through StepMarker in each paint, or in PaintUnchanged when nothing
 * new is composed.
 */
#include "app/display/tovel_display.h"

#include <algorithm>
#include <string_view>

#include "screen/deck_cells.h"

namespace {

// Picture slots the paint uses.
constexpr int kMarkerSlot = 0;
// Suit glyphs take slots 1 to 4 and black ranks take 5 to 17, in the order of kRanks.
constexpr int kClubSlot = 1;
constexpr int kSpadeSlot = 2;
constexpr int kDiamondSlot = 3;
constexpr int kHeartSlot = 4;
constexpr int kBlackRankSlot = 5;
// Red ranks follow the black ones: the red queen is 5 + 2 + 13 = 20.
constexpr int kRedRankOffset = 13;
// Card faces and the orange frame take slots 31 to 36, right after the red deuce at 30.
constexpr int kPlainFace = 31;
constexpr int kOrangeFace = 32;
constexpr int kOrangeFrame = 33;
constexpr int kBlueFace = 34;
constexpr int kGreenFace = 35;
constexpr int kGreyFace = 36;
// These button slots are the six that DrawTableButtons draws from the buttons group, which starts
// at 42.
constexpr int kPassSlot = 42;
constexpr int kStartSlot = 44;
constexpr int kStartGameSlot = 48;
constexpr int kBidSlot = 52;
constexpr int kGoldOkSlot = 53;
constexpr int kPlaySlot = 54;
// The red suits have void icons of their own, while club and spade voids reuse the suit glyphs in
// slots 1 and 2.
constexpr int kHeartVoidSlot = 55;
constexpr int kDiamondVoidSlot = 56;
constexpr int kResetSlot = 57;

// The top-left of the Reset picture on the display.
constexpr Point kResetAt = {156, 124};
// Last trick and history cells are laid out one trick-box height below where they show.
constexpr int kTrickRowShift = 55;
// History cells form a grid four tricks wide, with trick t placed t % 4 columns right and t / 4
// rows down. Trick 5, for example, shifts by (53, 55 - 55) = (53, 0) from its seat offsets.
constexpr int kHistoryColumnStep = 53;
constexpr int kHistoryRowStep = 55;

// A rank's index here is its offset from kBlackRankSlot: 'T' at index 4 gives slot 9, or 22 when
// red.
constexpr std::string_view kRanks = "AKQJT98765432";

Point Plus(Point a, Point b) {
  return Point{a.x + b.x, a.y + b.y};
}

// A card's background slot, and whether the orange frame goes on top of it.
struct Face {
  int slot;
  bool frame;  // the orange frame goes over a tagged face that is also highlighted
};

// Tags rank blue over green over grey. A tagged card shows its highlight with the frame, because
// the tag colour already takes its face; an untagged card turns orange instead.
Face TrickFace(const CCard& card) {
  if (card.tag3) return {kBlueFace, card.highlight != 0};
  if (card.tag2) return {kGreenFace, card.highlight != 0};
  if (card.tag1) return {kGreyFace, card.highlight != 0};
  return {card.highlight ? kOrangeFace : kPlainFace, false};
}

// Own-hand faces: highlight wins over received, and the tags play no part.
int HandFace(const CCard& card) {
  if (card.highlight) return kOrangeFace;
  return card.received ? kBlueFace : kPlainFace;
}

// Deck faces: highlight and tag2 both give green, ahead of grey for tag1 and blue for tag3.
int DeckFace(const CCard& card) {
  if (card.highlight || card.tag2) return kGreenFace;
  if (card.tag1) return kGreyFace;
  return card.tag3 ? kBlueFace : kPlainFace;
}

}  // namespace

// Resource ids for slots 0 to 57, in slot order. The groups follow the slot constants above, so
// inserting an id shifts every later slot.
const std::array<int, TovelDisplay::kLoadedSlots> TovelDisplay::kPictureIds = {
    158, 197, 196, 198, 199,                                          // marker, suits
    179, 184, 186, 183, 189, 178, 180, 187, 188, 181, 182, 190, 185,  // black A..2
    208, 213, 218, 212, 215, 207, 209, 219, 214, 210, 211, 216, 217,  // red A..2
    191, 201, 280, 244, 278, 275,                                     // faces and frame
    200, 205, 202, 203, 204,                                          // panels
    221, 246, 224, 228, 230, 251, 232, 249, 250, 260, 268, 267, 269,  // buttons
    272, 273, 276,                                                    // red voids, Reset
};

// Keeps references to the pictures, the state and the settings, so all three must outlive the
// display. The screen side fills slots 58 and above, and BaseUnchanged compares those against
// copies.
TovelDisplay::TovelDisplay(Resources& resources, DisplayPictures& pictures, const GameState& state,
                           const SettingsValues& settings)
    : pictures_(pictures), state_(state), settings_(settings) {
  skin = resources.LoadBitmap(kSkinId);
  for (int slot = 0; slot < kLoadedSlots; ++slot) {
    pictures_[slot] = resources.LoadBitmap(kPictureIds[static_cast<std::size_t>(slot)]);
  }
  // Positions are laid out last. BaseInputs includes them, so any later change to positions forces
  // a whole repaint.
  InitLayout();
}

// Fills positions by region index; the status characters, the hint regions and the draw steps all
// use the same indices. Hand card i sits at x = 2 + 11 i on row 142, so card 12 is at x = 134, and
// MarkerDrawPoint tells hand cards apart by that row. Void icon k belongs to seat k / 4 and suit k
// % 4, at x = 2 + 52 (k / 4) + 10 (k % 4); k = 5 gives x = 64.
void TovelDisplay::InitLayout() {
  auto set = [this](int index, Point p) { positions[static_cast<std::size_t>(index)] = p; };
  for (int i = 0; i < kHandSize; ++i) set(i, Point{2 + 11 * i, 142});
  for (int i : {13, 14, 16, 18, 19, 20, 21, 22, 24, 25, 26, 27, 28, 41}) set(i, Point{160, 140});
  for (int i : {15, 17}) set(i, Point{155, 125});
  for (int i = 30; i <= 39; ++i) set(i, Point{155, 125});
  set(23, Point{155, 140});
  set(29, Point{156, 141});
  set(40, Point{148, 140});
  set(42, Point{140, 140});
  // Seat offsets inside a trick-history cell, then the last trick: left, top, right, bottom.
  const Point history[4] = {{4, 245}, {19, 232}, {34, 245}, {19, 258}};
  // These are glyph points before the shift. DrawCards moves the last trick and the history up by
  // kTrickRowShift, so the left seat's last-trick card draws at (162, 20).
  const Point lastTrick[4] = {{162, 75}, {177, 62}, {192, 75}, {177, 88}};
  // Top-left corners of the 20 by 20 boxes in which DrawNumbers centres each seat's trick count.
  const Point counts[4] = {{154, 80}, {172, 61}, {190, 80}, {172, 99}};
  for (int s = 0; s < 4; ++s) {
    set(43 + s, history[s]);
    set(47 + s, lastTrick[s]);
    set(65 + s, counts[s]);
  }
  // Void icons: seats 0 to 2, each spades, hearts, diamonds, clubs.
  for (int k = 0; k < 12; ++k) set(51 + k, Point{2 + 52 * (k / 4) + 10 * (k % 4), 120});
  set(63, deck_cells::kOrigin);
}

// Assigns before Invalidate so that BaseUnchanged compares the new status; repeating the same
// status gets only a marker repaint.
void TovelDisplay::SetStatus(const std::string& newStatus) {
  status = newStatus;
  Invalidate();
}

// Every call clears the marker and restarts its paint count. Only the first region is used, and an
// empty list or a first region outside 0 to 68 leaves no marker.
void TovelDisplay::SetHint(const std::vector<int>& regions) {
  hintMarker = Point{-1, -1};
  paintCount = 0;
  if (!regions.empty() && regions.front() >= 0 && regions.front() < kPositionCount) {
    hintMarker = positions[static_cast<std::size_t>(regions.front())];
  }
  // A marker at a new place shows in the very next paint.
  if (hintMarker.x != lastHintPos.x && hintMarker.y != lastHintPos.y) blinkPhase = false;
  // Kept for the next SetHint's comparison, which decides whether the blink restarts.
  lastHintPos = hintMarker;
  Invalidate();
}

// Rank characters are tried first, and they share no letter with 'C', 'S', 'D' or 'H', so the suit
// letters always reach the switch. Only a rank depends on the suit argument: GlyphIndex('Q', 'H')
// is 5 + 2 + 13 = 20. Any other character gives kNoPicture, which DrawPicture rejects as out of
// range.
int TovelDisplay::GlyphIndex(char c, char suit) {
  const bool red = suit == 'H' || suit == 'D';
  const std::size_t rank = kRanks.find(c);
  if (rank != std::string_view::npos) {
    return kBlackRankSlot + static_cast<int>(rank) + (red ? kRedRankOffset : 0);
  }
  switch (c) {
    case 'C':
      return kClubSlot;
    case 'S':
      return kSpadeSlot;
    case 'D':
      return kDiamondSlot;
    case 'H':
      return kHeartSlot;
    default:
      return kNoPicture;
  }
}

// Builds one string from every input of a composition except the marker, so comparing it with the
// copy OnPaint kept tells whether the picture would change. Status comes first, closed by '|', and
// each card adds ten characters. Each number ends in a comma, so 1 then 23 reads "1,23," and
// cannot equal 12 then 3.
std::string TovelDisplay::BaseInputs() const {
  std::string inputs = status;
  auto add = [&inputs](int n) { inputs += std::to_string(n) + ','; };
  auto addCards = [&inputs](const auto& cards) {
    for (const CCard& c : cards) {
      inputs += {c.rank,
                 c.suit,
                 static_cast<char>(c.highlight),
                 static_cast<char>(c.received),
                 static_cast<char>(c.tag1),
                 static_cast<char>(c.spare),
                 static_cast<char>(c.tag3),
                 static_cast<char>(c.tag2),
                 static_cast<char>(c.playable),
                 static_cast<char>(c.seen)};
    }
  };
  inputs += '|';
  addCards(state_.lastTrickShown);
  for (const auto& seat : state_.playedCards) addCards(seat);
  addCards(state_.handCards);
  addCards(state_.deckCards);
  // Void letters go in raw, just as DrawVoids reads them.
  for (const auto& seat : state_.voidSuits) inputs.append(seat.data(), seat.size());
  for (int n : state_.tricksWon) add(n);
  add(state_.targetBid);
  // Robot decides the Start Game button and Collapse decides the deck columns, so both belong to
  // the picture's inputs.
  add(settings_.Robot ? 1 : 0);
  add(settings_.Collapse ? 1 : 0);
  for (const Point& p : positions) {
    add(p.x);
    add(p.y);
  }
  // The skin's size enters too, since the background is copied from it.
  add(skin.Width());
  add(skin.Height());
  return inputs;
}

// Returns nothing for an empty status, a cleared marker or the skipping half of the blink. Every
// marker sits 12 above its point, and hand cards also move 7 left. Hand card 3 at (35, 142) gives
// (28, 130), while a button at (160, 140) gives (160, 128).
std::optional<Point> TovelDisplay::MarkerDrawPoint() const {
  // The marker shows in paints of a status that begin with blinkPhase clear. The triangle
  // stands above what it points at; a hand card's glyph point is its left edge plus 2, so the
  // marker centres on the card's visible strip.
  if (status.empty() || hintMarker.x < 0 || hintMarker.y < 0 || blinkPhase) return std::nullopt;
  const bool handCard = hintMarker.y == positions[0].y;
  return Point{handCard ? hintMarker.x - 7 : hintMarker.x, hintMarker.y - 12};
}

// False before the first paint. Otherwise compares the input string, then each screen-side slot
// from 58 up against the copy OnPaint took.
bool TovelDisplay::BaseUnchanged() const {
  if (!painted_ || BaseInputs() != paintedBase_) return false;
  for (int slot = kLoadedSlots; slot < DisplayPictures::kSlotCount; ++slot) {
    if (!(pictures_[slot] == paintedCaptures_[static_cast<std::size_t>(slot - kLoadedSlots)]))
      return false;
  }
  return true;
}

// The marker part compares presence and point, so two absent markers count as the same.
bool TovelDisplay::PictureUnchanged() const {
  const std::optional<Point> next = MarkerDrawPoint();
  const bool sameMarker =
      next.has_value() == paintedMarkerAt_.has_value() &&
      (!next || (next->x == paintedMarkerAt_->x && next->y == paintedMarkerAt_->y));
  return sameMarker && BaseUnchanged();
}

// Unions the marker's box at the last paint's point with its box at the next paint's point, both
// sized by the current marker picture. The any flag keeps the empty start box out of the union,
// which would otherwise stretch it to (0, 0). With only the old point (28, 130), the result is
// that box alone; with neither point it stays {0, 0, 0, 0}.
Rect TovelDisplay::MarkerChange() const {
  const Image& marker = pictures_[kMarkerSlot];
  Rect box{0, 0, 0, 0};
  bool any = false;
  for (const std::optional<Point>& at : {paintedMarkerAt_, MarkerDrawPoint()}) {
    if (!at) continue;
    const Rect r{at->x, at->y, at->x + marker.Width(), at->y + marker.Height()};
    box = any ? Rect{std::min(box.left, r.left), std::min(box.top, r.top),
                     std::max(box.right, r.right), std::max(box.bottom, r.bottom)}
              : r;
    any = true;
  }
  return box;
}

// Steps the blink only for a non-empty status, to match OnPaint, which returns before DrawMarker
// when the status is empty. The recorded paint stays as it is, since the kept picture is still the
// one on show.
void TovelDisplay::PaintUnchanged() {
  if (!status.empty()) StepMarker();
}

// Records the inputs and the marker point before drawing, because DrawMarker's StepMarker changes
// them afterwards; the record must describe what this paint drew.
void TovelDisplay::OnPaint(DrawingSurface& surface) {
  painted_ = true;
  paintedBase_ = BaseInputs();
  paintedMarkerAt_ = MarkerDrawPoint();
  for (int slot = kLoadedSlots; slot < DisplayPictures::kSlotCount; ++slot)
    paintedCaptures_[static_cast<std::size_t>(slot - kLoadedSlots)] = pictures_[slot];
  // The display continues the window's skin, so its own background is the skin under it.
  surface.CopyPicture(skin, kSkinOrigin.x, kSkinOrigin.y, surface.Width(), surface.Height(), 0, 0);
  // An empty status shows the skin alone, and the marker does not step.
  if (status.empty()) return;
  // Layers go in this order, each over the ones before. The marker comes last so that it sits on
  // top, and its step closes the paint.
  DrawPicture(surface, kResetSlot, kResetAt);
  DrawTableButtons(surface);
  DrawCards(surface);
  DrawVoids(surface);
  DrawNumbers(surface);
  DrawMarker(surface);
}

// Out-of-range positions count as not showing, so a short status hides everything past its end.
bool TovelDisplay::StatusShows(int position) const {
  return position >= 0 && static_cast<std::size_t>(position) < status.size() &&
         status[static_cast<std::size_t>(position)] == 'X';
}

// Also rejects kNoPicture, which equals kSlotCount.
void TovelDisplay::DrawPicture(DrawingSurface& surface, int slot, Point at) const {
  if (slot < 0 || slot >= DisplayPictures::kSlotCount) return;
  surface.DrawTransparent(pictures_[slot], at.x, at.y);  // an empty slot draws nothing
}

// The glyph point is the rank's top-left: the face goes 2 up and 2 left of it, and the suit goes 1
// right and 13 down. A card with neither a known rank nor a known suit draws nothing, not even its
// face. The suit glyph's slot does not depend on colour, so 'S' is passed.
void TovelDisplay::DrawCard(DrawingSurface& surface, const CCard& card, Point glyph, int face,
                            bool frame) const {
  const int rank = GlyphIndex(card.rank, card.suit);
  const int suit = GlyphIndex(card.suit, 'S');
  if (rank == kNoPicture && suit == kNoPicture) return;
  const Point faceAt = Plus(glyph, Point{-2, -2});
  DrawPicture(surface, face, faceAt);
  if (frame) DrawPicture(surface, kOrangeFrame, faceAt);
  if (rank != kNoPicture) DrawPicture(surface, rank, glyph);
  if (suit != kNoPicture) DrawPicture(surface, suit, Plus(glyph, Point{1, 13}));
}

// Draws up to two pictures. The first is the screen side's capture of the first status position
// from 30 to 37 that shows; the second is this display's own picture for the first row below whose
// position shows.
void TovelDisplay::DrawTableButtons(DrawingSurface& surface) const {
  // The captured picture of the first table button that shows.
  for (int i = 30; i <= 37; ++i) {
    if (!StatusShows(i)) continue;
    DrawPicture(surface, DisplayPictures::kCapturedSlotOffset + i,
                positions[static_cast<std::size_t>(i)]);
    break;
  }
  // Then one of our own pictures of the game's buttons, the first that applies.
  struct Row {
    int position;
    int slot;
  };
  int chosen = -1;
  int slot = kNoPicture;
  // Row order is priority: when Start and Play both show, only Start is drawn.
  for (Row row : {Row{13, kStartSlot}, Row{24, kStartGameSlot}, Row{16, kPassSlot},
                  Row{41, kBidSlot}, Row{40, kGoldOkSlot}, Row{14, kPlaySlot}}) {
    // Start Game stands for seating computer players, which only the Robot setting asks for.
    if (!StatusShows(row.position) || (row.position == 24 && !settings_.Robot)) continue;
    chosen = row.position;
    slot = row.slot;
    break;
  }
  if (chosen >= 0) DrawPicture(surface, slot, positions[static_cast<std::size_t>(chosen)]);
}

// Draws the last trick, the trick history, the hand and then the deck.
void TovelDisplay::DrawCards(DrawingSurface& surface) const {
  for (int s = 0; s < 4; ++s) {
    const Face face = TrickFace(state_.lastTrickShown[static_cast<std::size_t>(s)]);
    const Point at = Plus(positions[static_cast<std::size_t>(47 + s)], Point{0, -kTrickRowShift});
    DrawCard(surface, state_.lastTrickShown[static_cast<std::size_t>(s)], at, face.slot,
             face.frame);
  }
  for (int t = 0; t < kHistoryTricks; ++t) {
    // For trick t = 5 the cell is (53, 0), so seat 0's card draws at (57, 245).
    const Point cell{(t % 4) * kHistoryColumnStep, (t / 4) * kHistoryRowStep - kTrickRowShift};
    for (int s = 0; s < 4; ++s) {
      const CCard& card =
          state_.playedCards[static_cast<std::size_t>(s)][static_cast<std::size_t>(t)];
      const Face face = TrickFace(card);
      DrawCard(surface, card, Plus(positions[static_cast<std::size_t>(43 + s)], cell), face.slot,
               face.frame);
    }
  }
  for (int i = 0; i < kHandSize; ++i) {
    const CCard& card = state_.handCards[static_cast<std::size_t>(i)];
    DrawCard(surface, card, positions[static_cast<std::size_t>(i)], HandFace(card), false);
  }
  for (int j = 0; j < kDeckSize; ++j) {
    const CCard& card = state_.deckCards[static_cast<std::size_t>(j)];
    // The column depends on Collapse and on the deck cards, while the row is j / kColumns.
    const int column = deck_cells::ColumnOf(state_.deckCards, j, settings_.Collapse);
    const Point at = deck_cells::GlyphPoint(j / deck_cells::kColumns, column);
    DrawCard(surface, card, at, DeckFace(card), false);
  }
}

// Maps each void letter through GlyphIndex, so only 'C', 'S', 'D' and 'H' draw anything. Here k /
// 4 is the seat and k % 4 the place.
void TovelDisplay::DrawVoids(DrawingSurface& surface) const {
  for (int k = 0; k < 12; ++k) {
    const char c =
        state_.voidSuits[static_cast<std::size_t>(k / 4)][static_cast<std::size_t>(k % 4)];
    int slot = kNoPicture;
    switch (GlyphIndex(c, 'S')) {
      case kHeartSlot:
        slot = kHeartVoidSlot;  // the dark red icons stand apart from the card glyphs
        break;
      case kDiamondSlot:
        slot = kDiamondVoidSlot;
        break;
      case kClubSlot:
        slot = kClubSlot;
        break;
      case kSpadeSlot:
        slot = kSpadeSlot;
        break;
      default:
        break;
    }
    if (slot != kNoPicture) DrawPicture(surface, slot, positions[static_cast<std::size_t>(51 + k)]);
  }
}

// Draws each seat's trick count. The target bid is drawn only while position 41 shows, in a 16 by
// 16 box inset by 1 pixel.
void TovelDisplay::DrawNumbers(DrawingSurface& surface) const {
  const FontSpec font = DisplayNumberFont();
  const Colour black = Rgb(0, 0, 0);
  for (int s = 0; s < 4; ++s) {
    const Point p = positions[static_cast<std::size_t>(65 + s)];
    surface.DrawText(std::to_string(state_.tricksWon[static_cast<std::size_t>(s)]),
                     Rect{p.x, p.y, p.x + 20, p.y + 20}, font, TextPlacement::kCentredUnclipped,
                     black);
  }
  if (StatusShows(41)) {
    const Point p = positions[41];
    surface.DrawText(std::to_string(state_.targetBid), Rect{p.x + 1, p.y + 1, p.x + 17, p.y + 17},
                     font, TextPlacement::kCentredUnclipped, black);
  }
}

// Draws when MarkerDrawPoint has a point, then steps the blink whether it drew or not.
void TovelDisplay::DrawMarker(DrawingSurface& surface) {
  if (const std::optional<Point> at = MarkerDrawPoint()) DrawPicture(surface, kMarkerSlot, *at);
  StepMarker();
}

// After every paint, drawn or not: the marker goes once its time is up, the blinking moves on.
void TovelDisplay::StepMarker() {
  // With AlwaysHint, the marker lasts while paintCount is 5 or less. SetHint zeroes the count, and
  // the seventh paint clears the marker after drawing, so it shows in those of seven paints whose
  // blinkPhase is clear. Without AlwaysHint, the first paint clears it.
  if (hintMarker.x >= 0 && hintMarker.y >= 0 && (paintCount > 5 || !settings_.AlwaysHint)) {
    hintMarker = Point{-1, -1};
  }
  ++paintCount;
  blinkPhase = !blinkPhase;
}

// Takes the marker-only path only when a host has registered invalidateMarker and the base is
// unchanged. With neither callback set, nothing is asked for.
void TovelDisplay::Invalidate() {
  if (invalidateMarker && BaseUnchanged()) {
    invalidateMarker();
  } else if (invalidate) {
    invalidate();
  }
}
