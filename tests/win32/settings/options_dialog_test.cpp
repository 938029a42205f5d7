// The options dialog as a user meets it: opened over nothing, driven by real mouse and key input
// from a second thread while the modal loop runs, and the settings file beside the executable
// checked afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "app/settings/config.h"
#include "app/win32/options/run_program_options.h"
#include "platform/win32/profile/win_profile_file.h"
#include "platform/win32/ui/control_helpers.h"
#include "res/resource_ids.h"
#include "tests/unit/settings/profile_cases.h"
#include "tests/unit/settings/settings_texts.h"
#include "tests/win32/support/desktop.h"

namespace {

using wintest::ClickControl;
using wintest::WaitFor;

// Loads a 16 by 16 icon from this executable's resources. The first test asserts it is not null.
HICON LoadSmallIcon(int id) {
  return static_cast<HICON>(
      LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_ICON, 16, 16, 0));
}

// Sends a message with both parameters zero to one of the dialog's controls and returns the
// answer. The tests use it for slider position, selection, item count and check state.
LRESULT Ask(HWND dialog, int id, UINT message) {
  return SendDlgItemMessageA(dialog, id, message, 0, 0);
}

struct OptionsRun {
  WinProfileFile profile;
  // Declaration order matters here: file is initialised from profile, so profile must be declared
  // first.
  std::string file = CConfig(profile).path;
  HICON playIcon = LoadSmallIcon(IDI_PLAY);
  HICON browseIcon = LoadSmallIcon(IDI_BROWSE);

