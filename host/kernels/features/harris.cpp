/*
 * Finds corners from the gradients summed over a small block around each pixel, and refines their
 * positions to fractions of a pixel. The detectors share one path: responsesOf builds a tensor for
 * each pixel and turns it into a number, a list of scored pixels is drawn from those numbers, and
 * writeCorners copies out those that pass a kernel's own test until the list is full. Those tests
 * and the limit count on the strongest corners coming first. Refinement stands apart: it starts
 * from given positions and solves for the point where nearby edges meet.
 */
#include "kernels/features/harris.h"

#include <functional>
#include <optional>
#include <span>

#include "host/kernels/features/bit_mask.h"
#include "host/kernels/features/scored_pixels.h"
#include "host/kernels/sampler.h"
#include "host/kernels/sobel.h"

namespace orv {
namespace {

using Corners = std::vector<ScoredPixel>;

// Sums of products of gradients. Along a straight edge the gradients are parallel and the
// determinant is 0: xx = 4, xy = 2, yy = 1 gives a lesser eigenvalue of (5 - 5) / 2 = 0.
struct StructureTensor {
  double xx = 0, xy = 0, yy = 0;

  double determinant() const { return xx * yy - xy * xy; }
  double trace() const { return xx + yy; }
  double lesserEigenvalue() const { return (trace() - std::sqrt(square(xx - yy) + 4 * xy * xy)) / 2; }
};

// Positive where gradients point in different ways, negative on an edge. With the default
// sensitivity, xx = yy = 10 and xy = 0 give 100 - 0.04 * 400 = 84, while the edge 4, 2, 1 gives 0
// - 0.04 * 25 = -1.
struct HarrisResponse {
  double sensitivity = 0.04;

