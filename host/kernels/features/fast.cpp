/*
 * Finds corners by comparing a pixel with a circle of 16 around it: a corner has an arc of
 * adjacent circle pixels that are all brighter, or all darker, than the centre by more than the
 * barrier. Each row goes through a cheap test of all its pixels, a full measurement of those that
 * pass, and, if asked for, a comparison with the neighbours' strengths. Only three rows of
 * strengths are held, so rows must be measured in order, one ahead of the row being reported. The
 * kernels are thin wrappers that differ in arc length, mask and scores.
 */
#include "kernels/features/fast.h"

#include <optional>

#include "host/kernels/features/bit_mask.h"
#include "host/kernels/image.h"

namespace orv {
namespace {

constexpr uint8_t kNoMarks[8] = {};
constexpr int kRadius = 3;
// The circle runs clockwise from the top, and entries i and i + 8 are opposite each other.
constexpr int kCircleX[16] = {0, 1, 2, 3, 3, 3, 2, 1, 0, -1, -2, -3, -3, -3, -2, -1};
constexpr int kCircleY[16] = {-3, -3, -2, -1, 0, 1, 2, 3, 3, 3, 2, 1, 0, -1, -2, -3};

// A pixel's strength is the least difference along its best arc: one more than its score.
template <int kArc>
uint8_t strengthAt(Image<const uint8_t> image, int x, int y) {
  // The first entries are repeated at the end, so that an arc can run past entry 15 without
  // wrapping its index. Differences run from -255 to 255, too wide for a byte.
  int16_t ring[16 + kArc];
  for (int i = 0; i < 16; ++i) ring[i] = image.at(x + kCircleX[i], y + kCircleY[i]) - image.at(x, y);
  std::copy_n(ring, kArc, ring + 16);
  int16_t best = 0;
  for (int start = 0; start < 16; ++start) {
    int16_t low = ring[start], high = low;
    for (int i = 1; i < kArc; ++i) {
      low = std::min(low, ring[start + i]);
      high = std::max(high, ring[start + i]);
    }
    // The least difference is positive only if the whole arc is brighter, and the greatest is
    // negative only if it is all darker. Differences from 12 to 30 give 12, and so do those from
    // -30 to -12; an arc of mixed signs gives nothing above 0.
    best = std::max(best, std::max<int16_t>(low, -high));
  }
  return best;
}

// An arc of 9 or more takes in one of any two opposite pixels. This test of four such pairs, which vectorises, leaves
// few pixels to look at in full.
void markCandidates(Image<const uint8_t> image, int y, int left, int right, uint8_t barrier,
                    uint8_t* __restrict marks) {
  const uint8_t *centres = image.row(y) + left, *ring[8];
  // Takes every other circle pixel, which puts opposite ones four entries apart.
  for (int i = 0; i < 8; ++i) ring[i] = image.row(y + kCircleY[2 * i]) + left + kCircleX[2 * i];
  for (int x = 0; x < right - left; ++x) {
    uint8_t bright = 255, dark = 0;
    for (int i = 0; i < 4; ++i) {
      const uint8_t one = ring[i][x], opposite = ring[i + 4][x];
      // A bright arc needs a bright pixel in each pair, so the weakest pair's brighter pixel
      // bounds it. The dark side mirrors this.
      bright = std::min(bright, std::max(one, opposite));
      dark = std::max(dark, std::min(one, opposite));
    }
    const uint8_t centre = centres[x];
    // Clamping to the centre first keeps the differences from going below 0. With a centre of 100,
    // bright 130 and dark 90, they are 30 and 10, and a barrier of 20 marks the pixel.
    const uint8_t above = std::max(bright, centre) - centre, below = centre - std::min(dark, centre);
    marks[left + x] = std::max(above, below) > barrier;
  }
}

// Strict against the neighbours that come earlier in the scan and not against the later ones, so
// that of two equal neighbours the first one wins and not neither.
bool isLocalMaximum(const uint8_t* above, const uint8_t* here, const uint8_t* below, int x) {
  return here[x] > std::max({above[x - 1], above[x], above[x + 1], here[x - 1]}) &&
         here[x] >= std::max({here[x + 1], below[x - 1], below[x], below[x + 1]});
}

template <int kArc>
uint32_t detect(Image<const uint8_t> image, uint32_t barrier, uint32_t border, uint32_t* xy, uint32_t* scores,
                uint32_t maxCorners, const std::optional<BitMask>& mask = {}, bool suppress = false) {
  // At least the radius, so that the circle stays in the image, and no more than the width or the
  // radius, so that a huge border does not turn negative as an int.
  const int margin = std::clamp<uint32_t>(border, kRadius, std::max(image.width(), kRadius));
  const int right = image.width() - margin, bottom = image.height() - margin;
  // No difference of bytes exceeds 255, and a larger barrier would wrap when markCandidates takes
  // it as a byte.
  if (barrier >= 255 || margin >= right) return 0;

  // The strengths of the corners in three rows, and 0 elsewhere.
  const ScratchImage<uint8_t> strengths(image.width(), 3);
  // Row y + 1 takes the place of row y - 2, which is no longer needed once row y is being
  // reported.
  const auto strengthsOf = [&](int y) { return strengths.row(y % 3); };
  // Marks are rare, so runs of eight empty bytes are skipped at once. The bound on x + 8 keeps the
  // comparison short of `right`.
  const auto forEachMarked = [&](const uint8_t* row, auto visit) {
    for (int x = margin; x < right; ++x) {
      while (x + 8 < right && std::memcmp(row + x, kNoMarks, 8) == 0) x += 8;
      if (row[x]) visit(x);
    }
  };
  const auto measure = [&](int y) {
    uint8_t* row = strengthsOf(y);
    // Clears the strengths left from three rows earlier, which would otherwise compete with the
    // last row's corners.
    if (y >= bottom) return std::fill(row, row + right, 0);
    markCandidates(image, y, margin, right, barrier, row);
    forEachMarked(row, [&](int x) {
      // Pixels outside the mask get strength 0, so they cannot suppress a neighbour inside it.
      const uint8_t strength = !mask || mask->allows(x, y, image) ? strengthAt<kArc>(image, x, y) : 0;
      row[x] = strength > barrier ? strength : 0;
    });
  };

  uint32_t count = 0;
  // The loop measures only the row below the current one, so the first row has to be ready
  // beforehand.
  measure(margin);
  for (int y = margin; y < bottom && count < maxCorners; ++y) {
    measure(y + 1);
    const uint8_t* row = strengthsOf(y);
    forEachMarked(row, [&](int x) {
      // The list can fill up in the middle of a row; the rest of that row is then passed over.
      if (count == maxCorners || (suppress && !isLocalMaximum(strengthsOf(y - 1), row, strengthsOf(y + 1), x))) return;
      xy[2 * count] = x;
      xy[2 * count + 1] = y;
      // With a barrier of 20, the weakest corner has strength 21 and score 20, the greatest
      // barrier that it would still pass.
      if (scores) scores[count] = row[x] - 1;
      ++count;
    });
  }
  return count;
}

template <int kArc>
void scored(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t barrier, uint32_t border,
            uint32_t* xy, uint32_t* scores, uint32_t maxCorners, uint32_t* numCorners, uint32_t nmsEnabled = 0,
            uint32_t* /*tempBuf*/ = nullptr) {
  *numCorners = detect<kArc>({src, width, height, stride}, barrier, border, xy, scores, maxCorners, {}, nmsEnabled);
}

template <int kArc>
void maskedAndScored(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t barrier,
                     uint32_t border, uint32_t* xy, uint32_t* scores, uint32_t maxCorners, uint32_t* numCorners,
                     const uint8_t* mask, uint32_t maskWidth, uint32_t maskHeight, uint32_t nmsEnabled = 0,
                     uint32_t* /*tempBuf*/ = nullptr) {
  *numCorners = detect<kArc>({src, width, height, stride}, barrier, border, xy, scores, maxCorners,
                             BitMask(mask, maskWidth, maskHeight), nmsEnabled);
}

template <int kArc>
void plain(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t barrier, uint32_t border,
           uint32_t* xy, uint32_t maxCorners, uint32_t* numCorners) {
  // Without the last arguments, neighbours are not suppressed, and the null pointer leaves the
  // scores out.
  scored<kArc>(src, width, height, stride, barrier, border, xy, nullptr, maxCorners, numCorners);
}

template <int kArc>
void masked(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t barrier, uint32_t border,
            uint32_t* xy, uint32_t maxCorners, uint32_t* numCorners, const uint8_t* mask, uint32_t maskWidth,
            uint32_t maskHeight) {
  maskedAndScored<kArc>(src, width, height, stride, barrier, border, xy, nullptr, maxCorners, numCorners, mask,
                        maskWidth, maskHeight);
}

}  // namespace

ORV_KERNEL(orvCornerFast9u8, plain<9>);
ORV_KERNEL(orvCornerFast9InMasku8, masked<9>);
ORV_KERNEL(orvCornerFast9Scoreu8, scored<9>);
ORV_KERNEL(orvCornerFast9Scoreu8_v2, scored<9>);
ORV_KERNEL(orvCornerFast9InMaskScoreu8, maskedAndScored<9>);
ORV_KERNEL(orvCornerFast9InMaskScoreu8_v2, maskedAndScored<9>);

ORV_KERNEL(orvCornerFast10u8, plain<10>);
ORV_KERNEL(orvCornerFast10InMasku8, masked<10>);
ORV_KERNEL(orvCornerFast10Scoreu8, scored<10>);
ORV_KERNEL(orvCornerFast10InMaskScoreu8, maskedAndScored<10>);

}  // namespace orv
