#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/screen_capture.h"
#include "platform/win32/windows_api.h"

// Measurement builds only: the screen captures with the thread's processor time spent inside
// them added up. The totals are rewritten to a file about once a second and when the program
// ends, so a measurement can read them at any moment.
class TimedCapture : public ScreenCapture {
 public:
  TimedCapture(ScreenCapture& inner, const char* statsPath) : inner_(inner), path_(statsPath) {}
  ~TimedCapture() override { WriteStats(); }
  TimedCapture(const TimedCapture&) = delete;
  TimedCapture& operator=(const TimedCapture&) = delete;

  Image CaptureScreen(Rect inclusive) override {
    Image picture;
    Timed([&] { picture = inner_.CaptureScreen(inclusive); });
    return picture;
  }
  // Forwarded as it is, so that the measured program captures exactly as the real one does.
  bool CaptureScreenInto(Rect inclusive, Image& into) override {
    bool captured = false;
    Timed([&] { captured = inner_.CaptureScreenInto(inclusive, into); });
    return captured;
  }

 private:
  template <typename Capture>
  void Timed(Capture capture) {
    const std::uint64_t cpuBefore = ThreadCpu();
    LARGE_INTEGER wallBefore{}, wallAfter{};
    QueryPerformanceCounter(&wallBefore);
    capture();
    QueryPerformanceCounter(&wallAfter);
    cpu100ns_ += ThreadCpu() - cpuBefore;
    wallTicks_ += static_cast<std::uint64_t>(wallAfter.QuadPart - wallBefore.QuadPart);
    ++calls_;
    if (static_cast<std::uint64_t>(wallAfter.QuadPart - lastWrite_) >= Frequency()) {
      lastWrite_ = static_cast<std::uint64_t>(wallAfter.QuadPart);
      WriteStats();
    }
  }

  void WriteStats() const {
    if (!path_) return;
    if (std::FILE* f = std::fopen(path_, "wb")) {
      std::fprintf(f, "captures %llu\ncapture_cpu_seconds %.4f\ncapture_wall_seconds %.4f\n",
                   static_cast<unsigned long long>(calls_), static_cast<double>(cpu100ns_) / 1e7,
                   static_cast<double>(wallTicks_) / static_cast<double>(Frequency()));
      std::fclose(f);
    }
  }
  static std::uint64_t ThreadCpu() {
    FILETIME created, exited, kernel, user;
    GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    auto ticks = [](FILETIME t) {
      return (static_cast<std::uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    return ticks(kernel) + ticks(user);
  }
  static std::uint64_t Frequency() {
    LARGE_INTEGER f{};
    QueryPerformanceFrequency(&f);
    return static_cast<std::uint64_t>(f.QuadPart);
  }

  ScreenCapture& inner_;
  const char* path_;
  std::uint64_t calls_ = 0;
  std::uint64_t cpu100ns_ = 0;
  std::uint64_t wallTicks_ = 0;
  std::uint64_t lastWrite_ = 0;
};
