/*
 * Fake window content for the simulated desktop. Paint fills the canvas with one colour and marks
 * pixel (0,0) with the corner colour. Each callback appends its arguments to a public vector, so
 * tests can check what reached the window and in which order.
 */
#pragma once

#include <utility>
#include <vector>

#include "platform/sim/sim_desktop.h"

// Window content for tests: a plain colour with a marked top-left pixel, recording what it hears.
struct RecordingContent : SimWindowContent {
  explicit RecordingContent(Colour fill, Colour corner = Rgb(255, 0, 255))
      : fill(fill), corner(corner) {}

  void Paint(Image& canvas) override {
    canvas.Fill(fill);
    canvas.SetPixel(0, 0, corner);
    paintedSizes.push_back({canvas.Width(), canvas.Height()});
  }
  void OnMouseButton(std::uint32_t flag, Point p) override { clicks.emplace_back(flag, p); }
  void OnKey(int key, bool down) override { keys.emplace_back(key, down); }
  void OnResize(int width, int height) override { resizedTo.push_back({width, height}); }

  Colour fill;
  Colour corner;
  std::vector<Point> paintedSizes;
  std::vector<std::pair<std::uint32_t, Point>> clicks;
  std::vector<std::pair<int, bool>> keys;
  std::vector<Point> resizedTo;
};
