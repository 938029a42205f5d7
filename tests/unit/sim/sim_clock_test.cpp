/*
 * Tests the simulated desktop's clock and timers. Time moves only through Sleep or Advance, never
 * through PumpMessages. Advance runs each timer at its own due moment; Sleep dispatches nothing,
 * and a later pump runs each due timer once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim_desktop.h"

namespace {

TEST(SimClock, MovesOnlyWhenSleepingOrAdvanced) {
  SimDesktop desktop;
  const std::uint32_t start = desktop.TickCount();
  // The clock starts above zero, so a difference from start is a real elapsed time.
  EXPECT_NE(start, 0u);
  desktop.PumpMessages();
  EXPECT_EQ(desktop.TickCount(), start);
  desktop.Sleep(250);
  EXPECT_EQ(desktop.TickCount(), start + 250);
  desktop.Advance(1000);
  EXPECT_EQ(desktop.TickCount(), start + 1250);
}

TEST(SimClock, AdvanceRunsTimersAtTheirOwnMoments) {
  SimDesktop desktop;
  const std::uint32_t start = desktop.TickCount();
  std::vector<std::string> log;
  auto stamp = [&](const std::string& name) {
    return [&, name] { log.push_back(name + "@" + std::to_string(desktop.TickCount() - start)); };
  };
  desktop.AddTimer(300, stamp("once"));  // timers due together run in the order they were set
  desktop.AddTimer(100, stamp("every"), 100);
  const int killed = desktop.AddTimer(150, stamp("killed"));
  desktop.KillTimer(killed);
  desktop.Advance(350);
  // The repeating timer runs at 100, 200 and 300; at 300 the one-shot, set earlier, runs before
  // it, and the killed timer never runs.
  EXPECT_EQ(log, (std::vector<std::string>{"every@100", "every@200", "once@300", "every@300"}));
}

TEST(SimClock, SleepDispatchesNothingAndThePumpRunsEachDueTimerOnce) {
  SimDesktop desktop;
  int runs = 0;
  int selfRenewing = 0;
  desktop.AddTimer(
      10, [&] { ++runs; }, 10);
  // A one-shot timer that sets itself again at once, as the program's timers do.
  std::function<void()> renew = [&] {
    ++selfRenewing;
    desktop.AddTimer(0, renew);
  };
  desktop.AddTimer(5, renew);
  desktop.Sleep(100);
  EXPECT_EQ(runs, 0);
  desktop.PumpMessages();
  EXPECT_EQ(runs, 1);  // missed periods are not made up
  EXPECT_EQ(selfRenewing, 1);
  desktop.PumpMessages();
  EXPECT_EQ(runs, 1);
  // The renewed timer, though set with delay 0, waits for the next pump instead of running in the
  // same one.
  EXPECT_EQ(selfRenewing, 2);
}

TEST(SimClock, TimerThatWaitsInsideAdvanceNeverTurnsTheClockBack) {
  SimDesktop desktop;
  const std::uint32_t start = desktop.TickCount();
  int inner = 0;
  desktop.AddTimer(10, [&] {
    for (int i = 0; i < 500; ++i) {  // a 500 ms wait that keeps the messages flowing
      desktop.PumpMessages();
      desktop.Sleep(1);
    }
  });
  desktop.AddTimer(200, [&] { ++inner; });
  desktop.Advance(100);
  EXPECT_EQ(inner, 1);  // ran inside the wait
  // 10 ms to the first timer plus its 500 one-millisecond sleeps gives 510; the end of Advance's
  // 100 ms falls inside that wait and does not pull the clock back.
  EXPECT_EQ(desktop.TickCount() - start, 510u);
}

TEST(SimClock, TimerMayKillItselfOrAnother) {
  SimDesktop desktop;
  int a = 0;
  int b = 0;
  int idA = 0;
  int idB = 0;
  idA = desktop.AddTimer(
      10,
      [&] {
        ++a;
        desktop.KillTimer(idA);
        desktop.KillTimer(idB);
      },
      10);
  idB = desktop.AddTimer(10, [&] { ++b; });
  desktop.Advance(100);
  EXPECT_EQ(a, 1);
  // Both are due at 10; a was set first, runs first and kills b before b's turn, and its own
  // repeats stop too.
  EXPECT_EQ(b, 0);
}

}  // namespace
