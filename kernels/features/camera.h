// The one camera model of the projection, pose and depth kernels.
//
// A pose is a 3×4 matrix [R t] that takes a point of the world into the camera's frame. There the point (X, Y, Z) is in
// front if Z > 0, and has the camera coordinates (x, y) = (X, Y) / Z. A calibration fx fy cx cy k1 k2 p1 p2 takes
// those, with r² = x² + y², to the device coordinates
//   u = cx + fx·(x·(1 + k1·r² + k2·r⁴) + 2·p1·x·y + p2·(r² + 2·x²))
//   v = cy + fy·(y·(1 + k1·r² + k2·r⁴) + 2·p2·x·y + p1·(r² + 2·y²)).
// The terms that a shorter calibration lacks are 0. One that is not finite, or has a focal length of 0, is refused.
#pragma once

#include <cstdint>

namespace orv {

inline constexpr uint32_t kPoseLength = 12;

inline constexpr uint32_t kPinholeCalibrationLength = 4;
inline constexpr uint32_t kRadialCalibrationLength = 6;
inline constexpr uint32_t kFullCalibrationLength = 8;

}  // namespace orv
