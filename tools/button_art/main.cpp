// button_art <source dir>: draws the main window's button faces and writes them as
// res/bitmaps/<id>.bmp (94 x 30 each): normal, hover, pressed and disabled per button.
#include <cstdio>
#include <string>

#include "button_face.h"
#include "platform/bmp_file.h"

namespace {

// One caption and the bitmap ids under which its Normal, Hover, Pressed and Disabled faces are
// written.
struct FaceSet {
  const char* caption;
  int normal, hover, pressed, disabled;
};

constexpr FaceSet kSets[] = {
    {"Autoplay", 150, 151, 152, 164},  {"Stop", 153, 154, 155, 159},
    {"Play Hint", 144, 145, 146, 162}, {"Show Hint", 147, 148, 149, 163},
    {"Collapse", 138, 139, 140, 160},  {"Expand", 141, 142, 143, 161},
};

}  // namespace

// Exit codes: 2 for wrong usage, 1 for a failed write, and 0 once all 24 faces (six sets of four)
// are written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: button_art <source dir>\n");
    return 2;
  }
  const std::string dir = std::string(argv[1]) + "/res/bitmaps/";
  using button_art::Look;
  for (const FaceSet& set : kSets) {
    const std::pair<int, Look> faces[] = {{set.normal, Look::Normal},
                                          {set.hover, Look::Hover},
                                          {set.pressed, Look::Pressed},
                                          {set.disabled, Look::Disabled}};
    for (const auto& [id, look] : faces) {
      std::string path = dir + std::to_string(id) + ".bmp";
      // Stops at the first file that cannot be written; faces written before it stay on disk.
      if (!WriteBmpFile(path, button_art::DrawFace(set.caption, look))) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
      }
    }
  }
  return 0;
}
