/*
 * Runs transform kernels from one image to another, with a separate body for those that swap the
 * sides and one for an edge map that is both input and output.
 */
#include "kernels/filter/transforms.h"

#include "ops/filter/plain.h"

namespace orv {
namespace {

template <class S, class D>
Status transposing(const Wrapper& w, ImageKernel<S, D>* kernel, In<S> src, uint32_t srcWidth, uint32_t srcHeight,
                   uint32_t srcStride, InOut<D> dst, uint32_t dstStride) {
  // The sides change places: 640 by 480 in gives 640 rows of 480 elements out, so `dstStride` is
  // measured against the source's height. The kernel is told only the source's size.
  return runOnImages(w, plane(src, srcWidth, srcHeight, srcStride), plane(dst, srcHeight, srcWidth, dstStride),
                     [&] { kernel(src.data, srcWidth, srcHeight, srcStride, dst.data, dstStride); });
}

Status weighEdges(const Wrapper& w, EdgeWeightingKernel* kernel, InOut<int16_t> edgeMap, uint32_t edgeMapWidth,
                  uint32_t edgeMapHeight, uint32_t edgeMapStride, auto... settings) {
  if (anyNull(edgeMap)) return w.badArgument();
  // The map must be exactly pitch times height long; a longer buffer is refused too.
  if (!holdsExactly(plane(edgeMap, edgeMapWidth, edgeMapHeight, edgeMapStride))) return w.badArgument();
  return w.run([&] { kernel(edgeMap.data, edgeMapWidth, edgeMapHeight, edgeMapStride, settings...); });
}

}  // namespace

// These keep width and height as they are, so the shared body does; S and D may still differ.
ORV_WRAP(orvDWTHaaru8Z, Kernel, filterImage, orvDWTHaaru8);
ORV_WRAP(orvIDWTHaars16Z, Kernel, filterImage, orvIDWTHaars16);
ORV_WRAP(orvDWT53Tabs16Z, Kernel, filterImage, orvDWT53Tabs16);
ORV_WRAP(orvIDWT53Tabs16Z, Kernel, filterImage, orvIDWT53Tabs16);
ORV_WRAP(orvDCTu8Z, Kernel, filterImage, orvDCTu8);
ORV_WRAP(orvIDCTs16Z, Kernel, filterImage, orvIDCTs16);

ORV_WRAP(orvDWTHaarTransposeu8Z, MethodWithC, transposing, orvDWTHaarTransposeu8);
ORV_WRAP(orvIDWTHaarTransposes16Z, MethodWithC, transposing, orvIDWTHaarTransposes16);
ORV_WRAP(orvDWT53TabTransposes16Z, MethodWithC, transposing, orvDWT53TabTransposes16);
ORV_WRAP(orvIDWT53TabTransposes16Z, MethodWithC, transposing, orvIDWT53TabTransposes16);

ORV_WRAP(orvEdgeWeightings16Z, MethodWithC, weighEdges, orvEdgeWeightings16);

}  // namespace orv