  double operator()(const StructureTensor& tensor) const {
    return tensor.determinant() - sensitivity * square(tensor.trace());
  }
};

bool isBlockSide(uint32_t side) { return side > 0 && side <= kMaxCornerBlockSide; }

// respond(tensor) for each pixel. The block sums are whole numbers and exact, so that a straight edge has no corners.
template <int N = 3>
ScratchImage<float> responsesOf(Image<const uint8_t> src, auto respond, int blockSide = 3) {
  const Gradients<float, N> gradients(src);
  const std::vector<double> ones(blockSide, 1);
  const auto blockSums = [&](const Image<float>& first, const Image<float>& second) {
    ScratchImage<double> sums(src.width(), src.height());
    mapPixels(sums, std::multiplies<double>(), first, second);
    // Filtering with ones, first one way and then the other, adds up the block around each pixel,
    // in place.
    filterSeparable<double>(sums, std::span(ones), std::span(ones), {}, sums, std::identity());
    return sums;
  };
  // What a Sobel filter of side N gives for a slope of one level per pixel: 8 for 3, 128 for 5 and
  // 2048 for 7.
  constexpr double kSobelGain = 1 << (2 * N - 3);
  // Squared because a tensor holds products of two gradients and a block has blockSide squared
  // pixels. For sides of 3 this is 1 / 576. It is applied after the sums, which therefore stay
  // whole.
  const double scale = 1 / square(kSobelGain * blockSide);
  ScratchImage<float> responses(src.width(), src.height());
  mapPixels(
      responses,
      [&](double xx, double xy, double yy) {
        // invoke accepts a function object as well as a pointer to a member function, such as the
        // one that goodFeatures passes.
        return std::invoke(respond, StructureTensor{xx * scale, xy * scale, yy * scale});
      },
      blockSums(gradients.dx, gradients.dx), blockSums(gradients.dx, gradients.dy),
      blockSums(gradients.dy, gradients.dy));
  return responses;
}

// Writes the corners that pass keep(corner), which is asked in their order, for as long as the list has room.
uint32_t writeCorners(const Corners& corners, uint32_t* xy, uint32_t maxCorners, auto keep) {
  uint32_t count = 0;
  for (auto corner = corners.begin(); corner != corners.end() && count < maxCorners; ++corner) {
    // keep may hold state, so it is asked once for each corner reached, and a refused corner takes
    // no room in the list.
    if (!keep(*corner)) continue;
    *xy++ = corner->x;
    *xy++ = corner->y;
    ++count;
  }
  return count;
}

// Only corners that are written are picked, so a refused one does not keep others away. As the
// strongest come first, the stronger of two close corners stays. The spacing is taken by value and
// changed along the way.
uint32_t writeSpacedCorners(const Corners& corners, uint32_t* xy, uint32_t maxCorners, PickSpacing spacing) {
  return writeCorners(corners, xy, maxCorners, [&](const ScoredPixel& corner) {
    const bool allowed = spacing.allows(corner);
    if (allowed) spacing.pick(corner);
    return allowed;
  });
}

Corners harrisCorners(Image<const uint8_t> src, double threshold, uint32_t border) {
  return maximaAbove(responsesOf(src, HarrisResponse()), threshold, border);
}

// Where a coordinate falls when its side is cut into `parts`.
int partOf(int coordinate, uint32_t side, uint32_t parts) { return uint64_t(coordinate) * parts / side; }

void harris(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t border, uint32_t* xy,
            uint32_t maxCorners, uint32_t* numCorners, uint32_t threshold) {
  const Corners corners = harrisCorners({src, width, height, stride}, threshold, border);
  *numCorners = writeCorners(corners, xy, maxCorners, [](const ScoredPixel&) { return true; });
}

void adaptiveHarris(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t border, uint32_t* xy,
                    uint32_t maxCorners, uint32_t* numCorners, uint32_t threshold) {
  constexpr int kCells = 4;
  // The lower threshold lets in weaker corners as well, for the cells that have no strong one.
  const Corners corners = harrisCorners({src, width, height, stride}, threshold / 16.0, border);
  bool cellHasStrong[kCells][kCells] = {};
  *numCorners = writeCorners(corners, xy, maxCorners, [&](const ScoredPixel& corner) {
    // With a width of 640, x = 500 falls in column 500 * 4 / 640 = 3.
    bool& hasStrong = cellHasStrong[partOf(corner.y, height, kCells)][partOf(corner.x, width, kCells)];
    const bool strong = corner.score > double(threshold);
    // Strong corners come before weak ones, so by the time a weak one is asked about, its cell's
    // flag is settled. With a threshold of 160, a corner of score 40 is kept only if nothing in
    // its cell exceeds 160.
    hasStrong |= strong;
    return strong || !hasStrong;
  });
}

void harrisInMask(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t border, uint32_t* xy,
                  uint32_t maxCorners, uint32_t* numCorners, uint32_t threshold, const uint8_t* bitMask,
                  uint32_t maskWidth, uint32_t maskHeight) {
  // The responses are computed from the whole image and the mask is applied to the finished
  // corners, so the mask's edge cannot create corners of its own.
  const Image image(src, width, height, stride);
  const BitMask mask(bitMask, maskWidth, maskHeight);
  *numCorners = writeCorners(harrisCorners(image, threshold, border), xy, maxCorners,
                             [&](const ScoredPixel& corner) { return mask.allows(corner.x, corner.y, image); });
}

void localMaximum(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t posX, uint32_t posY,
                  uint32_t* maxX, uint32_t* maxY, uint32_t* maxScore) {
  // A response depends on the pixels up to two away.
  constexpr int kSearchReach = 2, kReach = kSearchReach + 2;
  const Image image(src, width, height, stride);
  require(image.contains(posX, posY));
  // The part is at most 9 by 9 pixels and is cut off at the image's sides, so the position is not
  // always in its middle.
  const int x = posX, y = posY, left = std::max(x - kReach, 0), top = std::max(y - kReach, 0);
  const int right = std::min(x + kReach + 1, image.width()), bottom = std::min(y + kReach + 1, image.height());
  const ScratchImage responses = responsesOf(image.part(left, top, right - left, bottom - top), HarrisResponse());
  // i and j count from the part's corner. For x = 10 the part starts at 6, and i = 4 is the
  // position itself; for x = 1 it starts at 0.
  const Corners near = pixelsAbove(responses, 0, [&](int i, int j) {
    return std::abs(left + i - x) <= kSearchReach && std::abs(top + j - y) <= kSearchReach;
  });
  // A flat or straight neighbourhood has no response above 0, and so no maximum to report.
  require(!near.empty(), KernelNoSolution);
  *maxX = left + near[0].x;
  *maxY = top + near[0].y;
  *maxScore = saturate<uint32_t>(near[0].score);
}

void goodFeatures(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t distanceMin,
                  uint32_t border, float barrier, uint32_t* xy, uint32_t maxCorners, uint32_t* numCorners) {
  require(barrier >= 0 && barrier <= 1);
  const Image image(src, width, height, stride);
  // Rounding can leave a trace of an eigenvalue that is really 0.
  constexpr double kRoundingError = 1e-9;
  Corners corners = maximaAbove(responsesOf(image, &StructureTensor::lesserEigenvalue), kRoundingError, border);
  // The barrier is a share of the best score: with 0.1 and a best score of 50, corners that score
  // 4 are dropped. The first corner is taken as the best, and an empty list has none to read.
  const float threshold = corners.empty() ? 0 : barrier * corners[0].score;
  std::erase_if(corners, [threshold](const ScoredPixel& corner) { return corner.score <= threshold; });
  *numCorners = writeSpacedCorners(corners, xy, maxCorners, PickSpacing(width, height, distanceMin));
}

void divideByGreatest(Image<float> image) {
  // Starting at 0 means that an image without positive responses is left as it is, neither divided
  // by 0 nor turned in sign.
  float greatest = 0;
  for (int y = 0; y < image.height(); ++y) {
    greatest = std::max(greatest, *std::max_element(image.row(y), image.row(y) + image.width()));
  }
  if (greatest == 0) return;
  const auto divide = [greatest](float value) { return value / greatest; };
  mapPixels(image, divide, image);
}

void harrisScore(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, float* harrisResp,
                 uint32_t respStride, uint32_t* xy, uint32_t maxCorners, uint32_t* numCorners, float threshold,
                 float sensitivity, uint32_t kernelSize, uint32_t blockSize, uint32_t nmsEnabled, uint32_t minDistance,
                 uint32_t normalizeResponse) {
  require(kernelSize == 3 || kernelSize == 5 || kernelSize == 7);
  require(isBlockSide(blockSize) && sensitivity >= 0 && sensitivity <= 1);
  const Image image(src, width, height, stride);
  const Image out(harrisResp, width, height, respStride);
  const HarrisResponse respond{sensitivity};
  // The filter's side is a template argument, so the three accepted sizes are each spelled out.
  // The check above rules out any other value, which would end up as 7.
  const ScratchImage responses = kernelSize == 3   ? responsesOf<3>(image, respond, blockSize)
                                 : kernelSize == 5 ? responsesOf<5>(image, respond, blockSize)
                                                   : responsesOf<7>(image, respond, blockSize);
  // This comes before the corners are picked, so the threshold then applies to shares of the
  // greatest response, and the image written out holds such shares too.
  if (normalizeResponse) divideByGreatest(responses);
  // Without suppression every pixel above the threshold is a candidate, and only the minimum
  // distance thins them out.
  const Corners corners =
      pixelsAbove(responses, threshold, [&](int x, int y) { return !nmsEnabled || topsItsNeighbors(responses, x, y); });
  *numCorners = writeSpacedCorners(corners, xy, maxCorners, PickSpacing(width, height, minDistance));
  copyImage(responses, out);
}

// At a corner, the gradient of every pixel near it is at right angles to the way from the corner to that pixel.
class CornerRefiner {
 public:
  // The block is sampled one pixel further on each side than the weights reach, so that every
  // weighted pixel has neighbours to take a gradient from.
  CornerRefiner(Image<const uint8_t> image, int blockWidth, int blockHeight)
      : sample_(image), weights_(blockWidth, blockHeight), block_(blockWidth + 2, blockHeight + 2) {
    for (int j = 0; j < blockHeight; ++j) {
      for (int i = 0; i < blockWidth; ++i) {
        // A bell curve that is 1 in the middle. With a width of 5, a pixel two columns away on the
        // middle row weighs exp(-0.64), about 0.53.
        weights_.at(i, j) = std::exp(-square(2 * offsetX(i) / blockWidth) - square(2 * offsetY(j) / blockHeight));
      }
    }
  }

