#include <gtest/gtest.h>

#include <algorithm>

#include "tests/unit/app/main_window_fixture.h"

namespace {

class StartUp : public MainWindowFixture, public ::testing::Test {};

TEST_F(StartUp, OpensTheFullViewAndStartsMonitoring) {
  Start();
  EXPECT_EQ(window.calls.front(), "SetWindowIcons");
  EXPECT_EQ(settings.loads, 1);
  EXPECT_TRUE(dlg->readyToRead);
  EXPECT_TRUE(dlg->readyToAct);
  EXPECT_FALSE(dlg->clockEnabled);
  EXPECT_EQ(dlg->texts[0], "");
  EXPECT_EQ(dlg->texts[2], "Games: 0");
  EXPECT_EQ(dlg->texts[3], "Won: 0");
  EXPECT_EQ(timers.PeriodOf(kTimerMonitor), 100u);
  EXPECT_EQ(timers.PeriodOf(kTimerClockEnable), 60000u);
  EXPECT_EQ(window.ControlRect(kIdShowHint), (Rect{11, 409, 105, 439}));
  EXPECT_EQ(window.ControlRect(kIdPlayHint), (Rect{11, 443, 105, 473}));
  EXPECT_EQ(window.ControlRect(kIdAutoPlay), (Rect{122, 409, 216, 439}));
  EXPECT_EQ(window.ControlRect(kIdCollapse), (Rect{122, 443, 216, 473}));
  EXPECT_FALSE(shell.trayIconShown);
  EXPECT_EQ(dlg->trayIconData.tip, "Corvane");

  // The clock may run once the first minute is over.
  desktop.Advance(60'000);
  EXPECT_TRUE(dlg->clockEnabled);
  EXPECT_FALSE(timers.IsRunning(kTimerClockEnable));
  EXPECT_TRUE(timers.IsRunning(kTimerMonitor));

  dlg->OnClose();
  EXPECT_EQ(shell.trayIconDeletes, 1);
}

TEST_F(StartUp, SettingsComeBeforeAlwaysOnTopAndTheSound) {
  struct Case {
    bool onTop;
    bool sound;
    std::string file;
    std::string played;  // "" none; a relative name is looked for beside the executable
    bool beside;
  };
  const Case cases[] = {
      {true, true, "Norlith.wav", "\\Norlith.wav", true},
      {false, true, "sounds\\bell.wav", "\\sounds\\bell.wav", true},
      {false, true, "D:\\Sounds\\bell.wav", "D:\\Sounds\\bell.wav", false},
      {false, true, "", "", false},
      {true, false, "Norlith.wav", "", false},
  };
  for (const Case& c : cases) {
    MainWindowFixture f;
    f.settings.file.AlwaysOnTop = c.onTop;
    f.settings.file.PlaySoundOnStart2 = c.sound;
    f.settings.file.SoundFile = c.file;
    // The defaults in memory say the opposite: only loading first gives the file's answer.
    f.app.settings.AlwaysOnTop = !c.onTop;
    f.app.settings.PlaySoundOnStart2 = !c.sound;
    f.Start();
    std::vector<std::string> expected;
    if (!c.played.empty())
      expected.push_back((c.beside ? f.settings.ModuleFolder() : "") + c.played);
    EXPECT_EQ(f.shell.sounds, expected) << c.file;
    EXPECT_EQ(f.window.topmostState, c.onTop ? 1 : 0);
    const bool foreground = std::find(f.window.calls.begin(), f.window.calls.end(),
                                      "SetForeground") != f.window.calls.end();
    EXPECT_EQ(foreground, c.onTop);
  }
}

TEST(HighDpiFit, SizesByDotsPerInch) {
  struct Case {
    int dpiSum;
    bool apply;
    int width, height;
  };
  const Case cases[] = {
      {192, false, 0, 0},    {193, false, 0, 0},    {194, true, 233, 593}, {240, true, 233, 593},
      {242, true, 233, 608}, {288, true, 233, 608}, {290, true, 233, 699}, {384, true, 233, 699},
  };
  for (const Case& c : cases) {
    const HighDpiFit fit = ComputeHighDpiFit(c.dpiSum, 227, 503);
    EXPECT_EQ(fit.apply, c.apply) << c.dpiSum;
    if (c.apply) {
      EXPECT_EQ(fit.windowWidth, c.width) << c.dpiSum;
      EXPECT_EQ(fit.windowHeight, c.height) << c.dpiSum;
    }
  }
}

TEST_F(StartUp, HighDpiScreenResizesTheWindowAndTheDisplay) {
  const Rect templateDisplay = window.ControlRect(kIdDisplay);
  window.dpiSum = 240;
  Start();
  const Rect w = window.WindowRect();
  EXPECT_EQ(w.left, kWindowTopLeft.x);
  EXPECT_EQ(w.right - w.left, 233);
  EXPECT_EQ(w.bottom - w.top, 593);
  EXPECT_EQ(window.ControlRect(kIdDisplay), (Rect{8, 11, 228, 191}));

  MainWindowFixture ordinary;
  ordinary.Start();
  EXPECT_EQ(ordinary.window.ClientRect(), (Rect{0, 0, 227, 502}));
  EXPECT_EQ(ordinary.window.ControlRect(kIdDisplay), templateDisplay);
}

// At 96 dots per inch a dialog font of other metrics gives the template another client size: the
// window then takes the skin's client size and the display its place in the designed font; in the
// designed size nothing moves. The window's top-left corner stays.
TEST(DialogFontFit, FitsTheClientAreaToTheSkin) {
  struct Case {
    int templateWidth, templateHeight;
  };
  const Case cases[] = {{264, 502}, {227, 464}, {302, 579}, {227, 502}};
  for (const Case& c : cases) {
    MainWindowFixture f;
    // The template's controls scale with the font as the window does.
    f.window.ResizeWindow(c.templateWidth, c.templateHeight);
    f.window.MoveControl(
        kIdDisplay, {8, 11, 8 + 212 * c.templateWidth / 227, 11 + 356 * c.templateHeight / 502},
        false);
    f.Start();
    EXPECT_EQ(f.window.ClientRect(), (Rect{0, 0, 227, 502})) << c.templateWidth;
    const Rect w = f.window.WindowRect();
    EXPECT_EQ((Point{w.left, w.top}), MainWindowFixture::kWindowTopLeft) << c.templateWidth;
    const Rect designedDisplay{8, 11, 220, 367};
    EXPECT_EQ(f.window.ControlRect(kIdDisplay), designedDisplay)
        << c.templateWidth << " x " << c.templateHeight;
  }
}

}  // namespace
