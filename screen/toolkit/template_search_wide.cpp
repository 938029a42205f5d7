#include "screen/toolkit/template_search_kernel.h"

// Every x86 build takes the wide search: x86-64 always has SSE2, the 32-bit build is compiled
// with -msse2. Without it the search would silently fall back to one candidate at a time.
#if (defined(__i386__) || defined(__x86_64__)) && !defined(__SSE2__)
#error "the template search wants SSE2 on x86: compile with -msse2"
#endif

#if defined(__SSE2__)

#include <emmintrin.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int kLanes = 16;

// The picture split into blue, green and red planes, rows padded so that a 16-byte load at the
// last candidate stays inside.
struct Planes {
  explicit Planes(const Image& image) : stride(image.Width() + kLanes) {
    const std::size_t size = static_cast<std::size_t>(stride) * image.Height();
    for (std::vector<std::uint8_t>* plane : {&b, &g, &r}) plane->assign(size, 0);
    for (int y = 0; y < image.Height(); ++y) {
      const std::uint8_t* src = image.Row(y);
      const std::size_t row = static_cast<std::size_t>(y) * stride;
      for (int x = 0; x < image.Width(); ++x, src += 3) {
        b[row + x] = src[0];
        g[row + x] = src[1];
        r[row + x] = src[2];
      }
    }
  }
  int stride;
  std::vector<std::uint8_t> b, g, r;
};

// One template pixel: where it lies in the planes relative to the candidate, and its colour
// in every lane. Plain bytes, read with unaligned loads: nothing here may count on the 16-byte
// alignment that a 32-bit heap block or stack does not give (an SSE instruction reading an
// aligned-typed operand straight from memory faults when it is not aligned).
// Padded to 64 bytes: in a block that happens to be aligned no load straddles a cache line.
struct TemplatePixel {
  std::uint8_t b[kLanes], g[kLanes], r[kLanes];
  std::size_t offset;
  std::uint8_t padding[64 - 3 * kLanes - sizeof(std::size_t)];
};
static_assert(sizeof(TemplatePixel) == 64);

__m128i LoadLanes(const std::uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

void StoreLanes(std::uint8_t* p, __m128i lanes) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), lanes);
}

__m128i AbsDiff(__m128i a, __m128i b) {
  return _mm_or_si128(_mm_subs_epu8(a, b), _mm_subs_epu8(b, a));
}

}  // namespace

bool ScanCandidatesWide(const Image& picture, const Image& templ, Point& out, int allowance,
                        int tolerance, bool& handled) {
  // Counts saturate at 255 and must stay able to exceed the allowance.
  handled = allowance >= 0 && allowance <= 254 && tolerance >= 0 && tolerance <= 255;
  if (!handled) return false;

  const int w = templ.Width();
  const int h = templ.Height();
  const Planes planes(picture);
  std::vector<TemplatePixel> pixels;
  pixels.reserve(static_cast<std::size_t>(w) * h);
  for (int j = 0; j < h; ++j) {
    const std::uint8_t* t = templ.Row(j);
    for (int i = 0; i < w; ++i, t += 3) {
      TemplatePixel p;
      StoreLanes(p.b, _mm_set1_epi8(static_cast<char>(t[0])));
      StoreLanes(p.g, _mm_set1_epi8(static_cast<char>(t[1])));
      StoreLanes(p.r, _mm_set1_epi8(static_cast<char>(t[2])));
      p.offset = static_cast<std::size_t>(j) * planes.stride + i;
      pixels.push_back(p);
    }
  }

  const __m128i zero = _mm_setzero_si128();
  const __m128i one = _mm_set1_epi8(1);
  const __m128i tol = _mm_set1_epi8(static_cast<char>(tolerance));
  const __m128i allow = _mm_set1_epi8(static_cast<char>(allowance));
  // Lanes past the last candidate of a row start spent.
  static constexpr std::uint8_t kSpentFrom[2 * kLanes] = {
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
      255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};

  const int lastX = picture.Width() - w;
  for (int y = 0; y <= picture.Height() - h; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * planes.stride;
    for (int x0 = 0; x0 <= lastX; x0 += kLanes) {
      const int lanes = std::min(kLanes, lastX - x0 + 1);
      __m128i count = LoadLanes(kSpentFrom + kLanes - lanes);
      const std::uint8_t* pb = planes.b.data() + row + x0;
      const std::uint8_t* pg = planes.g.data() + row + x0;
      const std::uint8_t* pr = planes.r.data() + row + x0;
      int within = 0;
      // Template pixels in the reference order; every four, stop when all lanes are spent.
      for (std::size_t k = 0; k < pixels.size(); ++k) {
        const TemplatePixel& t = pixels[k];
        const __m128i db = AbsDiff(LoadLanes(pb + t.offset), LoadLanes(t.b));
        const __m128i dg = AbsDiff(LoadLanes(pg + t.offset), LoadLanes(t.g));
        const __m128i dr = AbsDiff(LoadLanes(pr + t.offset), LoadLanes(t.r));
        const __m128i over = _mm_or_si128(
            _mm_or_si128(_mm_subs_epu8(db, tol), _mm_subs_epu8(dg, tol)), _mm_subs_epu8(dr, tol));
        count = _mm_adds_epu8(count, _mm_andnot_si128(_mm_cmpeq_epi8(over, zero), one));
        if ((k & 3) == 3 || k + 1 == pixels.size()) {
          within = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_subs_epu8(count, allow), zero));
          if (within == 0) break;
        }
      }
      if (within != 0) {
        const int x = x0 + __builtin_ctz(static_cast<unsigned>(within));
        out = {x + w / 2, y + h / 2};
        return true;
      }
    }
  }
  return false;
}

#else

bool ScanCandidatesWide(const Image&, const Image&, Point&, int, int, bool& handled) {
  handled = false;
  return false;
}

#endif
