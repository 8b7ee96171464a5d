/*
 * Tests fitting, evaluating and inverting planar transforms. Most cases plant a known matrix, map
 * random points through it and expect the fit to give the matrix back; PairSet carries the points,
 * strides and indices into both the call table and the calls. The rest use small sets worked out
 * by hand, or input that has to be refused or to end without a solution.
 */
#include "tests/features/geometry.h"

namespace orv::test {
namespace {

const Floats kAffine = {2, 0.5f, 3, -1, 1.5f, -4, 0, 0, 1};
// For coordinates up to 50 in size the divisor stays within 1 ± 0.3, so no planted point comes
// near infinity.
const Floats kHomography = {1.2f, 0.1f, 5, -0.2f, 0.9f, -3, 0.004f, -0.002f, 1};
const Floats kUntouched(9, 7);

PairSet planted(const Floats& transform, int count, const Indices& indices = {}) {
  const Floats from = noise<float>(2 * count, 3, -50, 50);
  return {from, mapped(transform, from), indices};
}

const Value kPacked = planted(kHomography, 6).value();
// Five indices select from six pairs, and index 5 reaches the last one. The inlier lists in the
// table still have room for 6, the number of pairs.
const Value kIndexed = planted(kHomography, 6, {5, 0, 2, 3, 1}).strided().value();
const Value kModel = exact(9).of(kHomography);

const CallTable kCalls({
    {"orvGeomAffineFitf32Z", "*", StatusBadArgument, {kIndexed, exact(9)}},
    {"orvGeomHomographyFitf32Z", "*Z", StatusBadArgument, {kPacked, exact(9)}},
    {"orvGeomHomographyFitf32_v2Z", "*Z", StatusBadArgument, {kIndexed, exact(9), 1}},
    {"orvGeomHomographyRobustFitf32Z", "*Z", StatusBadArgument, {kPacked, exact(9), 1.f}},
    {"orvGeomHomographyRobustFitf32_v2Z", "*Z", StatusBadArgument, {kIndexed, exact(9), 1.f, 1}},
    {"orvGeomAffineEvaluatef32Z", "*Z", StatusBadArgument, {kIndexed, room(9).of(kAffine), 1e4f, room(6)}},
    {"orvGeomHomographyEvaluatef32Z", "*Z", StatusBadArgument, {kPacked, kModel, 1.f, exact(6)}},
    {"orvGeomHomographyEvaluatef32_v2Z", "*Z", StatusBadArgument, {kIndexed, kModel, 1.f, exact(6), exact(6)}},
    {"orvInvertAffineTransformf32Z", "*", StatusBadArgument, {exact(9).of(kAffine), room(9)}},
});

TEST(Fitting, RecoversAPlantedTransformFromTheIndexedPairs) {
  // The lists hold the fewest pairs that fix each matrix: three for 6 unknowns, four for 8.
  const std::tuple<const char*, Floats, Indices> kCases[] = {{"orvGeomAffineFitf32Z", kAffine, {4, 1, 2}},
                                                             {"orvGeomHomographyFitf32Z", kHomography, {4, 1, 2, 5}}};
  for (const auto& [method, transform, indices] : kCases) {
    PairSet set = planted(transform, 6, indices);
    // Pair 0 is in neither list, so a fit that read it would be spoiled by the NAN.
    set.to[0] = NAN;
    Floats fitted(9);
    ASSERT_TRUE(runs(method, set.strided().alone(), fitted));
    EXPECT_THAT(fitted, IsNear(transform)) << method;
  }
}

// A client that points its indices past the pairs once they are checked cannot move the kernel.
TEST(Fitting, TheKernelUsesTheIndicesThatWereChecked) {
  std::vector<PairSet> sets = planted(kAffine, 6, {4, 1, 2}).alone();
  // Three indices replace three, so the vector reuses its storage and the change happens in place.
  const BeforeKernel change([&] { sets[0].indices.assign(3, 0xffff); });
  Floats fitted(9);
  ASSERT_TRUE(runs("orvGeomAffineFitf32Z", sets, fitted));
  EXPECT_THAT(fitted, IsNear(kAffine));
}

TEST(Fitting, AffineIsLeastSquares) {
  const PairSet twisted = {{0, 0, 1, 0, 0, 1, 1, 1}, {0, 0, 0, 0, 0, 1, 4, 1}};
  Floats fitted(9);
  ASSERT_TRUE(runs("orvGeomAffineFitf32Z", twisted.alone(), fitted));
  // The x targets 0, 0, 0 and 4 fit no plane. The best one, 2x + 2y - 1, misses each by 1, while y
  // is met exactly.
  EXPECT_THAT(fitted, IsNear({2, 2, -1, 0, 1, 0, 0, 0, 1}));
}

// Each point is paired with two that lie equally far to either side of its true image.
TEST(Fitting, OnlyTheGeometricModeMakesTheDistancesLeast) {
  // For any matrix the squared distances to the two partners add up to twice that to the true
  // image plus a constant, so the planted matrix has the least sum. Mode 0 minimises something
  // else and lands elsewhere.
  const PairSet truth = planted(kHomography, 8);
  const Floats offsets = noise<float>(16, 5, -9, 9);
  const PairSet set = {
      imageOf<float>(16, 2, [&](int i, int) { return truth.from[i]; }),
      imageOf<float>(16, 2, [&](int i, int side) { return truth.to[i] + (2 * side - 1) * offsets[i]; })};
  for (const int mode : {0, 1}) {
    Floats plain(9), robust(9);
    ASSERT_TRUE(runs("orvGeomHomographyFitf32_v2Z", set.alone(), plain, mode, nullptr));
    // The threshold of 1000 is far above the offsets of at most 9, so every pair is an inlier and
    // the robust fit has to match the plain one.
    ASSERT_TRUE(runs("orvGeomHomographyRobustFitf32_v2Z", set.alone(), robust, 1000.f, mode, nullptr));
    EXPECT_EQ(testing::Value(plain, IsNear(kHomography)), mode == 1);
    EXPECT_THAT(robust, IsNear(plain));
  }
}

TEST(Fitting, RobustFitIgnoresOutliers) {
  PairSet set = planted(kHomography, 40);
  const Floats wild = noise<float>(40, 9, 100, 300);
  // The 40 values overwrite the targets of the first 20 pairs, half of the set. The NANs fall in
  // pairs 0 and 1, so 20 good pairs remain.
  std::copy(wild.begin(), wild.end(), set.to.begin());
  set.from[0] = set.to[2] = NAN;
  Floats fitted(9);
  ASSERT_TRUE(runs("orvGeomHomographyRobustFitf32Z", set.alone(), fitted, 0.5f, nullptr));
  EXPECT_THAT(fitted, IsNear(kHomography));
}

TEST(Fitting, DegenerateInputHasNoSolution) {
  const Floats line = {0, 0, 1, 1, 2, 2, 3, 3, 5, 5}, spread = {0, 0, 1, 0, 0, 1, 1, 1, 3, 7};
  const Floats infinite = {0, 0, 1, 0, 0, 1, INFINITY, 1, 3, NAN};
  // Points on one line, a single repeated point, values that are not finite, and only two indexed
  // pairs. The third set has three finite pairs left, which could fix an affine matrix, but the
  // plain fit does not drop the others.
  const PairSet kSets[] = {{line, spread}, {Floats(10, 1), spread}, {infinite, spread}, {spread, spread, {0, 1}}};
  for (const PairSet& set : kSets) {
    Floats fitted = kUntouched;
    uint32_t plain = 0, robust = 0;
    ASSERT_TRUE(runs("orvGeomAffineFitf32Z", set.alone(), fitted));
    ASSERT_TRUE(runs("orvGeomHomographyFitf32_v2Z", set.alone(), fitted, 1, &plain));
    ASSERT_TRUE(runs("orvGeomHomographyRobustFitf32Z", set.alone(), fitted, 1.f, &robust));
    // None of the three calls may write the matrix when it finds no solution.
    EXPECT_EQ(fitted, kUntouched);
    EXPECT_EQ(plain, 3);
    EXPECT_EQ(robust, 3);
  }
}

TEST(Fitting, EvaluationListsTheInliers) {
  const Floats halving = {1, 0, 0, 0, 1, 0, 0, 0, 2};  // As an affine transform, the identity.
  // The indices run backwards, which shows that inliers come in index order and are named by pair,
  // not by position in the list.
  const PairSet set = {{2, 2, 4, 4, 8, 8, 6, 6}, {1, 2, 4, 4, 4, 6, 3, NAN}, {3, 2, 1, 0}};
  Indices inliers(4, 9);
  Floats errors(4, 9);
  uint32_t count = 0;
  ASSERT_TRUE(runs("orvGeomAffineEvaluatef32Z", set.alone(), halving, 4.f, inliers, &count, nullptr));
  EXPECT_EQ(count, 2);
  // Under the identity pair 1 has error 0 and pair 0 has 1, while pair 2 has 4² + 2² = 20. The NAN
  // in pair 3 never counts as an inlier.
  EXPECT_THAT(inliers, ElementsAre(1, 0, 9, 9));
  ASSERT_TRUE(runs("orvGeomHomographyEvaluatef32_v2Z", set.alone(), halving, 4.f, inliers, errors, &count, nullptr));
  EXPECT_THAT(inliers, ElementsAre(2, 0, 9, 9));
  // Errors are squared distances: pair 2 maps to (4, 4), 2 away from (4, 6), and 4 equals the
  // threshold, which still passes.
  EXPECT_THAT(errors, ElementsAre(4, 1, 9, 9));
  // Pair 2 is at a distance of 2 but drops out, since its square is what is compared with 3.
  ASSERT_TRUE(runs("orvGeomHomographyEvaluatef32Z", set.alone(), halving, 3.f, inliers, &count, nullptr));
  EXPECT_EQ(count, 1);
  EXPECT_EQ(inliers[0], 0);
}

TEST(Fitting, InvertsAnAffineTransform) {
  Floats inverse(9);
  uint32_t result = 0;
  ASSERT_TRUE(runs("orvInvertAffineTransformf32Z", kAffine, inverse, nullptr));
  EXPECT_THAT(product(kAffine, inverse, 3), IsNear({1, 0, 0, 0, 1, 0, 0, 0, 1}));
  // The determinant 1 · 4 - 2 · 2 is 0, so there is no inverse.
  ASSERT_TRUE(runs("orvInvertAffineTransformf32Z", Floats{1, 2, 0, 2, 4, 0, 0, 0, 1}, inverse, &result));
  EXPECT_EQ(result, 3);
}

TEST(Fitting, RefusesPairsThatLeadOutsideTheBuffers) {
  Floats fitted(9), errors(2);
  Indices inliers(2);
  // Index 3 is one past the three pairs.
  EXPECT_TRUE(refuses(StatusBadArgument, "orvGeomAffineFitf32Z", planted(kAffine, 3, {0, 1, 3}).alone(), fitted));
  // Each index is valid, but there are three for two pairs, more than the lists of 2 can hold.
  const auto repeated = planted(kAffine, 2, {0, 1, 0}).alone();
  EXPECT_TRUE(
      refuses(StatusBadArgument, "orvGeomAffineEvaluatef32Z", repeated, kAffine, 1.f, inliers, nullptr, nullptr));
  EXPECT_TRUE(refuses(StatusBadArgument, "orvGeomHomographyEvaluatef32_v2Z", repeated, kAffine, 1.f, inliers, errors,
                      nullptr, nullptr));
}

TEST(Fitting, OnlyTheRobustFitsAreSilentWithoutMemory) {
  const auto corrs = planted(kHomography, 4).alone();
  Floats fitted(9);
  host::failAllocationAfter(1);
  EXPECT_TRUE(refuses(StatusFailed, "orvGeomHomographyFitf32Z", corrs, fitted));
  // The capture starts after the plain fit, so it holds only what the robust one logs.
  const host::LogCapture log;
  host::failAllocationAfter(1);
  EXPECT_EQ(session().call("orvGeomHomographyRobustFitf32Z", corrs, fitted, 1.f, nullptr), StatusFailed);
  EXPECT_THAT(log.texts(), testing::IsEmpty());
}

}  // namespace
}  // namespace orv::test
