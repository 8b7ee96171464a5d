/*
 * Projects 3D points through a pose and a camera, and converts 2D points between camera and device
 * coordinates in either direction. The work is done by the loops over many points; the
 * single-point kernels call them with a count of one. Points are handled as images with one point
 * to a row, so that the stride between points is the row stride.
 */
#include "kernels/features/projection.h"

#include "host/kernels/features/camera.h"

namespace orv {
namespace {

using namespace geometry;

void projectPoints(const float* poseValues, const float* calibration, const float* xyz, uint32_t srcStride,
                   uint32_t count, float* xyCamera, float* xyDevice, uint32_t dstStride, uint32_t* isInFront) {
  const Pose pose = Pose::read(poseValues);
  const Camera camera(calibration, kFullCalibrationLength);
  const Image points(xyz, 3, count, srcStride);
  // These are views: const fixes where they point, while the loop still writes through them. A
  // point that is not in front gets a default Vector2 in both outputs and a flag of 0.
  const Image inCamera(xyCamera, 2, count, dstStride), onDevice(xyDevice, 2, count, dstStride);
  for (int i = 0; i < points.height(); ++i) {
    const Vector3 seen = pose(Vector3::read(points.row(i)));
    (inFront(seen) ? flatten(seen) : Vector2()).write(inCamera.row(i));
    (inFront(seen) ? camera.toDevice(flatten(seen)) : Vector2()).write(onDevice.row(i));
    isInFront[i] = inFront(seen);
  }
}

uint32_t projectPoint(const float* pose, const float* calibration, const float* xyz, float* xyCamera, float* xyDevice) {
  uint32_t isInFront = 0;
  // With one point only row 0 is used, so no stride is ever stepped over.
  projectPoints(pose, calibration, xyz, 0, 1, xyCamera, xyDevice, 0, &isInFront);
  return isInFront;
}

// The direction is a pointer to a Camera method, fixed at compile time.
template <auto kDirection>
void lensPoints(const float* calibration, const float* src, uint32_t srcStride, uint32_t count, float* dst,
                uint32_t dstStride) {
  const Camera camera(calibration, kFullCalibrationLength);
  const Image in(src, 2, count, srcStride);
  const Image out(dst, 2, count, dstStride);
  for (int i = 0; i < in.height(); ++i) (camera.*kDirection)(Vector2::read(in.row(i))).write(out.row(i));
}

template <auto kDirection>
void lensPoint(const float* calibration, const float* src, float* dst) {
  lensPoints<kDirection>(calibration, src, 0, 1, dst, 0);
}

}  // namespace

ORV_KERNEL(orvGeomProjectPoint3x1f32, projectPoint);
ORV_KERNEL(orvGeomProjectPoint3xNf32, projectPoints);
ORV_KERNEL(orvGeomDistortPoint2x1f32, lensPoint<&Camera::toDevice>);
ORV_KERNEL(orvGeomDistortPoint2xNf32, lensPoints<&Camera::toDevice>);
ORV_KERNEL(orvGeomUndistortPoint2x1f32, lensPoint<&Camera::toCamera>);
ORV_KERNEL(orvGeomUndistortPoint2xNf32, lensPoints<&Camera::toCamera>);

}  // namespace orv
