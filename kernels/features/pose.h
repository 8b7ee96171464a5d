// Camera poses from pairs of a point of the world (`from`) and its camera coordinates (`to`). A point that is not in
// front of the camera is no inlier, and has no say in a step. A step is a translation and then a rotation vector, six
// numbers that move the points in the camera's frame.
#pragma once

#include "kernels/features/camera.h"
#include "kernels/features/correspondences.h"

namespace orv {

// Gauss-Newton on the squared reprojection errors: `maxIterations` steps, or fewer once `minIterations` are done and a
// step is shorter than `stopCriteria`.
using PoseRefineKernel = KernelStatus(const Correspondences* corrs, int16_t minIterations, int16_t maxIterations,
                                      float stopCriteria, const float* initPose, float* refinedPose);

// For each of the `numIndices` indexed pairs (so it refuses a set without indices): the camera coordinates of `from`,
// `to` less those, 1/Z, and a variance. That is the pair's squared error plus the median one, so that outliers weigh
// little. All are 0 for a point that is not in front.
using PoseErrorKernel = KernelStatus(const Correspondences* corrs, const float* pose, float* projected,
                                     float* reprojErr, float* invz, float* reprojVariance);

// Improves the pose for which a PoseErrorKernel has described `numpts` points, weighing each by 1/variance if that is
// positive. Update takes one Gauss-Newton step; Optimize goes on until the pose settles.
using PoseStepKernel = KernelStatus(const float* projected, const float* reprojErr, const float* invz,
                                    const float* reprojVariance, uint32_t numpts, float* pose);

// All poses that fit the first three pairs in use, one after another.
using ThreePointKernel = void(const Correspondences* corrs, float* poses, uint32_t* numPoses);
inline constexpr uint32_t kMaxThreePointPoses = 4;

// The point-to-plane terms of one round of ICP. Each reference point (x y z, then its normal) is moved by `refPose` and
// paired with the point that the depth image shows at its nearest pixel; `camera` is a radial calibration, and depths
// are in the points' unit, 0 for none. Per point it writes the pair's squared distance (-1 without a pair), the
// measured point's height over the reference plane, and a row of six such that row·step = height for the step that
// aligns them. Height and row are 0 without a pair, and beyond `sqDistThreshold`.
using IcpKernel = KernelStatus(const uint16_t* depthData, uint32_t depthWidth, uint32_t depthHeight,
                               uint32_t depthStride, const float* refPointsNormals, uint32_t numPoints,
                               const float* refPose, const float* camera, float sqDistThreshold, float* sqDists,
                               float* errors, float* jacobian);

ORV_KERNELS_BEGIN
InlierKernel orvGeomPoseEvaluatef32;
PoseRefineKernel orvGeomPoseRefineGNf32;
PoseErrorKernel orvGeomPoseEvaluateErrorf32;
PoseStepKernel orvGeomPoseOptimizeGNf32, orvGeomPoseUpdatef32;
ThreePointKernel orvGeom3PointPoseEstimatef32;
IcpKernel orvICPJacobianErrorSE3f32;
ORV_KERNELS_END

}  // namespace orv
