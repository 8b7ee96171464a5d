/*
 * Checks the arguments of pose estimation and refinement and runs the kernels. Calls that work on
 * matched points take them as one correspondence record, which runOnPairs turns into the form that
 * the kernel reads. The calls on plain arrays go straight to the run. Sizes of outputs come from
 * the record or from the point count, so these must be read before the outputs can be checked.
 */
#include "kernels/features/pose.h"

#include "ops/features/correspondences.h"

namespace orv {
namespace {

// Each call of runOnPairs below passes this value, so all the correspondence kernels here start
// from points with three dimensions.
constexpr uint32_t kFromDimensions = 3;

Status evaluate(const Wrapper& w, InlierKernel* kernel, In<CorrespondenceRecord> corrs, In<float> pose, float maxSquErr,
                InOut<uint16_t> inliers, uint32_t* numInliers, uint32_t* funcResult) {
  if (anyNull(corrs, pose, inliers)) return w.badArgument();
  if (!holds(pose, kPoseLength)) return w.badArgument();
  // The record comes as a list, but the kernel takes a single set. This check also makes it valid
  // to read element 0 below.
  if (corrs.length != 1) return w.badArgument();
  const CorrespondenceRecord& set = corrs.data[0];
  // The caller gives no separate count for the inliers: the record's own numCorrespondences sets
  // how many the list must hold.
  if (!holds(inliers, set.numCorrespondences)) return w.badArgument();
  if (!holdsInliers(set, inliers)) return w.badArgument();
  // `pairs` is made by runOnPairs for this call, so the kernel call must stay inside the lambda.
  return runOnPairs(w, set, kFromDimensions, [&](const Correspondences* pairs) {
    *funcResult = kernel(pairs, pose.data, maxSquErr, inliers.data, numInliers);
  });
}

// The start pose is only read and the refined one goes to a list of its own, so both need the full
// kPoseLength.
Status refine(const Wrapper& w, PoseRefineKernel* kernel, In<CorrespondenceRecord> corrs, int16_t minIterations,
              int16_t maxIterations, float stopCriteria, In<float> initpose, InOut<float> refinedpose,
              uint32_t* funcResult) {
  if (anyNull(corrs, initpose, refinedpose)) return w.badArgument();
  if (!holds(initpose, kPoseLength)) return w.badArgument();
  if (!holds(refinedpose, kPoseLength)) return w.badArgument();
  if (corrs.length != 1) return w.badArgument();
  return runOnPairs(w, corrs.data[0], kFromDimensions, [&](const Correspondences* pairs) {
    *funcResult = kernel(pairs, minIterations, maxIterations, stopCriteria, initpose.data, refinedpose.data);
  });
}

// Serves both the optimize and the update kernel, which have the same signature. The pose is read
// and written in place, or at least passed as a single writable list.
Status step(const Wrapper& w, PoseStepKernel* kernel, In<float> projected, In<float> reprojErr, In<float> invz,
            In<float> reprojVariance, uint32_t numpts, InOut<float> pose, uint32_t* funcResult) {
  if (anyNull(projected, reprojErr, invz, reprojVariance, pose)) return w.badArgument();
  // Projections and errors have two elements for a point, depths and variances one: 100 points
  // need 200, 200, 100 and 100.
  if (!holds(projected, Count(numpts) * 2)) return w.badArgument();
  if (!holds(reprojErr, Count(numpts) * 2)) return w.badArgument();
  if (!holds(invz, numpts)) return w.badArgument();
  if (!holds(reprojVariance, numpts)) return w.badArgument();
  if (!holds(pose, kPoseLength)) return w.badArgument();
  return w.run(
      [&] { *funcResult = kernel(projected.data, reprojErr.data, invz.data, reprojVariance.data, numpts, pose.data); });
}

Status evaluateError(const Wrapper& w, PoseErrorKernel* kernel, In<CorrespondenceRecord> corrs, In<float> pose,
                     InOut<float> projected, InOut<float> reprojErr, InOut<float> invz, InOut<float> reprojVariance,
                     uint32_t* funcResult) {
  if (anyNull(reprojErr, corrs, pose, projected, reprojVariance)) return w.badArgument();
  if (!holds(pose, kPoseLength)) return w.badArgument();
  const CorrespondenceRecord& set = corrs.data[0];
  // The outputs are sized by numIndices, not by numCorrespondences as in evaluate. With 50
  // indices, the first two lists need 100 elements and the other two 50.
  if (!holds(projected, Count(set.numIndices) * 2)) return w.badArgument();
  if (!holds(reprojErr, Count(set.numIndices) * 2)) return w.badArgument();
  if (!holds(invz, set.numIndices)) return w.badArgument();
  if (!holds(reprojVariance, set.numIndices)) return w.badArgument();
  return runOnPairs(w, set, kFromDimensions, [&](const Correspondences* pairs) {
    *funcResult = kernel(pairs, pose.data, projected.data, reprojErr.data, invz.data, reprojVariance.data);
  });
}

Status threePoint(const Wrapper& w, ThreePointKernel* kernel, In<CorrespondenceRecord> corrs, InOut<float> pose,
                  uint32_t* numPoses) {
  if (anyNull(corrs, pose)) return w.badArgument();
  // The list must have room for the largest number of poses, whatever the kernel finds. The caller
  // learns from `*numPoses` how many there are.
  if (pose.length != kMaxThreePointPoses * kPoseLength) return w.badArgument();
  if (corrs.length != 1) return w.badArgument();
  return runOnPairs(w, corrs.data[0], kFromDimensions,
                    [&](const Correspondences* pairs) { kernel(pairs, pose.data, numPoses); });
}

// Compares a depth image with reference points and fills three lists for them. It has no
// correspondence record, so numPoints alone sets the sizes.
Status icp(const Wrapper& w, IcpKernel* kernel, In<uint16_t> depthData, uint32_t depthWidth, uint32_t depthHeight,
           uint32_t depthStride, In<float> refPointsNormals, uint32_t numPoints, In<float> refPose, In<float> camera,
           float sqDistThreshold, InOut<float> sqDists, InOut<float> errors, InOut<float> jacobian,
           uint32_t* funcResult) {
  if (anyNull(depthData, refPointsNormals, refPose, camera, sqDists, errors, jacobian)) return w.badArgument();
  if (!holds(plane(depthData, depthWidth, depthHeight, depthStride))) return w.badArgument();
  // A reference point and its normal take six elements together, so 1000 points need exactly 6000.
  if (!holdsExactly(refPointsNormals, Count(numPoints) * 6)) return w.badArgument();
  if (refPose.length != kPoseLength) return w.badArgument();
  if (camera.length != kRadialCalibrationLength) return w.badArgument();
  if (sqDists.length != numPoints) return w.badArgument();
  if (errors.length != numPoints) return w.badArgument();
  // The Jacobian has six elements for a point too, so it can be compared with the list checked
  // above.
  if (jacobian.length != refPointsNormals.length) return w.badArgument();
  return w.run([&] {
    *funcResult = kernel(depthData.data, depthWidth, depthHeight, depthStride, refPointsNormals.data, numPoints,
                         refPose.data, camera.data, sqDistThreshold, sqDists.data, errors.data, jacobian.data);
  });
}

}  // namespace

ORV_WRAP(orvGeomPoseEvaluatef32Z, Method, evaluate, orvGeomPoseEvaluatef32);
ORV_WRAP(orvGeomPoseRefineGNf32Z, Method, refine, orvGeomPoseRefineGNf32);
ORV_WRAP(orvGeomPoseOptimizeGNf32Z, Method, step, orvGeomPoseOptimizeGNf32);
// Optimize and update share one body, so a change to the checks in `step` affects both.
ORV_WRAP(orvGeomPoseUpdatef32Z, Method, step, orvGeomPoseUpdatef32);
ORV_WRAP(orvGeomPoseEvaluateErrorf32Z, Method, evaluateError, orvGeomPoseEvaluateErrorf32);
ORV_WRAP(orvGeom3PointPoseEstimatef32Z, Method, threePoint, orvGeom3PointPoseEstimatef32);
ORV_WRAP(orvICPJacobianErrorSE3f32Z, MethodWithC, icp, orvICPJacobianErrorSE3f32);

}  // namespace orv