  // Moves the corner step by step until a step is short enough or the iterations run out; either
  // way the latest position counts. A search that fails gives back the start, not the place where
  // it failed.
  Point refine(const Point start, uint32_t maxIterations, float shortStep) {
    if (!sample_.inside(start.x, start.y)) return start;
    Point corner = start;
    for (uint32_t i = 0; i < maxIterations; ++i) {
      const std::optional<Point> step = stepFrom(corner);
      // A flat block or a single edge does not fix a point.
      if (!step) return start;
      corner = {corner.x + step->x, corner.y + step->y};
      // The distance is taken from the start, not from the last position, so that many small steps
      // cannot drift to another corner. A block 5 wide allows 2.5 pixels to each side.
      if (2 * std::abs(corner.x - start.x) > weights_.width() || 2 * std::abs(corner.y - start.y) > weights_.height()) {
        return start;
      }
      if (std::hypot(step->x, step->y) <= shortStep) break;
    }
    return corner;
  }

 private:
  // From the middle of the block to one of its columns or rows.
  double offsetX(int column) const { return column - (weights_.width() - 1) / 2.0; }
  // For 5 rows the offsets run from -2 to 2. For 4 they run from -1.5 to 1.5, so the samples fall
  // evenly around the centre in both cases.
  double offsetY(int row) const { return row - (weights_.height() - 1) / 2.0; }