  // Opens the dialog on this thread while `user` acts on it from another; the first step that
  // fails is reported. Answers what the dialog answered.
  bool Run(const SettingsValues& settings,
           const std::function<void(HWND, std::function<void(const char*, bool)>)>& user) {
    std::string failure;
    // The driver runs on its own thread because RunProgramOptions blocks this one in its modal
    // loop until the dialog closes. It finds the dialog by the standard dialog class and its
    // caption.
    std::thread driver([&] {
      HWND dialog = nullptr;
      const bool shown = WaitFor([&] {
        dialog = FindWindowA("#32770", "Program options");
        return dialog != nullptr && IsWindowVisible(dialog);
      });
      if (!shown) {
        failure = "the dialog did not open";
        return;
      }
      // Each step reports a name and a result. Only the first failure is kept, so a later failure
      // cannot hide the cause.
      user(dialog, [&](const char* what, bool ok) {
        if (!ok && failure.empty()) failure = what;
      });
      // Whatever happened, never leave the modal loop running.
      if (WaitFor([&] { return !IsWindow(dialog); }, 3000)) return;
      if (failure.empty()) failure = "the dialog stayed open";
      // Posting IDCANCEL ends the modal loop, so RunProgramOptions returns and join cannot hang.
      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    // Runs the dialog with no owner on this thread. It returns only after the driver has closed
    // it, or after the fallback cancel.
    const bool ok = RunProgramOptions(nullptr, settings, profile, playIcon, browseIcon);
    // Joining first ensures the driver has stopped writing failure before it is checked.
    driver.join();
    EXPECT_EQ(failure, "");
    return ok;
  }
};

TEST(OptionsDialog, DefaultThenOkWritesEveryKeyBesideTheExecutable) {
  OptionsRun run;
  ASSERT_NE(run.playIcon, nullptr);
  ASSERT_NE(run.browseIcon, nullptr);
  DeleteFileA(run.file.c_str());
  SettingsValues settings;
  // Values other than the defaults, so both the opening state and the Defaults button's effect can
  // be seen.
  settings.PlaySpeed = 7;
  settings.AlwaysHint = false;
  settings.PlayTime = 2;
  settings.PlaySoundOnStart2 = true;
  settings.SoundFile = "snd\\start.wav";
  settings.Tram = false;
  settings.Cancel = true;
  settings.Collapse = false;
  settings.InPlace = true;

  const bool ok = run.Run(settings, [](HWND d, auto step) {
    // Polled because the driver may find the dialog visible before its controls hold their values.
    step("opens with the values in memory", WaitFor([&] {
           return Ask(d, IDC_SPEED_SLIDER, TBM_GETPOS) == 7 &&
                  ControlText(d, IDC_SPEED_GROUP) == "Play Speed        7  " &&
                  Ask(d, IDC_PLAY_TIME, CB_GETCURSEL) == 2 &&
                  Ask(d, IDC_PLAY_TIME, CB_GETCOUNT) == 7 &&
                  ControlText(d, IDC_SOUND_FILE) == "snd\\start.wav" &&
                  IsWindowEnabled(GetDlgItem(d, IDC_BROWSE_SOUND)) &&
                  Ask(d, IDC_IN_PLACE, BM_GETCHECK) == BST_CHECKED;
         }));
    // Tram and Cancel are given values, yet their check boxes must stay hidden.
    step("hidden check boxes", !IsWindowVisible(GetDlgItem(d, IDC_TRAM)) &&
                                   !IsWindowVisible(GetDlgItem(d, IDC_ALLOW_CANCEL)));
    step("no close box", (GetWindowLongA(d, GWL_STYLE) & WS_SYSMENU) == 0);
    step("screenshot", wintest::SaveWindowScreenshot(d, "options_dialog"));
    // The slider by keyboard: its caption follows.
    ClickControl(d, IDC_SPEED_SLIDER);
    // End moves the focused slider to its maximum, and the group caption must follow with 10.
    wintest::PressKey(VK_END);
    step("speed caption follows the slider",
         WaitFor([&] { return ControlText(d, IDC_SPEED_GROUP) == "Play Speed        10  "; }));
    // Unchecking "Always play again" picks "Never Stop" and locks the choice.
    ClickControl(d, IDC_ALWAYS_PLAY_AGAIN);
    step("always play again gates the play time", WaitFor([&] {
           return Ask(d, IDC_PLAY_TIME, CB_GETCURSEL) == 6 &&
                  !IsWindowEnabled(GetDlgItem(d, IDC_PLAY_TIME));
         }));
    // Defaults must bring the speed back to 1, restore the sound file, disable the browse button,
    // and re-enable the play time that unchecking had locked.
    ClickControl(d, IDC_DEFAULTS);
    step("defaults shown", WaitFor([&] {
           return Ask(d, IDC_SPEED_SLIDER, TBM_GETPOS) == 1 &&
                  ControlText(d, IDC_SPEED_GROUP) == "Play Speed        1  " &&
                  ControlText(d, IDC_SOUND_FILE) == "Norlith.wav" &&
                  !IsWindowEnabled(GetDlgItem(d, IDC_BROWSE_SOUND)) &&
                  IsWindowEnabled(GetDlgItem(d, IDC_PLAY_TIME));
         }));
    step("screenshot", wintest::SaveWindowScreenshot(d, "options_dialog_defaults"));
    ClickControl(d, IDOK);
  });
  EXPECT_TRUE(ok);
  // The file was deleted before the run, so after OK it must hold exactly the default settings
  // text.
  EXPECT_EQ(profile_cases::ReadFileBytes(run.file), std::string(kDefaultSettingsFileText));
  DeleteFileA(run.file.c_str());
}

TEST(OptionsDialog, CancelAndEscapeLeaveTheFileByteForByte) {
  OptionsRun run;
  // A hand-written file with odd spacing and a comment, which a cancelled dialog must leave byte
  // for byte.
  const std::string before = "[GENERAL]\n AlwaysOnTop: = 0\n\n; mine\n";
  profile_cases::PutFileBytes(run.file, before);
  // Both ways out run against the same file, so any write by the first run also fails the second.
  for (const bool byEscape : {false, true}) {
    SCOPED_TRACE(byEscape ? "Escape" : "Cancel");
    const bool ok = run.Run(SettingsValues{}, [&](HWND d, auto step) {
      ClickControl(d, IDC_ALWAYS_NIL);
      ClickControl(d, IDC_DEFAULTS);
      // A check box is changed and Defaults pressed, so the dialog holds unsaved changes when it
      // is dismissed.
      step("defaults shown", WaitFor([&] { return Ask(d, IDC_ALWAYS_NIL, BM_GETCHECK) == 0; }));
      if (byEscape)
        wintest::PressKey(VK_ESCAPE);
      else
        ClickControl(d, IDCANCEL);
    });
    // Leaving by Cancel or Escape makes the dialog answer false.
    EXPECT_FALSE(ok);
    EXPECT_EQ(profile_cases::ReadFileBytes(run.file), before);
  }
  DeleteFileA(run.file.c_str());
}

}  // namespace
