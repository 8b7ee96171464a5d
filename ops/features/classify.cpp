/*
 * Guards two kernels, one for binary patterns and one for two-class SVM prediction. Each wrapper
 * relates its buffer lengths to the counts and strides of the call, then runs the kernel and
 * stores its return value in funcResult, apart from the Status.
 */
#include "kernels/features/classify.h"

#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

Status binaryPatterns(const Wrapper& w, BinaryPatternKernel* kernel, In<uint8_t> src, uint32_t srcWidth,
                      uint32_t srcHeight, uint32_t srcStride, uint32_t radius, uint32_t neighbors, InOut<uint8_t> dst,
                      uint32_t dstStride, uint32_t* funcResult) {
  // Count keeps the doubling from wrapping: in 32 bits a radius of 2147483648 would give margins
  // of 0.
  const Count margins = Count(radius) * 2;
  if (anyNull(src, dst)) return w.badParameter();
  if (!holds(plane(src, srcWidth, srcHeight, srcStride))) return w.badParameter();
  // A Count difference stops at 0, so without this test too large a radius would ask for an empty
  // destination. A radius of 2 on a 10x8 image leaves 6x4.
  if (margins > srcWidth || margins > srcHeight) return w.badParameter();
  if (!holds(plane(dst, srcWidth - margins, srcHeight - margins, dstStride))) return w.badParameter();
  return w.run(
      [&] { *funcResult = kernel(src.data, srcWidth, srcHeight, srcStride, radius, neighbors, dst.data, dstStride); });
}

Status predictClass(const Wrapper& w, SvmPredictKernel* kernel, uint32_t kernelType, float degree, float gamma,
                    float coef0, In<float> sv, uint32_t svLen, uint32_t svNum, uint32_t svStride, In<float> svCoef,
                    float rho, In<float> vec, uint32_t vecNum, uint32_t vecStride, InOut<float> confidence,
                    uint32_t* funcResult) {
  if (anyNull(sv, svCoef, vec, confidence)) return w.badArgument();
  // Support vectors and input vectors share the row length svLen; svCoef has one value for each
  // support vector and confidence one for each input vector.
  if (!holdsExactly(plane(sv, svLen, svNum, svStride))) return w.badArgument();
  if (!holdsExactly(svCoef, svNum)) return w.badArgument();
  if (!holdsExactly(plane(vec, svLen, vecNum, vecStride))) return w.badArgument();
  if (!holdsExactly(confidence, vecNum)) return w.badArgument();
  return w.run([&] {
    *funcResult = kernel(SvmKernelType(kernelType), degree, gamma, coef0, sv.data, svLen, svNum, svStride, svCoef.data,
                         rho, vec.data, vecNum, vecStride, confidence.data);
  });
}

}  // namespace

ORV_WRAP(orvGLBPu8Z, MethodWithC, binaryPatterns, orvGLBPu8);
ORV_WRAP(orvSVMPredict2Classf32Z, MethodWithC, predictClass, orvSVMPredict2Classf32);

}  // namespace orv
