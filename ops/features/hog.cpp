#include "kernels/features/hog.h"

#include "ops/features/objects.h"
#include "ops/sizes.h"

namespace orv {
namespace {

Status initHog(const Wrapper& w, HogInitKernel* kernel, uint32_t width, uint32_t height, uint32_t cellSize,
               uint32_t blockSize, uint32_t blockStep, uint32_t binSize, uint32_t normMethod, uint32_t* vecLength,
               uint32_t* handle, uint32_t* funcResult) {
  const auto create = [&](uint32_t* made) {
    *funcResult = kernel(width, height, cellSize, blockSize, blockStep, binSize, HogNorm(normMethod), vecLength, made);
  };
  return createObject(w, HandleKind::Hog, create, orvHOGDeInit, handle) ? StatusOk : w.mallocFailure();
}

Status extractHog(const Wrapper& w, HogExtractKernel* kernel, In<uint16_t> strength, uint32_t width, uint32_t height,
                  uint32_t strengthStride, In<uint16_t> orientation, uint32_t orientationStride, uint32_t cellSize,
                  uint32_t blockSize, uint32_t blockStep, uint32_t binSize, uint32_t normMethod,
                  InOut<uint16_t> hogVector, uint32_t flen, uint32_t hogHandle, uint32_t* funcResult) {
  if (anyNull(strength, orientation, hogVector)) return w.badArgument();
  // Unlike other methods, this one has never taken a stride of 0 for packed rows.
  if (strengthStride == 0 && width != 0) return w.badArgument();
  if (orientationStride == 0 || width == 0) return w.badArgument();
  if (!holds(plane(strength, width, height, strengthStride))) return w.badArgument();
  if (!holds(plane(orientation, width, height, orientationStride))) return w.badArgument();
  if (!holds(hogVector, flen)) return w.badArgument();
  return useObject(w, HandleKind::Hog, hogHandle, [&] {
    *funcResult = kernel(strength.data, width, height, strengthStride, orientation.data, orientationStride, cellSize,
                         blockSize, blockStep, binSize, HogNorm(normMethod), hogVector.data, flen, hogHandle);
  });
}

}  // namespace

ORV_WRAP(orvHOGInitZ, Method, initHog, orvHOGInit);
ORV_WRAP(orvHOGDeInitZ, Method, retireObject, orvHOGDeInit, HandleKind::Hog);
ORV_WRAP(orvExtractHOGu16Z, Method, extractHog, orvExtractHOGu16);

}  // namespace orv
