// Opens the test dialog and drives it as a user would, with real input from a second thread
// while the dialog's own thread runs the modal loop.
#include "platform/win32/ui/dialog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/bmp_file.h"
#include "platform/win32/image_bitmap_info.h"
#include "platform/win32/ui/control.h"
#include "platform/win32/ui/control_helpers.h"
#include "tests/win32/ui/ui_test_ids.h"

namespace {

// A private message in the WM_USER range; OnUserMessage answers it with wParam + 1000, so sending
// 5 returns 1005.
constexpr UINT kTrayLikeMessage = WM_USER + 25;
constexpr UINT_PTR kTimerId = 7;

// An owner-drawn button whose counters are atomic because the driving thread reads them while the
// dialog thread updates them.
class DrawnButton : public Control {
 public:
  std::atomic<int> attachments{0};
  std::atomic<int> pressedDraws{0};
  std::atomic<int> normalDraws{0};
  std::atomic<int> mouseMoves{0};

  // Paints red "Pressed" while selected and teal "Drawn" otherwise, counting each; the test waits
  // on pressedDraws to know the press reached the button.
  void DrawItem(const OwnerDrawItem& item) override {
    (item.selected ? pressedDraws : normalDraws)++;
    HBRUSH brush = CreateSolidBrush(item.selected ? RGB(200, 40, 40) : RGB(0, 128, 128));
    FillRect(item.dc, &item.rect, brush);
    DeleteObject(brush);
    SetBkMode(item.dc, TRANSPARENT);
    SetTextColor(item.dc, RGB(255, 255, 255));
    RECT text = item.rect;
    DrawTextA(item.dc, item.selected ? "Pressed" : "Drawn", -1, &text,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }

 protected:
  // Counts attachments; see the double Attach in OnInitDialog.
  void OnAttached() override { attachments++; }
  // The button's own tracking must run first and only once.
  void OnMouseMove(UINT, POINT) override {
    Default();
    mouseMoves++;
  }
};

// The dialog under test: members exchanged with its controls, plus counters and snapshots taken on
// the dialog's thread for the driving thread or the final assertions.
class TestDialog : public Dialog {
 public:
  TestDialog() : Dialog(IDD_UI_TEST) {}

  // Exchanged values.
  int check = 1;
  std::string text = "17";
  int number = 0;
  int slider = 4;
  int combo = 1;

  // What the dialog saw, read by the driving thread.
  std::atomic<HWND> window{nullptr};
  std::atomic<int> timerFires{0};
  std::atomic<int> drawnClicks{0};
  std::atomic<int> closes{0};
  std::atomic<int> okPresses{0};
  bool boundAtInit = false;
  std::vector<std::string> comboItemsAtInit;
  std::string comboTextAtInit;
  DrawnButton button;

