#pragma once

#include <cstdint>
#include <functional>

#include "icon_file.h"

// A shape as a test of a point in the unit square (0..1 both ways, y down).
using Shape = std::function<bool(double x, double y)>;

// Paints the shape over the picture in one colour, 8 x 8 samples a pixel for smooth edges.
void Paint(IconImage& image, const Shape& shape, std::uint32_t rgb);

IconImage Blank(int size);

// The pictures themselves.
IconImage ProgramIcon(int size);  // a spade on a teal rounded square
IconImage PlayIcon(int size);     // a red triangle pointing right
IconImage FolderIcon(int size);   // an open folder
