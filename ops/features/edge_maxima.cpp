#include "kernels/features/edge_maxima.h"

#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

Status findMaxima(const Wrapper& w, EdgeMaximaKernel* kernel, In<uint8_t> src, uint32_t srcWidth, uint32_t srcHeight,
                  uint32_t srcStride, In<float> pos, In<float> normal, uint32_t maxDistance, uint32_t maxNumMaxima,
                  uint32_t minGradient, uint32_t maxAngleDiff, Out<int32_t> maxima, uint32_t* numMaxima,
                  uint32_t* funcResult) {
  *funcResult = KernelBadArgument;
  const Plane image = plane(src, srcWidth, srcHeight, srcStride);
  if (!wellFormed(image) || anyNull(pos, normal, maxima)) return w.badParameter();
  if (!holdsExactly(pos, 2) || !holds(image) || !holdsExactly(normal, 2) || !holdsExactly(maxima, maxNumMaxima)) {
    return w.badParameter();
  }
  return w.run([&] {
    *funcResult = kernel(src.data, srcWidth, srcHeight, srcStride, pos.data, normal.data, maxDistance, maxNumMaxima,
                         minGradient, maxAngleDiff, maxima.data, numMaxima);
  });
}

}  // namespace

ORV_WRAP(orvFindMultipleMaximau8Z, Method, findMaxima, orvFindMultipleMaximau8);

}  // namespace orv
