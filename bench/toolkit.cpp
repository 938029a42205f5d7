// Template search of the screen toolkit beside OpenCV's matchTemplate (squared differences and
// minMaxLoc, one thread) on the same pictures, in colour and on grayscale copies (the cheaper
// search a user could pick instead): a cold anchor search (19 x 19 template, 10 % allowance,
// 424 x 300 area) and a card-corner search (5 x 5 template, 559 x 54 hand strip).
#include <benchmark/benchmark.h>

#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <random>

#include "screen/toolkit/template_search.h"

namespace {

constexpr Colour kFelt = Rgb(31, 102, 58);
constexpr Colour kFace = Rgb(247, 234, 204);
constexpr int kTolerance = 30;

// Table felt with a little noise, as a rendered page shows after scaling.
Image Felt(int w, int h, unsigned seed) {
  Image image(w, h);
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> noise(-3, 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.SetPixel(
          x, y,
          Rgb(RedOf(kFelt) + noise(rng), GreenOf(kFelt) + noise(rng), BlueOf(kFelt) + noise(rng)));
  return image;
}

// A button-like anchor: a light plate with a dark caption stroke.
Image AnchorTemplate() {
  Image t(19, 19, Rgb(214, 180, 72));
  for (int i = 3; i < 16; ++i) {
    t.SetPixel(i, 9, Rgb(40, 20, 10));
    t.SetPixel(9, i, Rgb(40, 20, 10));
    t.SetPixel(i, i, Rgb(90, 40, 20));
  }
  return t;
}

// The hand: overlapping light cards with black edges on the felt.
Image HandStrip() {
  Image strip = Felt(559, 54, 7);
  for (int card = 0; card < 13; ++card) {
    const int left = 8 + card * 36;
    strip.FillRect({left, 6, left + 70, 53}, kFace);
    strip.FillRect({left, 6, left + 70, 6}, 0);
    strip.FillRect({left, 6, left, 53}, 0);
  }
  return strip;
}

// A dimmed card's corner: absent from a hand of bright cards, so the whole strip is searched.
Image DimmedCorner() {
  Image t(5, 5, Rgb(142, 134, 116));
  t.FillRect({0, 0, 4, 0}, 0);
  t.FillRect({0, 0, 0, 4}, 0);
  return t;
}

struct Scene {
  Image picture;
  Image templ;
  int percentage;
};

Scene AnchorAbsent() {
  return {Felt(424, 300, 1), AnchorTemplate(), 10};
}

Scene AnchorNearEnd() {
  Scene s = AnchorAbsent();
  s.picture.Blit(s.templ, 424 - 19 - 30, 300 - 19 - 2);
  return s;
}

Scene CornerAbsent() {
  return {HandStrip(), DimmedCorner(), 7};
}

cv::Mat ToMat(const Image& image) {
  cv::Mat mat(image.Height(), image.Width(), CV_8UC3);
  for (int y = 0; y < image.Height(); ++y)
    std::memcpy(mat.ptr(y), image.Row(y), static_cast<std::size_t>(3 * image.Width()));
  return mat;
}

void Ours(benchmark::State& state, Scene (*make)()) {
  const Scene s = make();
  Point out;
  bool found = false;
  for (auto _ : state) {
    found = FindBitmapFuzzy(s.picture, s.templ, out, s.percentage, kTolerance);
    benchmark::DoNotOptimize(found);
    benchmark::DoNotOptimize(out);
  }
  state.counters["found"] = found ? 1 : 0;
}

// The pictures are converted once, outside the timed loop, as a caller keeping grayscale
// templates and one grayscale snapshot per pass would have them.
cv::Mat ToGray(const Image& image) {
  cv::Mat gray;
  cv::cvtColor(ToMat(image), gray, cv::COLOR_BGR2GRAY);
  return gray;
}

void MatchLoop(benchmark::State& state, const cv::Mat& picture, const cv::Mat& templ) {
  cv::setNumThreads(1);
  cv::Mat result;
  cv::Point best;
  for (auto _ : state) {
    cv::matchTemplate(picture, templ, result, cv::TM_SQDIFF);
    double lowest = 0;
    cv::minMaxLoc(result, &lowest, nullptr, &best, nullptr);
    benchmark::DoNotOptimize(lowest);
    benchmark::DoNotOptimize(best);
  }
}

void OpenCv(benchmark::State& state, Scene (*make)()) {
  const Scene s = make();
  MatchLoop(state, ToMat(s.picture), ToMat(s.templ));
}

void OpenCvGray(benchmark::State& state, Scene (*make)()) {
  const Scene s = make();
  const cv::Mat picture = ToGray(s.picture);
  MatchLoop(state, picture, ToGray(s.templ));
}

BENCHMARK_CAPTURE(Ours, anchor_19x19_absent_424x300, AnchorAbsent)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OpenCv, anchor_19x19_absent_424x300, AnchorAbsent)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OpenCvGray, anchor_19x19_absent_424x300, AnchorAbsent)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Ours, anchor_19x19_near_end_424x300, AnchorNearEnd)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OpenCv, anchor_19x19_near_end_424x300, AnchorNearEnd)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OpenCvGray, anchor_19x19_near_end_424x300, AnchorNearEnd)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Ours, corner_5x5_absent_559x54, CornerAbsent)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OpenCv, corner_5x5_absent_559x54, CornerAbsent)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OpenCvGray, corner_5x5_absent_559x54, CornerAbsent)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
