/*
 * Wraps three kernels for patch descriptors: one copies a rotated patch out of a region, one
 * computes a descriptor from a patch, and one takes means and variances over selected descriptors.
 * The first writes a square of kDescribedSide, the size that the second reads. Constants fix most
 * buffer lengths, but the size of src in sampledMeanAndVar follows from the indexes.
 */
#include "kernels/features/descriptor.h"

#include <algorithm>

#include "frame/heap.h"
#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

Status copyRotated(const Wrapper& w, CopyRotatedKernel* kernel, In<uint8_t> region, InOut<uint8_t> patch,
                   int32_t nOri) {
  if (anyNull(region, patch)) return w.badArgument();
  if (!holdsExactly(region, kRotatedRegionSide * kRotatedRegionSide)) return w.badArgument();
  if (!holdsExactly(patch, kDescribedSide * kDescribedSide)) return w.badArgument();
  return w.run([&] { kernel(region.data, patch.data, nOri); });
}

Status describePatch(const Wrapper& w, DescribePatchKernel* kernel, In<uint8_t> patch, InOut<int8_t> descriptorChar,
                     uint32_t* descriptorNormSq, int32_t* funcResult) {
  if (anyNull(patch, descriptorChar)) return w.badArgument();
  if (!holdsExactly(patch, kDescribedSide * kDescribedSide)) return w.badArgument();
  if (!holdsExactly(descriptorChar, kDescriptorLength)) return w.badArgument();
  return w.run([&] { *funcResult = kernel(patch.data, descriptorChar.data, descriptorNormSq); });
}

Status sampledMeanAndVar(const Wrapper& w, SampledMeanAndVarKernel* kernel, In<float> src, uint32_t first,
                         uint32_t last, In<int32_t> vind, InOut<float> means, InOut<float> vars, InOut<float> temp,
                         int32_t* funcResult) {
  if (anyNull(src, vind, means, vars)) return w.badArgument();
  // `last` is itself a position in vind, so it must lie below the length. This also keeps the
  // range for max_element from being empty, so that its result can be dereferenced.
  if (first > last || last >= vind.length) return w.badArgument();
  if (!holdsExactly(means, kDescriptorLength)) return w.badArgument();
  if (!holdsExactly(vars, kDescriptorLength)) return w.badArgument();
  // temp must be empty, though the kernel still receives its pointer.
  if (temp.length != 0) return w.badArgument();

  // The kernel is not told how long `src` is, so it gets indexes that the client cannot change after the check.
  HeapArray<int32_t> indexes;
  if (!indexes.copy(vind.data, vind.length)) return w.mallocFailure();
  // The indexes after `last` count too: callers size `src` by them.
  const int32_t greatest = std::max(0, *std::max_element(indexes.data() + first, indexes.data() + vind.length));
  // Indexes count descriptors, not floats: if 9 is the greatest, src must hold exactly 10 *
  // kDescriptorLength values.
  if (!holdsExactly(src, (Count(greatest) + 1) * kDescriptorLength)) return w.badArgument();
  return w.run([&] { *funcResult = kernel(src.data, first, last, indexes.data(), means.data, vars.data, temp.data); });
}

}  // namespace

ORV_WRAP(orvCopyRotated17x17u8Z, Method, copyRotated, orvCopyRotated17x17u8);
ORV_WRAP(orvDescriptor17x17u8To36s8Z, Method, describePatch, orvDescriptor17x17u8To36s8);
ORV_WRAP(orvDescriptorSampledMeanAndVar36f32Z, Method, sampledMeanAndVar, orvDescriptorSampledMeanAndVar36f32);

}  // namespace orv