 protected:
  // The test expects comboTextAtInit to be "Beta", item 1, so the combo already holds its items
  // and the selection from combo = 1 by the time this runs.
  bool OnInitDialog() override {
    boundAtInit = FromDialogHandle(Handle()) == this && FromHandle(Handle()) == this;
    HWND comboBox = Item(IDC_UI_COMBO);
    int count = static_cast<int>(SendMessageA(comboBox, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      char item[64] = {};
      SendMessageA(comboBox, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
      comboItemsAtInit.emplace_back(item);
    }
    comboTextAtInit = WindowText(comboBox);
    SetSliderRange(Handle(), IDC_UI_SLIDER, 0, 10, true);
    button.Attach(Handle(), IDC_UI_DRAWN);
    // A second Attach of the same control must not run OnAttached again; the test expects
    // attachments to be 1.
    button.Attach(Handle(), IDC_UI_DRAWN);
    SetTimer(kTimerId, 30);
    // Published last, so once the driving thread sees the handle the timer and the button are
    // already set up.
    window = Handle();
    return true;
  }

  void DoDataExchange(DataExchange& exchange) override {
    exchange.Check(IDC_UI_CHECK, check);
    exchange.Text(IDC_UI_EDIT, text);
    // Only toward the members: number starts at 0, so exchanging it to the controls would
    // overwrite the edit's "17". When reading, a text that is no integer, such as "175x", fails
    // the exchange and keeps OK from closing the dialog.
    if (exchange.ToMembers()) exchange.Int(IDC_UI_EDIT, number);
    exchange.SliderPosition(IDC_UI_SLIDER, slider);
    exchange.ComboIndex(IDC_UI_COMBO, combo);
  }

  void OnOK() override {
    // Counted before the base handler, so a press whose exchange fails still counts; the test
    // relies on that to know OK was clicked while the dialog stays open.
    okPresses++;
    Dialog::OnOK();
  }

  bool OnCommand(int id, int code) override {
    if (id == IDC_UI_DRAWN && code == BN_CLICKED) {
      drawnClicks++;
      return true;
    }
    return false;
  }

  // One-shot, as the program's timers are: kill, work, set again.
  void OnTimer(UINT_PTR id) override {
    if (id != kTimerId) return;
    KillTimer(kTimerId);
    timerFires++;
    SetTimer(kTimerId, 30);
  }

  // Only counts; the close test still expects DoModal to return IDCANCEL, though no base handler
  // is called here.
  void OnClose() override { closes++; }

  bool OnUserMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) override {
    // Other messages return false, which the test uses to show DM_GETDEFID still gets the dialog
    // manager's answer.
    if (message != kTrayLikeMessage) return false;
    result = static_cast<LRESULT>(wParam) + 1000;
    return true;
  }
};

// Polls every 10 ms until done() holds or the time runs out, then checks once more so a condition
// met during the last sleep still counts.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 5000) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

void SendMouse(DWORD flags, POINT screen = {}) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  if (flags & MOUSEEVENTF_MOVE) {
    // The system maps dx back as dx * width >> 16: round up so that lands on the pixel.
    int width = GetSystemMetrics(SM_CXSCREEN);
    int height = GetSystemMetrics(SM_CYSCREEN);
    // Example: on a 1920-pixel-wide screen x = 100 gives (6553600 + 1919) / 1920 = 3414, which
    // maps back to 100; without rounding up, 3413 would map back to 99.
    input.mi.dx = static_cast<LONG>((screen.x * 65536LL + width - 1) / width);
    input.mi.dy = static_cast<LONG>((screen.y * 65536LL + height - 1) / height);
    flags |= MOUSEEVENTF_ABSOLUTE;
  }
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof(INPUT));
}

POINT ControlCentre(HWND dialog, int id) {
  RECT r = ControlRect(dialog, id);
  return ClientToScreenPoint(dialog, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

void MoveTo(POINT screen) {
  SendMouse(MOUSEEVENTF_MOVE, screen);
  // Waits up to a second for the cursor to arrive so the button press that follows hits the
  // intended control; a timeout is not reported.
  WaitFor(
      [&] {
        POINT at{};
        return GetCursorPos(&at) && at.x == screen.x && at.y == screen.y;
      },
      1000);
}

void Click(HWND dialog, int id) {
  MoveTo(ControlCentre(dialog, id));
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  SendMouse(MOUSEEVENTF_LEFTUP);
}

void Key(WORD vk) {
  INPUT keys[2] = {};
  keys[0].type = keys[1].type = INPUT_KEYBOARD;
  keys[0].ki.wVk = keys[1].ki.wVk = vk;
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, keys, sizeof(INPUT));
}

LRESULT Ask(HWND dialog, int id, UINT message) {
  // Sent from the driving thread, this waits until the dialog's thread has answered.
  return SendDlgItemMessageA(dialog, id, message, 0, 0);
}

// The dialog as it shows on the screen, saved as BMP into the artifacts folder (the test's
// runner turns it into PNG).
void SaveScreenshot(HWND dialog, const char* name) {
  const char* folder = std::getenv("CORVANE_ARTIFACTS");
  // Without the artifacts folder variable, or with it empty, no screenshot is taken.
  if (folder == nullptr || *folder == '\0') return;
  RECT r{};
  GetWindowRect(dialog, &r);
  Image picture(r.right - r.left, r.bottom - r.top);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, picture.Width(), picture.Height());
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, picture.Width(), picture.Height(), screen, r.left, r.top, SRCCOPY);
  // The bitmap is deselected first because GetDIBits needs a bitmap that is not selected into a
  // device context.
  SelectObject(memory, old);
  BITMAPINFO info = ImageBitmapInfo(picture.Width(), picture.Height());
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(picture.Height()), picture.PixelRows(), &info,
            DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  // Under wine the Unix folder is reached through drive Z:.
  std::string path = std::string(folder[0] == '/' ? "Z:" : "") + folder + "/" + name + ".bmp";
  EXPECT_TRUE(WriteBmpFile(path, picture)) << path;
}

