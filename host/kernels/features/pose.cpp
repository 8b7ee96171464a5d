/*
 * Scores, refines and estimates camera poses from pairs of a 3D point and its flattened image
 * position, and builds point-to-plane terms from a depth image. Refinement goes through improve,
 * which repeats a weighted least-squares step solved by SVD. One route leads there straight from
 * the pairs; the other takes two kernels, where evaluateError fills arrays of projections, errors,
 * inverse depths and variances, and takeSteps rebuilds pairs from them. A point that is not in
 * front gets zeros in those arrays, and takeSteps drops it by that mark.
 */
#include "kernels/features/pose.h"

#include <optional>

#include "host/kernels/features/camera.h"
#include "host/kernels/features/three_point.h"

namespace orv {
namespace {

using namespace geometry;

// Infinite for a point that is not in front.
double squaredError(const Pose& pose, const Pair<Vector3>& pair) {
  const Vector3 seen = pose(pair.from);
  return inFront(seen) ? (pair.to - flatten(seen)).squaredLength() : HUGE_VAL;
}

// The turn about `axis` by its length, by Rodrigues' formula.
Matrix3 rotationOf(Vector3 axis) {
  const double angle = axis.length();
  // A zero axis has no direction and stays zero. The angle is then 0, so turn returns p itself and
  // the result is the identity.
  const Vector3 unit = angle > 0 ? axis.unit() : axis;
  const auto turn = [&](Vector3 p) {
    return p * std::cos(angle) + unit.cross(p) * std::sin(angle) + unit * (unit.dot(p) * (1 - std::cos(angle)));
  };
  // The turned axes are the columns of the matrix but are listed here as rows, hence the
  // transpose.
  return Matrix3{turn({1, 0, 0}), turn({0, 1, 0}), turn({0, 0, 1})}.transposed();
}

Vector gaussNewtonStep(const Pose& pose, const Pairs<Vector3>& pairs, const Vector& variances) {
  Matrix jacobian{6, {}};
  Vector misses;
  for (size_t i = 0; i < pairs.size(); ++i) {
    const Vector3 seen = pose(pairs[i].from);
    if (!inFront(seen)) continue;
    const Vector2 projected = flatten(seen), miss = pairs[i].to - projected;
    const double weight = 1 / std::sqrt(variances[i]);
    // These are the gradients of x/z and y/z at the seen point, without their common factor 1/z. A
    // small turn w moves the point by w × seen, so the gradient for the turn is seen × byShift.
    for (const Vector3 direction : {Vector3{1, 0, -projected.x}, Vector3{0, 1, -projected.y}}) {
      const Vector3 byShift = direction * (weight / seen.z), byTurn = seen.cross(byShift);
      jacobian.addRow({byShift.x, byShift.y, byShift.z, byTurn.x, byTurn.y, byTurn.z});
    }
    misses.insert(misses.end(), {miss.x * weight, miss.y * weight});
  }
  const Svd svd(jacobian);
  // A point adds two rows, so fewer than three points in front can never reach rank 6.
  require(svd.rank() == 6, KernelNoSolution);
  return svd.solve(misses);
}

struct Schedule {
  int minSteps, maxSteps;
  double shortStep;
};

Pose improve(Pose pose, const Pairs<Vector3>& pairs, const Vector& variances, Schedule schedule) {
  for (int steps = 1; steps <= schedule.maxSteps; ++steps) {
    const Vector step = gaussNewtonStep(pose, pairs, variances);
    // The step holds the shift first and the turn after it. It multiplies from the left because
    // its gradients were taken in the camera's frame, after the pose.
    pose = Pose{rotationOf({step[3], step[4], step[5]}), {step[0], step[1], step[2]}} * pose;
    // A short step ends the loop only from minSteps on, and only after it has been applied.
    if (steps >= schedule.minSteps && std::sqrt(dot(step, step)) < schedule.shortStep) break;
  }
  return pose;
}

void evaluate(const Correspondences* corrs, const float* pose, float maxSqErr, uint16_t* inliers,
              uint32_t* numInliers) {
  const auto error = [model = Pose::read(pose)](const Pair<Vector3>& pair) { return squaredError(model, pair); };
  listInliers<Vector3>(*corrs, error, maxSqErr, inliers, nullptr, numInliers);
}

void refine(const Correspondences* corrs, int16_t minIterations, int16_t maxIterations, float stopCriteria,
            const float* initPose, float* refinedPose) {
  const Pairs<Vector3> pairs = pairsOf<Vector3>(*corrs);
  const Schedule schedule = {minIterations, maxIterations, stopCriteria};
  // Equal variances of 1 leave the pairs unweighted.
  writeFinite(improve(Pose::read(initPose), pairs, Vector(pairs.size(), 1), schedule).values(), refinedPose);
}

// Never 0, which as a variance would take a perfect point's say away.
double medianSquaredError(const Pose& pose, const Pairs<Vector3>& pairs) {
  constexpr double kLeast = 1e-12;
  Vector errors;
  for (const auto& pair : pairs) {
    if (const double error = squaredError(pose, pair); std::isfinite(error)) errors.push_back(error);
  }
  if (errors.empty()) return kLeast;
  // For an even count this is the upper of the two middle errors, such as index 2 of 4.
  const auto median = errors.begin() + errors.size() / 2;
  std::nth_element(errors.begin(), median, errors.end());
  return std::max(*median, kLeast);
}

void evaluateError(const Correspondences* corrs, const float* poseValues, float* projected, float* reprojErr,
                   float* invz, float* reprojVariance) {
  require(corrs->numIndices > 0);
  const Pose pose = Pose::read(poseValues);
  const Pairs<Vector3> pairs = pairsOf<Vector3>(*corrs);
  const double median = medianSquaredError(pose, pairs);
  for (size_t i = 0; i < pairs.size(); ++i) {
    const Vector3 seen = pose(pairs[i].from);
    const bool counts = inFront(seen);
    (counts ? flatten(seen) : Vector2()).write(projected + 2 * i);
    (counts ? pairs[i].to - flatten(seen) : Vector2()).write(reprojErr + 2 * i);
    invz[i] = counts ? 1 / seen.z : 0;
    // The variance grows with the point's own error, which mutes outliers in takeSteps. With a
    // median of 1, squared errors of 0 and 8 give variances 1 and 9, hence weights 1 and 1/3.
    reprojVariance[i] = counts ? squaredError(pose, pairs[i]) + median : 0;
  }
}

// The arrays give the points in the camera's frame, so what is found there is a motion to follow the pose.
template <int kMaxSteps>
void takeSteps(const float* projected, const float* reprojErr, const float* invz, const float* reprojVariance,
               uint32_t numpts, float* pose) {
  Pairs<Vector3> pairs;
  Vector variances;
  for (size_t i = 0; i < numpts; ++i) {
    const double inverseDepth = invz[i], variance = reprojVariance[i];
    // Written as a negated test so that NaN is dropped along with the zeros that evaluateError
    // stores.
    if (!(inverseDepth > 0 && variance > 0)) continue;
    const Vector2 seen = Vector2::read(projected + 2 * i);
    // Undoes the projection: an inverse depth of 0.5 puts the point at depth 2. The error was
    // target minus projection, so adding it back gives the target.
    pairs.push_back({lift(seen) * (1 / inverseDepth), seen + Vector2::read(reprojErr + 2 * i)});
    variances.push_back(variance);
  }
  const Pose start = Pose::read(pose);
  writeFinite((improve(Pose(), pairs, variances, {1, kMaxSteps, 1e-9}) * start).values(), pose);
}

void threePoint(const Correspondences* corrs, float* poses, uint32_t* numPoses) {
  *numPoses = 0;
  const Pairs<Vector3> pairs = pairsOf<Vector3>(*corrs);
  require(pairs.size() >= 3, KernelNoSolution);
  Vector values;
  for (const Pose& pose : posesOfTriangle(std::span(pairs).first<3>())) {
    for (const double value : pose.values()) values.push_back(value);
  }
  // The count stays 0 until the poses have been written.
  writeFinite(values, poses);
  *numPoses = values.size() / kPoseLength;
}

// The point that the depth image shows at the pixel nearest to where `point` appears.
std::optional<Vector3> partnerOf(Vector3 point, const Camera& camera, Image<const uint16_t> depths) {
  if (!inFront(point)) return {};
  const Vector2 xyDevice = camera.toDevice(flatten(point));
  const uint16_t* depth = pixelAt(depths, xyDevice);
  if (!depth || *depth == 0) return {};
  // The ray goes through the rounded pixel, not through the point's exact projection, because the
  // depth was read at that pixel.
  return lift(camera.toCamera(nearestPixel(xyDevice))) * *depth;
}

void icpTerms(const uint16_t* depthData, uint32_t width, uint32_t height, uint32_t stride, const float* pointsNormals,
              uint32_t numPoints, const float* refPose, const float* calibration, float sqDistThreshold, float* sqDists,
              float* errors, float* jacobian) {
  const Image depths(depthData, width, height, stride);
  const Pose pose = Pose::read(refPose);
  const Camera camera(calibration, kRadialCalibrationLength);
  for (size_t i = 0; i < numPoints; ++i) {
    const Vector3 point = pose(Vector3::read(pointsNormals + 6 * i));
    const Vector3 normal = pose.rotation * Vector3::read(pointsNormals + 6 * i + 3);
    const std::optional<Vector3> partner = partnerOf(point, camera, depths);
    const double sqDist = partner ? (*partner - point).squaredLength() : -1;
    // The -1 of a missing partner would pass the threshold, so the partner is tested first. A
    // partner that is too far keeps its distance in sqDists but adds no error or gradient. The
    // gradient is that of moving the partner while point and normal stay fixed, shift before turn.
    const bool counts = partner && sqDist <= sqDistThreshold;
    sqDists[i] = sqDist;
    errors[i] = counts ? normal.dot(*partner - point) : 0;
    (counts ? normal : Vector3()).write(jacobian + 6 * i);
    (counts ? partner->cross(normal) : Vector3()).write(jacobian + 6 * i + 3);
  }
}

}  // namespace

ORV_KERNEL(orvGeomPoseEvaluatef32, evaluate);
ORV_KERNEL(orvGeomPoseRefineGNf32, refine);
ORV_KERNEL(orvGeomPoseEvaluateErrorf32, evaluateError);
ORV_KERNEL(orvGeomPoseOptimizeGNf32, takeSteps<20>);
ORV_KERNEL(orvGeomPoseUpdatef32, takeSteps<1>);
ORV_KERNEL(orvGeom3PointPoseEstimatef32, threePoint);
ORV_KERNEL(orvICPJacobianErrorSE3f32, icpTerms);

}  // namespace orv
