// The perspective three-point problem.
#pragma once

#include "host/kernels/features/pairs.h"

namespace orv::geometry {

// The poses, at most `kMaxThreePointPoses`, under which each `from` lies in front of the camera at its `to`. There are
// none for points in a line.
std::vector<Pose> posesOfTriangle(std::span<const Pair<Vector3>, 3> corners);

}  // namespace orv::geometry