// The dialog runs its modal loop on this thread while a second thread plays the user. Each step
// records its name in failure and every later step is skipped once one fails, so the first missing
// event is the one reported.
TEST(Dialog, UserInputReachesHandlersAndDataExchange) {
  TestDialog dialog;
  std::string failure;
  std::thread user([&] {
    auto step = [&](const char* what, const std::function<bool()>& done) {
      if (failure.empty() && !done()) failure = what;
      return failure.empty();
    };
    HWND d = nullptr;
    step("dialog shown", [&] {
      return WaitFor([&] { return (d = dialog.window.load()) != nullptr && IsWindowVisible(d); });
    });
    if (d == nullptr) return;
    // The exchange to the controls ran after the combo got its items: item 1 shows.
    step("first exchange", [&] {
      return WaitFor([&] {
        return Ask(d, IDC_UI_CHECK, BM_GETCHECK) == BST_CHECKED &&
               ControlText(d, IDC_UI_EDIT) == "17" && Ask(d, IDC_UI_SLIDER, TBM_GETPOS) == 4 &&
               Ask(d, IDC_UI_COMBO, CB_GETCURSEL) == 1;
      });
    });
    step("check box click", [&] {
      // check starts at 1, so one click should uncheck it.
      Click(d, IDC_UI_CHECK);
      return WaitFor([&] { return Ask(d, IDC_UI_CHECK, BM_GETCHECK) == BST_UNCHECKED; });
    });
    step("typing into the edit", [&] {
      Click(d, IDC_UI_EDIT);
      // END moves the caret past "17" so the typed 5 makes "175".
      Key(VK_END);
      Key('5');
      return WaitFor([&] { return ControlText(d, IDC_UI_EDIT) == "175"; });
    });
    step("slider by keyboard", [&] {
      Key(VK_TAB);
      Key(VK_RIGHT);
      return WaitFor([&] { return Ask(d, IDC_UI_SLIDER, TBM_GETPOS) == 5; });
    });
    step("combo by keyboard", [&] {
      Key(VK_TAB);
      Key(VK_DOWN);
      return WaitFor([&] { return Ask(d, IDC_UI_COMBO, CB_GETCURSEL) == 2; });
    });
    step("owner-drawn button pressed", [&] {
      MoveTo(ControlCentre(d, IDC_UI_DRAWN));
      // Pressed without release so the pressed drawing can be waited on and captured before the
      // click completes.
      SendMouse(MOUSEEVENTF_LEFTDOWN);
      return WaitFor([&] { return dialog.button.pressedDraws > 0; });
    });
    if (failure.empty()) SaveScreenshot(d, "ui_dialog_pressed");
    step("owner-drawn button clicked", [&] {
      SendMouse(MOUSEEVENTF_LEFTUP);
      return WaitFor([&] { return dialog.drawnClicks == 1; });
    });
    step("timer fires again and again",
         [&] { return WaitFor([&] { return dialog.timerFires >= 3; }); });
    step("user messages: ours answered, the dialog manager's by default", [&] {
      return SendMessageA(d, kTrayLikeMessage, 5, 0) == 1005 &&
             SendMessageA(d, DM_GETDEFID, 0, 0) == MAKELRESULT(IDOK, DC_HASDEFID);
    });
    // OK with text that is no number: the exchange fails and the dialog stays.
    step("OK refused on a bad number", [&] {
      Click(d, IDC_UI_EDIT);
      Key(VK_END);
      Key('X');
      if (!WaitFor([&] { return ControlText(d, IDC_UI_EDIT) == "175x"; })) return false;
      Click(d, IDOK);
      if (!WaitFor([&] { return dialog.okPresses == 1; })) return false;
      // Gives a wrongly accepted OK time to destroy the window before checking it is still there.
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      return IsWindow(d) && IsWindowVisible(d);
    });
    step("OK accepted", [&] {
      Click(d, IDC_UI_EDIT);
      Key(VK_END);
      Key(VK_BACK);
      if (!WaitFor([&] { return ControlText(d, IDC_UI_EDIT) == "175"; })) return false;
      Click(d, IDOK);
      return WaitFor([&] { return !IsWindow(d); });
    });
    // After a failure the dialog is cancelled so DoModal returns and join does not wait forever.
    if (!failure.empty() && IsWindow(d)) PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
  });
  // Blocks until the dialog ends; the user thread is joined only afterwards, since its steps need
  // this loop running.
  INT_PTR result = dialog.DoModal();
  user.join();

  ASSERT_EQ(failure, "") << "the step that did not happen";
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(dialog.boundAtInit);
  EXPECT_EQ(dialog.comboItemsAtInit, (std::vector<std::string>{"1 hour", "Beta", "Never Stop"}));
  EXPECT_EQ(dialog.comboTextAtInit, "Beta") << "the first exchange ran after the items came";
  // Each value follows a step: the click unchecked the box, typing made 175, and the arrow keys
  // moved the slider to 5 and the combo to item 2.
  EXPECT_EQ(dialog.check, 0);
  EXPECT_EQ(dialog.text, "175");
  EXPECT_EQ(dialog.number, 175);
  EXPECT_EQ(dialog.slider, 5);
  EXPECT_EQ(dialog.combo, 2);
  EXPECT_EQ(dialog.button.attachments, 1);
  EXPECT_GT(dialog.button.normalDraws, 0);
  EXPECT_GT(dialog.button.mouseMoves, 0);
  EXPECT_EQ(dialog.closes, 0);
  // The window is gone; both objects let go of it.
  EXPECT_EQ(dialog.Handle(), nullptr);
  EXPECT_EQ(dialog.button.Handle(), nullptr);
}

