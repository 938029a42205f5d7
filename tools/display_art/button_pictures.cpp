#include <string_view>

#include "art_paint.h"
#include "pictures.h"
#include "practice/paint.h"
#include "practice/widgets.h"

namespace display_art {
namespace {

// The site's red buttons, as the practice site draws them: a dark rim, a red face, light
// lettering.
constexpr Colour kRedRim = Rgb(70, 12, 10);
constexpr Colour kRedTop = Rgb(196, 52, 42);
constexpr Colour kLightInk = Rgb(223, 217, 206);

Image RedButton(int width, int height, std::string_view caption) {
  Image image = Blank(width, height);
  Button(image, Whole(image), 3, kRedRim, kRedTop, practice::kButtonRed);
  Caption(image, Whole(image), caption, kLightInk);
  return image;
}

// The table's Start button: black with a teal frame and teal lettering.
Image StartButton() {
  Image image(44, 26, kBlack);
  practice::FrameRect(image, Whole(image), 1, Rgb(60, 110, 110));
  Caption(image, Whole(image), "Start", Rgb(153, 204, 204));
  return image;
}

// The dark blue button that seats the computer players and starts the game.
Image StartGameButton() {
  Image image = Blank(42, 18);
  Button(image, Whole(image), 2, Rgb(18, 30, 92), Rgb(56, 110, 232), Rgb(17, 67, 198));
  SmallCaption(image, Whole(image), "START GAME", Rgb(254, 254, 254));
  return image;
}

Image GreyOk() {
  Image image = Blank(25, 24);
  Button(image, Whole(image), 3, Rgb(90, 90, 90), Rgb(222, 222, 222), Rgb(160, 160, 160));
  Caption(image, Whole(image), "OK", Rgb(20, 20, 20));
  return image;
}

Image OrangeButton(int width, int height, std::string_view caption) {
  Image image = Blank(width, height);
  Button(image, Whole(image), 2, Rgb(150, 84, 16), Rgb(255, 184, 72), Rgb(236, 128, 24));
  if (!caption.empty()) Caption(image, Whole(image), caption, Rgb(20, 12, 0));
  return image;
}

Image GoldOk() {
  Image image = Blank(66, 19);
  Button(image, Whole(image), 4, Rgb(128, 92, 8), Rgb(255, 228, 120), Rgb(212, 158, 28));
  Caption(image, Whole(image), "OK", Rgb(70, 44, 0), true);
  return image;
}

// Our own button: khaki, rounded, with a soft shadow line under the lettering.
Image ResetButton() {
  Image image = Blank(55, 40);
  Button(image, Whole(image), 7, Rgb(104, 94, 52), Rgb(230, 219, 170), Rgb(184, 168, 112));
  Caption(image, Rect{0, 1, 54, 40}, "Reset", Rgb(246, 240, 212), true);
  Caption(image, Whole(image), "Reset", Rgb(62, 52, 20), true);
  return image;
}

}  // namespace

void AddButtonPictures(Pictures& out) {
  out[221] = RedButton(37, 24, "Pass");
  out[246] = RedButton(40, 24, "TRAM");
  out[224] = StartButton();
  out[228] = GreyOk();
  out[230] = RedButton(53, 24, "Subtract");
  out[251] = RedButton(53, 26, "Add");
  out[232] = StartGameButton();
  out[249] = RedButton(31, 26, "Yes");
  out[250] = RedButton(29, 26, "No");
  out[260] = OrangeButton(77, 17, "Show Cards");
  out[268] = OrangeButton(18, 18, "");  // the target bid is written on it
  out[267] = GoldOk();
  out[269] = RedButton(47, 24, "Play");
  out[276] = ResetButton();
}

}  // namespace display_art
