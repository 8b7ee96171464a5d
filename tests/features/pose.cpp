/*
 * Checks the pose methods on 3D points and their projections, made either by hand or by mapping
 * random points through kPose. The iterative methods start from kNearby and should arrive at
 * kPose, given enough steps. Errors runs the method that computes the per-point arrays and feeds
 * these to the methods that improve a pose, so the arrays must be computed anew when the pose
 * changes. The three-point solver is judged by whether its poses reproduce the projections, and
 * the ICP terms by points traced by hand.
 */
#include "tests/features/geometry.h"

namespace orv::test {
namespace {

// A pose is three rows of four, with the rotation in front and the translation in the last column,
// here (1, -2, 25).
const Floats kPose = {0.36f, 0.48f, -0.8f, 1, -0.8f, 0.6f, 0, -2, 0.48f, 0.64f, 0.6f, 25};
const Floats kNearby = {0.28f, 0.576f, -0.768f, 2, -0.96f, 0.168f, -0.224f, -1, 0, 0.8f, 0.6f, 27};
const Floats kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};

PairSet planted(int count, int seed = 1) {
  // Coordinates within 9 of zero keep the points in front of the camera: the third row gives a
  // depth of at least 25 - 9 * 1.72 = 9.52.
  const Floats from = noise<float>(3 * count, seed, -9, 9);
  return {from, mapped(kPose, from), imageOf<uint16_t>(count, 1, [](int i, int) { return i; })};
}

const Value kPairs = planted(4).strided().value();
const std::vector<Value> kDescribed = {room(8).of<float>({0, 0, 1, 0, 0, 1, -1, -1}),
                                       room(8).of<float>({0.1f, 0, 0.05f}),
                                       room(4).of<float>({1, 0.5f}),
                                       room(4).of<float>({1}),
                                       4,
                                       room(12).of(kPose)};

// The three-point solver needs 48 floats for up to four poses of 12. The depth image of 3x3 has a
// stride of 8 bytes, so its three rows take 12 values.
const CallTable kCalls({
    {"orvGeomPoseEvaluatef32Z", "*Z", StatusBadArgument, {kPairs, room(12).of(kPose), 1.f, room(4)}},
    {"orvGeomPoseRefineGNf32Z", "*Z", StatusBadArgument, {kPairs, 1, 5, 1e-3f, room(12).of(kNearby), room(12)}},
    {"orvGeomPoseOptimizeGNf32Z", "*Z", StatusBadArgument, kDescribed},
    {"orvGeomPoseUpdatef32Z", "*Z", StatusBadArgument, kDescribed},
    {"orvGeomPoseEvaluateErrorf32Z",
     "*Z",
     StatusBadArgument,
     {planted(4).value(Fit::Least), room(12).of(kPose), room(8), room(8), room(4), room(4)}},
    {"orvGeom3PointPoseEstimatef32Z", "*Z", StatusBadArgument, {kPairs, exact(48)}},
    {"orvICPJacobianErrorSE3f32Z",
     "*C",
     StatusBadArgument,
     {room(12), 3, 3, 8, exact(12).of<float>({0, 0, 90, 0, 0, 1}), 2, exact(12).of(kIdentity),
      exact(6).of<float>({2, 2, 1, 1, 0.1f, 0}), 1e5f, exact(2), exact(2), exact(12)}},
});

// The per-point arrays of a pose, and the methods that go on from them.
struct Errors {
  // The first two arrays hold two floats per index and the others one. The order of declaration
  // matters, because two of them are initialised as copies of their neighbours.
  Floats projected, reprojErr, invz, variance;

  Errors(const PairSet& set, const Floats& pose)
      : projected(2 * set.numIndices, 9), reprojErr(projected), invz(set.numIndices, 9), variance(invz) {
    EXPECT_TRUE(runs("orvGeomPoseEvaluateErrorf32Z", set.alone(), pose, projected, reprojErr, invz, variance, nullptr));
  }

