#include <algorithm>
#include <vector>

#include "platform/sim/sim_desktop_state.h"

void SimDesktop::Impl::RunTimersDueBy(std::uint64_t time) {
  // Only timers due when the pump starts run in it, once each, so a timer that sets itself
  // again at once cannot keep the pump busy forever.
  std::vector<std::pair<std::uint64_t, int>> due;
  for (const auto& [id, timer] : timers)
    if (timer.due <= time) due.emplace_back(timer.due, id);
  std::sort(due.begin(), due.end());
  for (const auto& [when, id] : due) {
    auto it = timers.find(id);
    if (it == timers.end() || it->second.due != when) continue;  // killed or reset meanwhile
    std::function<void()> fn = it->second.fn;  // the timer may kill itself while it runs
    if (it->second.periodMs == 0)
      timers.erase(it);
    else
      it->second.due = now + it->second.periodMs;
    fn();
  }
}

std::uint32_t SimDesktop::TickCount() {
  return static_cast<std::uint32_t>(impl_->now);
}

void SimDesktop::Sleep(std::uint32_t ms) {
  impl_->now += ms;
}

void SimDesktop::PumpMessages() {
  impl_->RunTimersDueBy(impl_->now);
}

void SimDesktop::Advance(std::uint32_t ms) {
  const std::uint64_t target = impl_->now + ms;
  // Step from one due timer to the next so each runs at its own moment.
  for (;;) {
    std::uint64_t next = target + 1;
    for (const auto& [id, timer] : impl_->timers)
      if (timer.due < next) next = timer.due;
    if (next > target) break;
    if (next > impl_->now) impl_->now = next;
    impl_->RunTimersDueBy(impl_->now);
  }
  // A timer that waited (sleeping, pumping) may have moved the clock past the target already.
  impl_->now = std::max(impl_->now, target);
}

int SimDesktop::AddTimer(std::uint32_t dueInMs, std::function<void()> fn, std::uint32_t periodMs) {
  const int id = impl_->nextTimerId++;
  impl_->timers[id] = {impl_->now + dueInMs, periodMs, std::move(fn)};
  return id;
}

void SimDesktop::KillTimer(int id) {
  impl_->timers.erase(id);
}
