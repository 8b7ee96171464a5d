// Affine transforms and homographies that take `from` to `to`. Both are 3×3 matrices. The last row of an affine
// transform is written as 0 0 1 and never read; a homography is scaled to end in 1, unless it ends in 0.
// Too few points, or points in a line, have no solution.
#pragma once

#include "kernels/features/correspondences.h"

namespace orv {

inline constexpr uint32_t kTransformLength = 9;

// What a homography makes least: the residual of the linear equations in normalised coordinates, or the squared
// distances from `to`, which takes longer. Kernels without a mode are algebraic.
enum HomographyMode : uint32_t { HomographyAlgebraic, HomographyGeometric };

// Least squares over all pairs in use.
using FitKernel = void(const Correspondences* corrs, float* transform);
using FitWithModeKernel = KernelStatus(const Correspondences* corrs, float* homography, uint32_t mode);

// Random sample consensus, then least squares over the pairs that lie within the distance `reprojThreshold`.
using RobustFitKernel = KernelStatus(const Correspondences* corrs, float* homography, float reprojThreshold);
using RobustFitWithModeKernel = KernelStatus(const Correspondences* corrs, float* homography, float reprojThreshold,
                                             uint32_t mode);

// An InlierKernel that also gives each inlier's squared distance, in as many entries.
using InlierErrorKernel = KernelStatus(const Correspondences* corrs, const float* homography, float maxSqErr,
                                       uint16_t* inliers, float* errInliers, uint32_t* numInliers);

using InvertAffineKernel = KernelStatus(const float* M, float* invAffineMat);

ORV_KERNELS_BEGIN
FitKernel orvGeomAffineFitf32, orvGeomHomographyFitf32;
FitWithModeKernel orvGeomHomographyFitf32_v2;
RobustFitKernel orvGeomHomographyRobustFitf32;
RobustFitWithModeKernel orvGeomHomographyRobustFitf32_v2;
InlierKernel orvGeomAffineEvaluatef32, orvGeomHomographyEvaluatef32;
InlierErrorKernel orvGeomHomographyEvaluatef32_v2;
InvertAffineKernel orvInvertAffineTransformf32;
ORV_KERNELS_END

}  // namespace orv
