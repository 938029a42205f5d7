// display_art <source dir>: draws the card-table display's pictures (slots 0 to 57) and the
// main window's skin, and writes them as res/bitmaps/<id>.bmp.
#include <cstdio>
#include <string>

#include "pictures.h"
#include "platform/bmp_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: display_art <source dir>\n");
    return 2;
  }
  display_art::Pictures pictures;
  display_art::AddCardPictures(pictures);
  display_art::AddButtonPictures(pictures);
  display_art::AddPanelPictures(pictures);
  display_art::AddSkin(pictures, pictures);
  const std::string folder = std::string(argv[1]) + "/res/bitmaps/";
  for (const auto& [id, picture] : pictures) {
    const std::string path = folder + std::to_string(id) + ".bmp";
    if (!WriteBmpFile(path, picture)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  std::printf("%zu pictures written\n", pictures.size());
  return 0;
}
