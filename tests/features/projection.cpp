/*
 * Takes points through a pose and a lens model and back, comparing with one point worked out by
 * hand. The single-point methods must agree on kInCamera and kOnDevice, and the array methods must
 * honour byte strides and mark points that are not in front. The last test feeds the output of
 * distortion into undistortion and expects the original points again.
 */
#include "tests/features/geometry.h"

namespace orv::test {
namespace {

// A quarter turn about z with a shift: (x, y, z) becomes (1 - y, x, z + 2).
const Floats kPose = {0, -1, 0, 1, 1, 0, 0, 0, 0, 0, 1, 2};
// The first four values are the two focal lengths and the centre, so the distorted (0.38125,
// 0.825) lands at 100 * 0.38125 + 320 = 358.125 and 200 * 0.825 + 240 = 405.
const Floats kCalibration = {100, 200, 320, 240, -0.2f, 0.04f, 0.01f, -0.02f};

// At (0.5, 1), r² is 1.25 and the radial factor 0.8125: (0.40625 + 0.01 - 0.035, 0.8125 - 0.02 + 0.0325).
const Floats kInCamera = {0.5f, 1}, kOnDevice = {358.125f, 405};

const Value kPoseValue = exact(12).of(kPose), kLens = exact(8).of(kCalibration);

// Strides are in bytes, and 0 means packed. One smaller than a point makes points overlap: three
// of 12 bytes at a stride of 4 take 2 * 4 + 12 = 20 bytes, or 5 floats.
const CallTable kCalls({
    {"orvGeomProjectPoint3x1f32Z", "*Z", StatusBadArgument, {kPoseValue, kLens, exact(3), exact(2), exact(2)}},
    {"orvGeomProjectPoint3xNf32Z",
     "*Z",
     StatusBadArgument,
     {kPoseValue, kLens, room(9), 0, 3, room(9), room(9), 12, exact(3)}},
    {"orvGeomProjectPoint3xNf32Z",
     "*Z",
     StatusBadArgument,
     {kPoseValue, kLens, room(5), 4, 3, room(6), room(6), 0, exact(3)}},
    {"orvGeomDistortPoint2x1f32Z", "*Z", StatusBadArgument, {kLens, exact(2).of(kInCamera), exact(2)}},
    {"orvGeomDistortPoint2xNf32Z", "*Z", StatusBadArgument, {kLens, room(6).of(kInCamera), 0, 3, room(4), 4}},
    {"orvGeomUndistortPoint2x1f32Z", "*Z", StatusBadArgument, {kLens, exact(2).of(kOnDevice), exact(2)}},
    {"orvGeomUndistortPoint2xNf32Z", "*Z", StatusBadArgument, {kLens, room(12).of(kOnDevice), 16, 3, room(6), 0}},
});

TEST(Projection, TakesOnePointThroughPoseAndLens) {
  Floats xyCamera(2), xyDevice(2), result(2);
  uint32_t inFront = 0;
  // The pose takes (4, -1, 2) to (2, 4, 4), and dividing by the depth gives (0.5, 1).
  ASSERT_TRUE(runs("orvGeomProjectPoint3x1f32Z", kPose, kCalibration, Floats{4, -1, 2}, xyCamera, xyDevice, &inFront));
  EXPECT_EQ(inFront, 1);
  EXPECT_EQ(xyCamera, kInCamera);
  EXPECT_THAT(xyDevice, IsNear(kOnDevice));
  ASSERT_TRUE(runs("orvGeomDistortPoint2x1f32Z", kCalibration, kInCamera, result));
  EXPECT_THAT(result, IsNear(kOnDevice));
  ASSERT_TRUE(runs("orvGeomUndistortPoint2x1f32Z", kCalibration, kOnDevice, result));
  EXPECT_THAT(result, IsNear(kInCamera));
}

TEST(Projection, MarksThePointsThatAreNotInFront) {
  // The 9s fill the stride of 16 bytes. After the pose the first point has a depth of exactly 0
  // and the last one of -3; neither counts as in front.
  const Floats xyz = {1, 1, -2, 9, 4, -1, 2, 9, 1, 1, -5, 9};
  Floats xyCamera(9, 7), xyDevice(9, 7);
  Words inFront(3, 7);
  ASSERT_TRUE(runs("orvGeomProjectPoint3xNf32Z", kPose, kCalibration, xyz, 16, 3, xyCamera, xyDevice, 12, inFront));
  EXPECT_THAT(inFront, ElementsAre(0, 1, 0));
  // Outputs are 12 bytes apart but hold two floats, so the third keeps its 7. Points not in front
  // are written as zeros.
  EXPECT_THAT(xyCamera, ElementsAre(0, 0, 7, 0.5, 1, 7, 0, 0, 7));
  EXPECT_THAT(xyDevice, IsNear({0, 0, 7, kOnDevice[0], kOnDevice[1], 7, 0, 0, 7}));
}

TEST(Projection, UndistortionUndoesDistortion) {
  // The distorted points lie 12 bytes apart, so 50 of them need 150 floats, while the other two
  // lists are packed.
  Floats points = noise<float>(100, 1, -100, 100), distorted(150), restored(100);
  // Scales the coordinates to between -1 and 1.
  for (float& coordinate : points) coordinate /= 100;
  ASSERT_TRUE(runs("orvGeomDistortPoint2xNf32Z", kCalibration, points, 0, 50, distorted, 12));
  ASSERT_TRUE(runs("orvGeomUndistortPoint2xNf32Z", kCalibration, distorted, 12, 50, restored, 0));
  EXPECT_THAT(restored, IsNear(points, 1e-5f));
}

}  // namespace
}  // namespace orv::test
