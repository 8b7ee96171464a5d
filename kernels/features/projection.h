// Points on their way through a camera with a full calibration. In an array of points, a stride counts the bytes from
// one point to the next, and 0 means packed points.
#pragma once

#include "kernels/features/camera.h"
#include "kernels/library.h"

namespace orv {

// From the world to camera and device coordinates, which are 0 for a point that is not in front. The result, or the
// point's word of `inFront`, is 1 if it is in front and 0 if not.
using ProjectPointKernel = uint32_t(const float* pose, const float* cameraCalibration, const float* xyz,
                                    float* xyCamera, float* xyDevice);
using ProjectPointsKernel = void(const float* pose, const float* cameraCalibration, const float* xyz,
                                 uint32_t srcStride, uint32_t xyzSize, float* xyCamera, float* xyDevice,
                                 uint32_t dstStride, uint32_t* inFront);

// Distort goes from camera to device coordinates, and Undistort back.
using LensPointKernel = void(const float* cameraCalibration, const float* src, float* dst);
using LensPointsKernel = void(const float* cameraCalibration, const float* src, uint32_t srcStride, uint32_t xySize,
                              float* dst, uint32_t dstStride);

ORV_KERNELS_BEGIN
ProjectPointKernel orvGeomProjectPoint3x1f32;
ProjectPointsKernel orvGeomProjectPoint3xNf32;
LensPointKernel orvGeomDistortPoint2x1f32, orvGeomUndistortPoint2x1f32;
LensPointsKernel orvGeomDistortPoint2xNf32, orvGeomUndistortPoint2xNf32;
ORV_KERNELS_END

}  // namespace orv