// check starts at 0 here; the user thread checks the box, then posts WM_CLOSE, and the handler
// must run once while Cancel leaves check at 0.
TEST(Dialog, CloseBoxRunsTheHandlerThenEndsWithCancel) {
  TestDialog dialog;
  dialog.check = 0;
  std::thread user([&] {
    HWND d = nullptr;
    if (WaitFor([&] { return (d = dialog.window.load()) != nullptr && IsWindowVisible(d); })) {
      Click(d, IDC_UI_CHECK);
      WaitFor([&] { return Ask(d, IDC_UI_CHECK, BM_GETCHECK) == BST_CHECKED; });
      PostMessageA(d, WM_CLOSE, 0, 0);
    }
  });
  INT_PTR result = dialog.DoModal();
  user.join();
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(dialog.closes, 1);
  EXPECT_EQ(dialog.check, 0) << "Cancel exchanges nothing back";
}

// A template id with no resource makes DoModal return -1, and a dialog without a window refuses
// UpdateData.
TEST(Dialog, MissingTemplateFailsWithoutRunning) {
  TestDialog dialog;
  Dialog missing(4321);
  EXPECT_EQ(missing.DoModal(), -1);
  EXPECT_EQ(Dialog::FromDialogHandle(nullptr), nullptr);
  EXPECT_FALSE(dialog.UpdateData(true)) << "no window, no exchange";
}

}  // namespace
