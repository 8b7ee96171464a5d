#include "kernels/features/fitting.h"

#include "ops/features/correspondences.h"

namespace orv {
namespace {

constexpr uint32_t kFromDimensions = 2;

Status fit(const Wrapper& w, auto kernel, NoMemory noMemory, In<CorrespondenceRecord> corrs, InOut<float> transform,
           auto... options) {
  if (anyNull(corrs, transform)) return w.badArgument();
  if (corrs.length != 1) return w.badArgument();
  if (transform.length != kTransformLength) return w.badArgument();
  const auto call = [&](const Correspondences* pairs) { kernel(pairs, transform.data, options...); };
  return runOnPairs(w, corrs.data[0], kFromDimensions, call, noMemory);
}

Status fitWithResult(const Wrapper& w, auto kernel, NoMemory noMemory, In<CorrespondenceRecord> corrs,
                     InOut<float> homography, auto option, uint32_t* funcResult) {
  return fit(w, resultInto(funcResult, kernel), noMemory, corrs, homography, option);
}

Status fitWithResult(const Wrapper& w, RobustFitWithModeKernel* kernel, NoMemory noMemory,
                     In<CorrespondenceRecord> corr, InOut<float> homography, float reprojThreshold, uint32_t mode,
                     uint32_t* funcResult) {
  return fit(w, resultInto(funcResult, kernel), noMemory, corr, homography, reprojThreshold, mode);
}

Status evaluateAffine(const Wrapper& w, InlierKernel* kernel, In<CorrespondenceRecord> corrs, In<float> affine,
                      float maxsqerr, InOut<uint16_t> inliers, uint32_t* numinliers, uint32_t* funcResult) {
  if (anyNull(corrs, affine, inliers)) return w.badArgument();
  if (corrs.length != 1) return w.badArgument();
  const CorrespondenceRecord& set = corrs.data[0];
  if (set.numCorrespondences == 0) return w.badArgument();
  if (!holds(affine, kTransformLength)) return w.badArgument();
  if (!holds(inliers, set.numCorrespondences)) return w.badArgument();
  if (!holdsInliers(set, inliers)) return w.badArgument();
  return runOnPairs(w, set, kFromDimensions, [&](const Correspondences* pairs) {
    *funcResult = kernel(pairs, affine.data, maxsqerr, inliers.data, numinliers);
  });
}

// `errinliers` is one list or none.
Status listInliers(const Wrapper& w, auto kernel, In<CorrespondenceRecord> corrs, In<float> homography, float maxsqerr,
                   uint32_t* numinliers, InOut<uint16_t> inliers, auto... errinliers) {
  if (anyNull(corrs, homography, inliers, errinliers...)) return w.badArgument();
  if (corrs.length != 1) return w.badArgument();
  const CorrespondenceRecord& set = corrs.data[0];
  if (homography.length != kTransformLength) return w.badArgument();
  if (inliers.length != set.numCorrespondences) return w.badArgument();
  if (((errinliers.length != inliers.length) || ...)) return w.badArgument();
  if (!holdsInliers(set, inliers)) return w.badArgument();
  return runOnPairs(w, set, kFromDimensions, [&](const Correspondences* pairs) {
    kernel(pairs, homography.data, maxsqerr, inliers.data, errinliers.data..., numinliers);
  });
}

Status evaluateHomography(const Wrapper& w, InlierKernel* kernel, In<CorrespondenceRecord> corrs, In<float> homography,
                          float maxsqerr, InOut<uint16_t> inliers, uint32_t* numinliers, uint32_t* funcResult) {
  return listInliers(w, resultInto(funcResult, kernel), corrs, homography, maxsqerr, numinliers, inliers);
}

Status evaluateHomography(const Wrapper& w, InlierErrorKernel* kernel, In<CorrespondenceRecord> corrs,
                          In<float> homography, float maxsqerr, InOut<uint16_t> inliers, InOut<float> errinliers,
                          uint32_t* numinliers, uint32_t* funcResult) {
  return listInliers(w, resultInto(funcResult, kernel), corrs, homography, maxsqerr, numinliers, inliers, errinliers);
}

Status invertAffine(const Wrapper& w, InvertAffineKernel* kernel, In<float> M, InOut<float> invAffineMat,
                    uint32_t* funcResult) {
  if (anyNull(M, invAffineMat)) return w.badArgument();
  if (M.length != kTransformLength) return w.badArgument();
  if (!holds(invAffineMat, kTransformLength)) return w.badArgument();
  return w.run([&] { *funcResult = kernel(M.data, invAffineMat.data); });
}

}  // namespace

ORV_WRAP(orvGeomAffineFitf32Z, Kernel, fit, orvGeomAffineFitf32, NoMemory::Reported);
ORV_WRAP(orvGeomHomographyFitf32Z, Method, fit, orvGeomHomographyFitf32, NoMemory::Reported);
ORV_WRAP(orvGeomHomographyFitf32_v2Z, Method, fitWithResult, orvGeomHomographyFitf32_v2, NoMemory::Reported);
ORV_WRAP(orvGeomHomographyRobustFitf32Z, Method, fitWithResult, orvGeomHomographyRobustFitf32, NoMemory::Silent);
ORV_WRAP(orvGeomHomographyRobustFitf32_v2Z, Method, fitWithResult, orvGeomHomographyRobustFitf32_v2, NoMemory::Silent);

ORV_WRAP(orvGeomAffineEvaluatef32Z, Method, evaluateAffine, orvGeomAffineEvaluatef32);
ORV_WRAP(orvGeomHomographyEvaluatef32Z, Method, evaluateHomography, orvGeomHomographyEvaluatef32);
ORV_WRAP(orvGeomHomographyEvaluatef32_v2Z, Method, evaluateHomography, orvGeomHomographyEvaluatef32_v2);

ORV_WRAP(orvInvertAffineTransformf32Z, Kernel, invertAffine, orvInvertAffineTransformf32);

}  // namespace orv
