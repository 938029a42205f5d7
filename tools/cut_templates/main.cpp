// Cuts every screen template out of the practice site's sample screens, as they would be
// captured from the site, and writes each as res/bitmaps/<id>.bmp.
#include <cstdio>
#include <map>
#include <string>

#include "platform/bmp_file.h"
#include "practice/page_renderer.h"
#include "practice/sample_screens.h"
#include "practice/template_sizes.h"

using namespace practice;

namespace {

// The rectangle is inclusive, with right and bottom as the last pixels, so {0, 0, 9, 4} yields a
// 10 x 5 image.
Image Crop(const Image& page, Rect r) {
  Image out(r.right - r.left + 1, r.bottom - r.top + 1);
  for (int y = 0; y < out.Height(); ++y) {
    for (int x = 0; x < out.Width(); ++x) out.SetPixel(x, y, page.PixelAt(r.left + x, r.top + y));
  }
  return out;
}

// With inclusive bounds, right must be less than the width and bottom less than the height.
bool InsidePage(const Image& page, Rect r) {
  return r.left >= 0 && r.top >= 0 && r.right < page.Width() && r.bottom < page.Height();
}

}  // namespace

// argv[1] is the bitmap output directory; an optional argv[2] also receives each rendered sample
// page, and those page writes do not affect the exit code.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: cut_templates <bitmap dir> [<screens dir>]\n");
    return 2;
  }
  const std::string outDir = argv[1];
  std::map<int, Image> cuts;
  std::map<int, std::string> source;
  int failures = 0;
  for (const SampleScreen& sample : SampleScreens()) {
    Image page;
    const PageLayout layout = RenderPage(sample.View(), page);
    if (argc > 2) WriteBmpFile(std::string(argv[2]) + "/" + sample.name + ".bmp", page);
    for (const auto& [id, rect] : layout.templateCuts) {
      if (!InsidePage(page, rect)) {
        std::fprintf(stderr, "%d: cut outside the page on %s\n", id, sample.name.c_str());
        ++failures;
        continue;
      }
      const Image cut = Crop(page, rect);
      auto found = cuts.find(id);
      if (found == cuts.end()) {
        cuts.emplace(id, cut);
        source[id] = sample.name;
      } else if (!(found->second == cut)) {
        std::fprintf(stderr, "%d: %s differs from %s\n", id, sample.name.c_str(),
                     source[id].c_str());
        ++failures;
      }
    }
  }
  // Only ids listed in kTemplateSizes are written, and a listed id found on no sample is a
  // failure. The printed size comes from the list, not from the cut.
  for (const TemplateSize& t : kTemplateSizes) {
    auto found = cuts.find(t.id);
    if (found == cuts.end()) {
      std::fprintf(stderr, "%d: not on any sample screen\n", t.id);
      ++failures;
      continue;
    }
    if (!WriteBmpFile(outDir + "/" + std::to_string(t.id) + ".bmp", found->second)) ++failures;
    std::printf("%d %dx%d from %s\n", t.id, t.width, t.height, source[t.id].c_str());
  }
  // Errors are counted rather than stopping the run, so one run reports every problem; any failure
  // exits with 1.
  return failures == 0 ? 0 : 1;
}
