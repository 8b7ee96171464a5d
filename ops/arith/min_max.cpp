/*
 * Wraps kernels that search an image for its smallest and largest values. `findExtremes` serves
 * those that report one location for each, `listExtremes` those that fill caller-sized lists of
 * locations. Both first store `KernelBadArgument` in the result, which the kernel's own status
 * replaces once the checks have passed and it runs.
 */
#include "kernels/arith/min_max.h"

#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

// The element type follows from the kernel, so one body serves the byte, word and float versions.
// Only the image has a length to check, as the outputs are single values.
template <class T>
Status findExtremes(const Wrapper& w, MinMaxKernel<T>* kernel, In<T> src, uint32_t srcWidth, uint32_t srcHeight,
                    uint32_t srcStride, T* minVal, T* maxVal, uint32_t* minLocX, uint32_t* minLocY, uint32_t* maxLocX,
                    uint32_t* maxLocY, uint32_t* funcResult) {
  *funcResult = KernelBadArgument;
  const Plane image = plane(src, srcWidth, srcHeight, srcStride);
  if (!wellFormed(image)) return w.badParameter();
  if (!holds(image)) return w.badParameter();
  return w.run([&] {
    *funcResult = kernel(src.data, srcWidth, srcHeight, srcStride, minVal, maxVal, minLocX, minLocY, maxLocX, maxLocY);
  });
}

// Differs from `findExtremes` in that the locations are arrays. The kernel is given both
// capacities along with the two count outputs.
template <class T>
Status listExtremes(const Wrapper& w, MinMaxListKernel<T>* kernel, In<T> src, uint32_t srcWidth, uint32_t srcHeight,
                    uint32_t srcStride, T* minVal, T* maxVal, InOut<uint32_t> minLocX, InOut<uint32_t> minLocY,
                    InOut<uint32_t> maxLocX, InOut<uint32_t> maxLocY, uint32_t* minCount, uint32_t* maxCount,
                    uint32_t nMinLocSize, uint32_t nMaxLocSize, uint32_t* funcResult) {
  *funcResult = KernelBadArgument;
  const Plane image = plane(src, srcWidth, srcHeight, srcStride);
  if (!wellFormed(image) || anyNull(minLocX, minLocY, maxLocX, maxLocY)) return w.badParameter();
  // The x and y lists of one extreme share a capacity: with `nMinLocSize` 10 and `nMaxLocSize` 20,
  // both minimum lists must hold 10 entries and both maximum lists 20.
  const bool listsFit = holds(minLocX, nMinLocSize) && holds(minLocY, nMinLocSize) && holds(maxLocX, nMaxLocSize) &&
                        holds(maxLocY, nMaxLocSize);
  if (!holds(image) || !listsFit) return w.badParameter();
  return w.run([&] {
    *funcResult = kernel(src.data, srcWidth, srcHeight, srcStride, minVal, maxVal, minLocX.data, minLocY.data,
                         maxLocX.data, maxLocY.data, minCount, maxCount, nMinLocSize, nMaxLocSize);
  });
}

}  // namespace

ORV_WRAP(orvMinMaxLocu8Z, Kernel, findExtremes, orvMinMaxLocu8);
ORV_WRAP(orvMinMaxLocu16Z, Kernel, findExtremes, orvMinMaxLocu16);
ORV_WRAP(orvMinMaxLocs16Z, Kernel, findExtremes, orvMinMaxLocs16);
ORV_WRAP(orvMinMaxLocu32Z, Kernel, findExtremes, orvMinMaxLocu32);
ORV_WRAP(orvMinMaxLocs32Z, Kernel, findExtremes, orvMinMaxLocs32);
ORV_WRAP(orvMinMaxLocf32Z, Kernel, findExtremes, orvMinMaxLocf32);

ORV_WRAP(orvMinMaxLocu8_v2Z, PrefixedMethod, listExtremes, orvMinMaxLocu8_v2);
ORV_WRAP(orvMinMaxLocu16_v2Z, PrefixedMethod, listExtremes, orvMinMaxLocu16_v2);
ORV_WRAP(orvMinMaxLocs16_v2Z, PrefixedMethod, listExtremes, orvMinMaxLocs16_v2);
ORV_WRAP(orvMinMaxLocu32_v2Z, PrefixedMethod, listExtremes, orvMinMaxLocu32_v2);
ORV_WRAP(orvMinMaxLocs32_v2Z, PrefixedMethod, listExtremes, orvMinMaxLocs32_v2);
ORV_WRAP(orvMinMaxLocf32_v2Z, PrefixedMethod, listExtremes, orvMinMaxLocf32_v2);

}  // namespace orv