  // The pose is taken by value, so the caller's stays as it was and the improved copy is returned.
  Floats improve(const char* method, Floats pose) const {
    EXPECT_TRUE(runs(method, projected, reprojErr, invz, variance, invz.size(), pose, nullptr));
    return pose;
  }
};

// Under the identity the squared errors are 1, 4 and 0; the last point fits too, but lies behind the camera.
const PairSet kByHand = {{2, 4, 2, 0, 0, 4, 1, 1, 1, 1, 1, -1}, {2, 2, 0, -2, 1, 1, -1, -1}, {1, 0, 3, 2}};

TEST(Pose, EvaluationListsTheInliersInFront) {
  Indices inliers(4, 9);
  uint32_t count = 0;
  // The limit of 2 admits the squared errors 1 and 0 but not 4. That leaves points 0 and 2, and
  // the unused entries keep their 9.
  ASSERT_TRUE(runs("orvGeomPoseEvaluatef32Z", kByHand.alone(), kIdentity, 2.f, inliers, &count, nullptr));
  EXPECT_EQ(count, 2);
  EXPECT_THAT(inliers, ElementsAre(0, 2, 9, 9));
  // Five indices are more than the four points, and the call is refused.
  const PairSet repeated = {kByHand.from, kByHand.to, Indices(5)};
  EXPECT_TRUE(
      refuses(StatusBadArgument, "orvGeomPoseEvaluatef32Z", repeated.alone(), kPose, 2.f, inliers, nullptr, nullptr));
}

TEST(Pose, ErrorsDescribeTheIndexedPoints) {
  const Errors errors(kByHand, kIdentity);
  // Results follow the index list 1, 0, 3, 2. Point 1 projects to (0, 0) against a measured (0,
  // -2), so its inverse depth is 1 / 4 and its variance 1 + 4 = 5. Point 3, behind the camera,
  // gets zeros throughout.
  EXPECT_THAT(errors.projected, ElementsAre(0, 0, 1, 2, 0, 0, 1, 1));
  EXPECT_THAT(errors.reprojErr, ElementsAre(0, -2, 1, 0, 0, 0, 0, 0));
  EXPECT_THAT(errors.invz, ElementsAre(0.25, 0.5, 0, 1));
  EXPECT_THAT(errors.variance, ElementsAre(5, 2, 0, 1));

  Floats none;
  uint32_t result = 0;
  // Without indices there is nothing to compute, and the kernel answers with 1.
  const PairSet unindexed = {kByHand.from, kByHand.to};
  ASSERT_TRUE(runs("orvGeomPoseEvaluateErrorf32Z", unindexed.alone(), kPose, none, none, nullptr, none, &result));
  EXPECT_EQ(result, 1);
}

TEST(Pose, RefinementKeepsToItsSchedule) {
  const PairSet set = planted(8);
  const auto refined = [&](int least, int most, float stop) {
    Floats pose(12);
    EXPECT_TRUE(runs("orvGeomPoseRefineGNf32Z", set.alone(), least, most, stop, kNearby, pose, nullptr));
    return pose;
  };
  EXPECT_THAT(refined(0, 32767, 1e-6f), IsNear(kPose));
  EXPECT_THAT(refined(0, 0xFFFF, 1e-6f), IsNear(kNearby)) << "the count is signed: this is -1";
  // The huge stop value is met at once, but the minimum of 10 rounds still brings the pose home.
  EXPECT_THAT(refined(10, 20, 1e6f), IsNear(kPose));
  EXPECT_THAT(refined(0, 1, 0), testing::Not(IsNear(kPose)));
  // Both take exactly one step: the left one stops as soon as it may, and on the right the maximum
  // of 1 overrides the minimum of 5.
  EXPECT_EQ(refined(0, 20, 1e6f), refined(5, 1, 0));
}

TEST(Pose, OptimizeSettlesAndUpdateTakesOneStep) {
  const Errors errors(planted(8), kNearby);
  EXPECT_THAT(errors.improve("orvGeomPoseOptimizeGNf32Z", kNearby), IsNear(kPose));
  EXPECT_THAT(errors.improve("orvGeomPoseUpdatef32Z", kNearby), testing::Not(IsNear(kPose)));
}

TEST(Pose, RepeatedUpdatesShedOutliers) {
  PairSet set = planted(20);
  // These entries spoil points 0, 2 and 4. Under kPose no planted point projects as far out as 3.
  set.to[0] = set.to[5] = set.to[8] = 3;
  Floats pose = kNearby;
  // The errors are measured again at the latest pose in every round, since the update takes just
  // one step from the arrays it is given.
  for (int round = 0; round < 15; ++round) pose = Errors(set, pose).improve("orvGeomPoseUpdatef32Z", pose);
  EXPECT_THAT(pose, IsNear(kPose));
}

TEST(Pose, PointsInALineGiveNoPose) {
  const Floats line = {0, 0, 0, 1, 1, 1, 2, 2, 2, 4, 4, 4};
  const auto corrs = PairSet{line, mapped(kPose, line)}.alone();
  // Turning about the line leaves its points in place, so no single pose can be derived. Both
  // methods get this buffer and must leave its 7s untouched.
  Floats poses(48, 7);
  uint32_t result = 0, count = 9;
  ASSERT_TRUE(runs("orvGeomPoseRefineGNf32Z", corrs, 1, 5, 0.f, kNearby, poses, &result));
  ASSERT_TRUE(runs("orvGeom3PointPoseEstimatef32Z", corrs, poses, &count));
  EXPECT_EQ(result, 3);
  EXPECT_EQ(count, 0);
  EXPECT_THAT(poses, Each(7));
}

std::vector<Floats> threePointPoses(const PairSet& set) {
  Floats all(48);
  uint32_t count = 0;
  EXPECT_TRUE(runs("orvGeom3PointPoseEstimatef32Z", set.alone(), all, &count));
  std::vector<Floats> poses;
  for (uint32_t i = 0; i < count; ++i) {
    poses.emplace_back(all.begin() + 12 * i, all.begin() + 12 * (i + 1));
    // Every pose returned must map the points onto their projections, not just the planted one.
    EXPECT_THAT(mapped(poses[i], set.from), IsNear(set.to));
  }
  return poses;
}

TEST(Pose, ThreePointsGiveThePlantedPoseAmongOthersThatFit) {
  for (int seed = 1; seed <= 100; ++seed) {
    EXPECT_THAT(threePointPoses(planted(3, seed)), testing::Contains(IsNear(kPose, 0.01f))) << seed;
  }
}

TEST(Pose, AnEquilateralTriangleSeenHeadOnHasFourPoses) {
  // The corners are equally far from the camera, which gives the solver repeated roots. The
  // head-on pose must still be listed once and not twice.
  const Floats corners = {2, 0, 10, -1, std::sqrt(3.f), 10, -1, -std::sqrt(3.f), 10};
  const std::vector<Floats> poses = threePointPoses({corners, mapped(kIdentity, corners)});
  EXPECT_EQ(poses.size(), 4);
  EXPECT_THAT(poses, testing::Contains(IsNear(kIdentity)).Times(1));
}

TEST(Icp, GivesPointToPlaneTerms) {
  // The turn maps (x, y, z) to (-y, x, z + 90), and the pixel is 10 * x / z + 1. The first point
  // becomes (8, 0, 90) and falls at 1.89, so it takes pixel 2 with depth 100, whose partner is
  // (10, 0, 100).
  const std::vector<uint16_t> depths = {0, 500, 100};
  const Floats quarterTurn = {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 90}, camera = {10, 10, 1, 0, 0, 0};
  const Floats points = {
      0, -8,  0,    0.6f, 0, 0.8f,  // At (8, 0, 90), with the partner (10, 0, 100).
      0, 0,   0,    0,    0, 1,     // Too far from its partner.
      0, 9,   0,    0,    0, 1,     // At a pixel without depth.
      0, -90, 0,    0,    0, 1,     // Outside the image.
      0, 0,   -100, 0,    0, 1,     // Behind the camera.
  };
  // The turned normal is (0, 0.6, 0.8). The row holds it, then the partner crossed with it: (-60,
  // -8, 6). The error is the offset (2, 0, 10) along the normal, 8.
  Floats sqDists(5), errors(5, 9), jacobian(30, 9), rows = {0, 0.6f, 0.8f, -60, -8, 6};
  rows.resize(30);
  ASSERT_TRUE(runs("orvICPJacobianErrorSE3f32Z", depths, 3, 1, 0, points, 5, quarterTurn, camera, 200.f, sqDists,
                   errors, jacobian, nullptr));
  // The squared distance is 4 + 100 = 104. The second point's is still reported though it is over
  // the limit, while points without a partner get -1. All four get zero errors and rows.
  EXPECT_THAT(sqDists, IsNear({104, 410 * 410, -1, -1, -1}));
  EXPECT_THAT(errors, IsNear({8, 0, 0, 0, 0}));
  EXPECT_THAT(jacobian, IsNear(rows));
}

}  // namespace
}  // namespace orv::test
