/*
 * Fits affine maps and homographies to pairs of points, and lists the pairs that agree with a
 * given model. The plain fits use every pair. The robust one first draws random samples to find a
 * large set of agreeing pairs, tries to enlarge that set with a fit to all of it, and makes the
 * final fit from the larger of the two. Affine models are widened to 3 by 3 matrices, so that both
 * kinds share one measure of error.
 */
#include "kernels/features/fitting.h"

#include <random>

#include "host/kernels/features/plane_fit.h"
#include "host/kernels/numeric.h"

namespace orv {
namespace {

using namespace geometry;

// A homography has eight degrees of freedom and each pair fixes two.
constexpr size_t kSampleSize = 4;

void affineFit(const Correspondences* corrs, float* affine) { writeFit(fitAffine(pairsOf<Vector2>(*corrs)), affine); }

void homographyFit(const Correspondences* corrs, float* homography, uint32_t mode = HomographyAlgebraic) {
  require(mode <= HomographyGeometric);
  writeFit(fitHomography(pairsOf<Vector2>(*corrs), mode), homography);
}

Pairs<Vector2> supportOf(const std::optional<Matrix3>& homography, const Pairs<Vector2>& pairs, double threshold) {
  Pairs<Vector2> support;
  // A sample that determines no homography gets no support, so it cannot replace the best one.
  if (!homography) return support;
  for (const auto& pair : pairs) {
    // The threshold is a distance, and the errors are squared, so it is squared too.
    if (squaredError(*homography, pair) <= square(threshold)) support.push_back(pair);
  }
  return support;
}

// The greatest support that a random sample finds. Sampling ends once a sample of inliers has hardly been missed.
Pairs<Vector2> consensusOf(Pairs<Vector2> pairs, double threshold) {
  constexpr int kMaxSamples = 1000;
  constexpr double kRisk = 1e-3;
  // The default seed is fixed, so the same pairs give the same result on each run.
  std::mt19937 random;
  Pairs<Vector2> best;
  for (int samples = 0; samples < kMaxSamples; ++samples) {
    // The chance that a sample holds inliers only, judged by the best support so far. With half
    // the pairs in it, this is 0.5^4 = 0.0625, and sampling ends after 108 samples, once
    // 0.9375^samples is below 0.001. Before any support is found it is 0, and sampling goes on.
    const double allInliers = std::pow(double(best.size()) / pairs.size(), kSampleSize);
    if (std::pow(1 - allInliers, samples) < kRisk) break;
    // The start of a shuffle: each place swaps with itself or a later one, so the sample's four
    // entries are distinct. This needs at least four pairs, which robustFit ensures, and is why
    // the list is taken by value.
    for (size_t i = 0; i < kSampleSize; ++i) std::swap(pairs[i], pairs[i + random() % (pairs.size() - i)]);
    Pairs<Vector2> support = supportOf(fitHomography({pairs.begin(), pairs.begin() + kSampleSize}), pairs, threshold);
    if (support.size() > best.size()) best = std::move(support);
  }
  return best;
}

void robustFit(const Correspondences* corrs, float* homography, float threshold, uint32_t mode = HomographyAlgebraic) {
  require(threshold > 0 && mode <= HomographyGeometric);
  const Pairs<Vector2> pairs = pairsOf<Vector2>(*corrs);
  require(pairs.size() >= kSampleSize, KernelNoSolution);

  // A fit to all that four noisy points have found may find more.
  Pairs<Vector2> inliers = consensusOf(pairs, threshold);
  Pairs<Vector2> more = supportOf(fitHomography(inliers), pairs, threshold);
  // Only this last fit uses the mode that the caller asked for. On a tie, the sampled set stays.
  writeFit(fitHomography(more.size() > inliers.size() ? more : inliers, mode), homography);
}

Matrix3 readAffine(const float* affine) {
  Vector elements = readFinite(affine, 6);
  // Six numbers make the upper two rows; the fixed last row completes the matrix.
  elements.insert(elements.end(), {0, 0, 1});
  return Matrix3::of(elements);
}

// The reader is a template argument, so that models of different lengths share the code. `errors`
// may be null, as evaluate passes it.
template <Matrix3 read(const float*)>
void evaluateWithErrors(const Correspondences* corrs, const float* model, float maxSqErr, uint16_t* inliers,
                        float* errors, uint32_t* numInliers) {
  const auto error = [transform = read(model)](const Pair<Vector2>& pair) { return squaredError(transform, pair); };
  listInliers<Vector2>(*corrs, error, maxSqErr, inliers, errors, numInliers);
}

template <Matrix3 read(const float*)>
void evaluate(const Correspondences* corrs, const float* model, float maxSqErr, uint16_t* inliers,
              uint32_t* numInliers) {
  evaluateWithErrors<read>(corrs, model, maxSqErr, inliers, nullptr, numInliers);
}

void invertAffine(const float* affine, float* inverse) { writeFinite(readAffine(affine).inverse().values(), inverse); }

}  // namespace

ORV_KERNEL(orvGeomAffineFitf32, affineFit);
ORV_KERNEL(orvGeomHomographyFitf32, homographyFit);
ORV_KERNEL(orvGeomHomographyFitf32_v2, homographyFit);
ORV_KERNEL(orvGeomHomographyRobustFitf32, robustFit);
ORV_KERNEL(orvGeomHomographyRobustFitf32_v2, robustFit);

ORV_KERNEL(orvGeomAffineEvaluatef32, evaluate<readAffine>);
ORV_KERNEL(orvGeomHomographyEvaluatef32, evaluate<Matrix3::read>);
ORV_KERNEL(orvGeomHomographyEvaluatef32_v2, evaluateWithErrors<Matrix3::read>);

ORV_KERNEL(orvInvertAffineTransformf32, invertAffine);

}  // namespace orv
