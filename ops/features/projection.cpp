/*
 * Checks the arguments of camera projection and lens distortion and runs the kernels, for one
 * point or for many. Single points need lists of exact length. Many points are treated as an image
 * with one point in a row, so that the stride between points can be checked like that of an image.
 * The two lens directions share their checks, and they differ in which coordinates are input and
 * which are output.
 */
#include "kernels/features/projection.h"

#include "frame/wrapper.h"
#include "generated/methods.h"
#include "ops/sizes.h"

namespace orv {
namespace {

// Takes one point with three coordinates and gives two pairs, one in camera and one in device
// coordinates. No count or stride is passed, so the lengths must match exactly.
Status projectPoint(const Wrapper& w, ProjectPointKernel* kernel, In<float> pose, In<float> cameraCalibration,
                    In<float> xyz, InOut<float> xyCamera, InOut<float> xyDevice, uint32_t* funcResult) {
  if (anyNull(pose, cameraCalibration, xyz, xyCamera, xyDevice)) return w.badArgument();
  if (pose.length != kPoseLength) return w.badArgument();
  if (cameraCalibration.length != kFullCalibrationLength) return w.badArgument();
  if (xyz.length != 3) return w.badArgument();
  if (xyCamera.length != 2) return w.badArgument();
  if (xyDevice.length != 2) return w.badArgument();
  return w.run(
      [&] { *funcResult = kernel(pose.data, cameraCalibration.data, xyz.data, xyCamera.data, xyDevice.data); });
}

Status projectPoints(const Wrapper& w, ProjectPointsKernel* kernel, In<float> pose, In<float> cameraCalibration,
                     In<float> xyz, uint32_t srcStride, uint32_t xyzSize, InOut<float> xyCamera, InOut<float> xyDevice,
                     uint32_t dstStride, InOut<uint32_t> inFront) {
  if (anyNull(pose, cameraCalibration, xyz, xyCamera, xyDevice)) return w.badArgument();
  if (pose.length != kPoseLength) return w.badArgument();
  if (cameraCalibration.length != kFullCalibrationLength) return w.badArgument();
  // A row is one point of 3 elements and xyzSize is the number of rows, so srcStride is the step
  // from one point to the next.
  if (!holds(plane(xyz, 3, xyzSize, srcStride))) return w.badArgument();
  // Both outputs share dstStride, so they must be laid out alike.
  if (!holds(plane(xyCamera, 2, xyzSize, dstStride))) return w.badArgument();
  if (!holds(plane(xyDevice, 2, xyzSize, dstStride))) return w.badArgument();
  // This list has no stride: it is packed, with exactly one element for a point.
  if (!holdsExactly(inFront, xyzSize)) return w.badArgument();
  return w.run([&] {
    kernel(pose.data, cameraCalibration.data, xyz.data, srcStride, xyzSize, xyCamera.data, xyDevice.data, dstStride,
           inFront.data);
  });
}

// In either direction, the camera coordinates are checked first.
Status lensPoint(const Wrapper& w, In<float> cameraCalibration, auto xyCamera, auto xyDevice, auto kernelCall) {
  // The types of the coordinates are left open because either of them can be the input, which is
  // an In, or the output, which is an InOut.
  if (anyNull(cameraCalibration, xyCamera, xyDevice)) return w.badArgument();
  if (cameraCalibration.length != kFullCalibrationLength) return w.badArgument();
  if (xyCamera.length != 2) return w.badArgument();
  if (xyDevice.length != 2) return w.badArgument();
  return w.run(kernelCall);
}

Status distortPoint(const Wrapper& w, LensPointKernel* kernel, In<float> calibration, In<float> xyCamera,
                    InOut<float> xyDevice) {
  // Camera coordinates go in and device coordinates come out, so here the kernel's order is the
  // same as that of the checks.
  return lensPoint(w, calibration, xyCamera, xyDevice, [&] { kernel(calibration.data, xyCamera.data, xyDevice.data); });
}

Status undistortPoint(const Wrapper& w, LensPointKernel* kernel, In<float> calibration, In<float> xyDevice,
                      InOut<float> xyCamera) {
  // The kernel takes its input first, and here that is xyDevice. The checks still get xyCamera
  // first, so the two argument orders differ on purpose and must not be made alike.
  return lensPoint(w, calibration, xyCamera, xyDevice, [&] { kernel(calibration.data, xyDevice.data, xyCamera.data); });
}

// Serves both directions, since source and target have the same shape: two elements for a point,
// each list with its own stride.
Status lensPoints(const Wrapper& w, LensPointsKernel* kernel, In<float> cameraCalibration, In<float> src,
                  uint32_t srcStride, uint32_t xySize, InOut<float> dst, uint32_t dstStride) {
  if (anyNull(cameraCalibration, src, dst)) return w.badArgument();
  if (cameraCalibration.length != kFullCalibrationLength) return w.badArgument();
  if (!holds(plane(src, 2, xySize, srcStride))) return w.badArgument();
  if (!holds(plane(dst, 2, xySize, dstStride))) return w.badArgument();
  return w.run([&] { kernel(cameraCalibration.data, src.data, srcStride, xySize, dst.data, dstStride); });
}

}  // namespace

ORV_WRAP(orvGeomProjectPoint3x1f32Z, Method, projectPoint, orvGeomProjectPoint3x1f32);
ORV_WRAP(orvGeomProjectPoint3xNf32Z, Method, projectPoints, orvGeomProjectPoint3xNf32);
ORV_WRAP(orvGeomDistortPoint2x1f32Z, Method, distortPoint, orvGeomDistortPoint2x1f32);
// Distorting and undistorting many points differ only in the kernel given here.
ORV_WRAP(orvGeomDistortPoint2xNf32Z, Method, lensPoints, orvGeomDistortPoint2xNf32);
ORV_WRAP(orvGeomUndistortPoint2x1f32Z, Method, undistortPoint, orvGeomUndistortPoint2x1f32);
ORV_WRAP(orvGeomUndistortPoint2xNf32Z, Method, lensPoints, orvGeomUndistortPoint2xNf32);

}  // namespace orv
