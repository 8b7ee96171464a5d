/*
 * Checks the images of a patch search and runs the matching kernel, either for one patch of fixed
 * size or for a batch of patches of any size. Refusals here use badParameter. Both bodies first
 * ask whether the planes are well formed, then whether the buffers hold them.
 */
#include "kernels/features/patch_search.h"

#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

Status searchPatch(const Wrapper& w, PatchSearchKernel* kernel, In<uint8_t> patch, In<uint8_t> src, uint16_t srcWidth,
                   uint16_t srcHeight, uint16_t centerX, uint16_t centerY, uint16_t extent, uint32_t filterLowVariance,
                   uint16_t* bestX, uint16_t* bestY, uint32_t* bestNCC, uint32_t doSubPixel, float* subX, float* subY,
                   uint32_t* funcResult) {
  // The patch has no size parameters, as its sides are fixed at kPatchSide. Neither plane is given
  // a stride.
  const Plane pattern = plane(patch, kPatchSide, kPatchSide), image = plane(src, srcWidth, srcHeight);
  if (!wellFormed(pattern, image)) return w.badParameter();
  if (!holds(pattern, image)) return w.badParameter();
  return w.run([&] {
    *funcResult = kernel(patch.data, src.data, srcWidth, srcHeight, centerX, centerY, extent, filterLowVariance, bestX,
                         bestY, bestNCC, doSubPixel, subX, subY);
  });
}

Status searchPatches(const Wrapper& w, PatchBatchKernel* kernel, In<uint8_t> patches, uint32_t patchWidth,
                     uint32_t patchHeight, In<uint8_t> src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                     In<uint32_t> searchCenterX, In<uint32_t> searchCenterY, uint32_t searchWidth,
                     uint32_t searchHeight, uint32_t filterLowVariance, InOut<uint32_t> bestX, InOut<uint32_t> bestY,
                     InOut<uint32_t> bestNCC, uint32_t findSubPixel, InOut<float> subX, InOut<float> subY,
                     uint32_t numSearches, uint32_t* funcResult) {
  *funcResult = KernelBadArgument;
  // The result was set to KernelBadArgument just before, so a refused call leaves that value
  // behind. A run replaces it with the kernel's own result.
  const Plane image = plane(src, srcWidth, srcHeight, srcStride);
  // The subX and subY lists are needed even when findSubPixel is 0.
  if (!wellFormed(image) || anyNull(patches, searchCenterX, searchCenterY, bestX, bestY, bestNCC, subX, subY)) {
    return w.badParameter();
  }
  // One count governs all the lists, since search number i uses element i of each.
  const auto onePerSearch = [&](auto... lists) { return (holds(lists, numSearches) && ...); };
  // The patches lie one after another without padding: 10 searches with patches of 16 x 16 need
  // 2560 bytes.
  if (!onePerSearch(searchCenterX, searchCenterY, bestX, bestY, bestNCC, subX, subY) || !holds(image) ||
      !holds(patches, Count(patchWidth) * patchHeight * numSearches)) {
    return w.badParameter();
  }
  return w.run([&] {
    *funcResult = kernel(patches.data, patchWidth, patchHeight, src.data, srcWidth, srcHeight, srcStride,
                         searchCenterX.data, searchCenterY.data, searchWidth, searchHeight, filterLowVariance,
                         bestX.data, bestY.data, bestNCC.data, findSubPixel, subX.data, subY.data, numSearches);
  });
}

}  // namespace

ORV_WRAP(orvNCCPatchOnSquare8x8u8Z, KernelWithZ, searchPatch, orvNCCPatchOnSquare8x8u8_v2);
// The square and the circle search differ only in the kernel.
ORV_WRAP(orvNCCPatchOnCircle8x8u8Z, KernelWithZ, searchPatch, orvNCCPatchOnCircle8x8u8_v2);
ORV_WRAP(orvNCCPatchesOnRectu8Z, Method, searchPatches, orvNCCPatchesOnRectu8);

}  // namespace orv
