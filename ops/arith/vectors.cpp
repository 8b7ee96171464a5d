/*
 * Checks the buffers of a sort of eight scores and of a normalization of 36-component vectors
 * before their kernels run.
 */
#include "kernels/arith/vectors.h"

#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

Status sortScores(const Wrapper& w, SortScoresKernel* kernel, In<float> inScores, InOut<float> outScores) {
  if (!holds(inScores, 8) || !holds(outScores, 8)) return w.badArgument();
  return w.run([&] { kernel(inScores.data, outScores.data); });
}

Status normalize(const Wrapper& w, NormalizeVectorsKernel* kernel, In<int8_t> src, uint32_t srcStride, In<float> invLen,
                 uint32_t numVecs, uint32_t reqNorm, InOut<float> dst, In<uint32_t> stopBuild, int32_t* funcResult) {
  // The vectors are treated as an image, 36 elements wide with one row per vector. Only src has a
  // stride; ten vectors fill 360 floats of dst.
  if (!covers(plane(src, 36, numVecs, srcStride), plane(dst, 36, numVecs))) return w.badArgument();
  if (!holds(invLen, numVecs) || !holds(stopBuild, numVecs)) return w.badArgument();
  // Written inside the run, so a refused call leaves the caller's funcResult as it was.
  return w.run(
      [&] { *funcResult = kernel(src.data, srcStride, invLen.data, numVecs, reqNorm, dst.data, stopBuild.data); });
}

}  // namespace

ORV_WRAP(orvSort8Scoresf32Z, Method, sortScores, orvSort8Scoresf32);
ORV_WRAP(orvVecNormalize36s8f32Z, MethodWithC, normalize, orvVecNormalize36s8f32);

}  // namespace orv