  // The way to the least-squares meeting point of the edges in the block, if they have one.
  std::optional<Point> stepFrom(Point centre) {
    for (int j = 0; j < block_.height(); ++j) {
      for (int i = 0; i < block_.width(); ++i) {
        // Index 0 is the frame, one pixel before the first weighted column or row, hence the - 1.
        block_.at(i, j) = sample_(centre.x + offsetX(i - 1), centre.y + offsetY(j - 1));
      }
    }
    StructureTensor tensor;
    double pullX = 0, pullY = 0;
    for (int j = 0; j < weights_.height(); ++j) {
      for (int i = 0; i < weights_.width(); ++i) {
        // The + 1 and + 2 allow for the frame. The differences are not halved: the factor is the
        // same in the tensor and in the pulls, so it cancels out of the step. The same goes for
        // the weights, which need not add up to 1.
        const double dx = block_.at(i + 2, j + 1) - block_.at(i, j + 1);
        const double dy = block_.at(i + 1, j + 2) - block_.at(i + 1, j);
        // The gradient times the offset of its pixel. The sought step has to give the same
        // product, and summing this over the block leads to two equations: the tensor times the
        // step equals the pull.
        const double weight = weights_.at(i, j), along = dx * offsetX(i) + dy * offsetY(j);
        tensor.xx += weight * dx * dx;
        tensor.xy += weight * dx * dy;
        tensor.yy += weight * dy * dy;
        pullX += weight * dx * along;
        pullY += weight * dy * along;
      }
    }
    const double determinant = tensor.determinant();
    // Compared with the squared trace, so that the test does not depend on the image's contrast. A
    // flat block has 0 on both sides and is refused too, which keeps the division below from
    // dividing by 0.
    if (determinant <= 1e-6 * square(tensor.trace())) return {};
    // Cramer's rule for the two equations. With xx = 2, yy = 1, xy = 0 and pulls of 1 and 0.5, the
    // step is (0.5, 0.5).
    return Point{float((tensor.yy * pullX - tensor.xy * pullY) / determinant),
                 float((tensor.xx * pullY - tensor.xy * pullX) / determinant)};
  }

  Sampler<const uint8_t> sample_;
  // Its size doubles as the size of the block, for the offsets and for the limit on how far a
  // corner may move.
  ScratchImage<float> weights_;
  ScratchImage<float> block_;  // With a frame of one pixel, for the gradients.
};

void refineCorners(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t blockWidth,
                   uint32_t blockHeight, uint32_t maxIterations, float stopCriteria, const uint32_t* xyInitial,
                   uint32_t nCorners, float* xyOut) {
  // Sides of 0 would leave nothing to sum and would divide by 0 in the weights.
  require(isBlockSide(blockWidth) && isBlockSide(blockHeight));
  // One refiner serves all the corners, so the weights are worked out once and the block's memory
  // is reused.
  CornerRefiner refiner({src, width, height, stride}, blockWidth, blockHeight);
  // A size_t index keeps 2 * i from wrapping for long lists.
  for (size_t i = 0; i < nCorners; ++i) {
    const Point start{float(xyInitial[2 * i]), float(xyInitial[2 * i + 1])};
    const Point corner = refiner.refine(start, maxIterations, stopCriteria);
    xyOut[2 * i] = corner.x;
    xyOut[2 * i + 1] = corner.y;
  }
}

}  // namespace

ORV_KERNEL(orvCornerHarrisu8, harris);
ORV_KERNEL(orvCornerHarrisAdaptiveu8, adaptiveHarris);
ORV_KERNEL(orvCornerHarrisInMasku8, harrisInMask);
ORV_KERNEL(orvLocalHarrisMaxu8, localMaximum);
ORV_KERNEL(orvGoodFeatureToTracku8, goodFeatures);
ORV_KERNEL(orvCornerHarrisScoreu8, harrisScore);
ORV_KERNEL(orvCornerRefineSubPixu8, refineCorners);

}  // namespace orv
