/*
 * Computes sums of squared differences between one vector and several others, and sums of absolute
 * differences of a patch across an image. Where the other vectors come as a list of records, the
 * kernel wants a plain table of addresses, so `runWithAddressTable` checks each vector, builds the
 * table and makes the call. The callers check the list's own length beforehand, because the helper
 * builds as many entries as the list has while the kernel is told `numB`.
 */
#include "kernels/arith/difference_sums.h"

#include "frame/heap.h"
#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

// The sequences may differ in element type; the fold stops at the first one whose length is wrong.
bool allHoldExactly(uint32_t count, auto... sequences) { return (holdsExactly(sequences, count) && ...); }

// The kernel is told no lengths: it works on vectors of 36 elements and four results, so those
// numbers are fixed here.
Status distancesToFour(const Wrapper& w, FourDistancesKernel* kernel, In<int8_t> A, float invLenA, In<int8_t> B,
                       In<int8_t> C, In<int8_t> D, In<int8_t> E, In<float> invLenB, InOut<float> distances) {
  if (anyNull(A, B, C, D, E, invLenB, distances)) return w.badParameter();
  if (!allHoldExactly(36, A, B, C, D, E) || !allHoldExactly(4, invLenB, distances)) return w.badParameter();
  return w.run([&] { kernel(A.data, invLenA, B.data, C.data, D.data, E.data, invLenB.data, distances.data); });
}

// Runs kernelCall(table) with the addresses of the list's vectors, each of which must hold `length` elements. The table
// starts at the first multiple of `alignment` in its block.
template <class T>
Status runWithAddressTable(const Wrapper& w, In<VectorRecord<T>> list, uint32_t length, uint32_t alignment,
                           auto kernelCall) {
  // With 4-byte pointers, 2^30 entries would need 2^32 bytes, one more than a 32-bit size can
  // express. With 8-byte pointers the size test below already refuses 2^29 entries.
  if (list.length >= 1u << 30) return StatusBadArgument;
  // Runs before the allocation, so a list with a short vector is refused without taking memory.
  for (uint32_t i = 0; i < list.length; ++i) {
    if (!holds(list.data[i].data, length)) return w.badParameter();
  }

  // The spare `alignment - 1` bytes leave room to move the start up. Three 8-byte pointers at
  // alignment 8 take 24 + 7 = 31 bytes.
  const uint64_t size = uint64_t{list.length} * sizeof(const T*) + (alignment - 1);
  HeapArray<uint8_t> block;
  if (size > UINT32_MAX || !block.allocate(static_cast<uint32_t>(size))) return StatusFailed;
  // The negated address modulo the alignment is the distance to the next multiple: for an address
  // ending in 0x3 and alignment 8 it is 5, and for an aligned one 0. This needs an alignment that
  // is a power of two.
  const uintptr_t padding = -reinterpret_cast<uintptr_t>(block.data()) % alignment;
  const T** table = reinterpret_cast<const T**>(block.data() + padding);
  // Only addresses are stored, so the vectors' elements stay where the caller has them.
  for (uint32_t i = 0; i < list.length; ++i) table[i] = list.data[i].data.data;
  return w.run([&] { kernelCall(table); });
}

Status distancesToList36(const Wrapper& w, Distances36Kernel* kernel, In<int8_t> A, float invLenA,
                         In<VectorRecord<int8_t>> B, In<float> invLenB, uint32_t numB, InOut<float> distances) {
  // `A` is required even for an empty list, but the other arrays may be null when `numB` is 0. The
  // kernel is still called then, with a table of no entries.
  if (anyNull(A)) return w.badParameter();
  if (numB != 0 && anyNull(B, invLenB, distances)) return w.badParameter();
  if (!holdsExactly(A, 36) || !allHoldExactly(numB, B, invLenB, distances)) return w.badParameter();
  return runWithAddressTable(w, B, 36, 8,
                             [&](auto table) { kernel(A.data, invLenA, table, invLenB.data, numB, distances.data); });
}

// Unlike the variant for 36 elements, this one refuses an empty list, and takes the vector length
// from the caller.
template <class T>
Status distancesToList(const Wrapper& w, DistancesKernel<T>* kernel, In<T> a, float invLenA, uint32_t length,
                       In<VectorRecord<T>> bList, In<float> invLenB, uint32_t numB, InOut<float> distances) {
  if (numB == 0 || anyNull(a, bList, invLenB, distances)) return w.badParameter();
  if (!holdsExactly(a, length) || !allHoldExactly(numB, bList, invLenB, distances)) return w.badParameter();
  // An alignment of 1 adds no spare bytes and always gives a padding of 0, so the table starts at
  // the block itself.
  return runWithAddressTable(w, bList, length, 1, [&](auto table) {
    kernel(a.data, invLenA, length, table, invLenB.data, numB, distances.data);
  });
}

Status patchDifferences(const Wrapper& w, PatchDifferencesKernel* kernel, In<uint8_t> patch, uint32_t patchStride,
                        In<uint8_t> src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, InOut<uint16_t> dst,
                        uint32_t dstStride) {
  if (anyNull(patch, src, dst)) return w.badArgument();
  // A stride of 0 would call for an empty patch, so here it does not stand for packed rows.
  if (patchStride == 0 || !holdsExactly(plane(patch, kDifferencePatchSide, kDifferencePatchSide, patchStride))) {
    return w.badArgument();
  }
  // The image and its sums have equal width and height; only the patch must match its extent
  // exactly.
  if (!holds(plane(src, srcWidth, srcHeight, srcStride))) return w.badArgument();
  if (!holds(plane(dst, srcWidth, srcHeight, dstStride))) return w.badArgument();
  return w.run([&] { kernel(patch.data, patchStride, src.data, srcWidth, srcHeight, srcStride, dst.data, dstStride); });
}

}  // namespace

ORV_WRAP(orvSumOfSquaredDiffs36x4s8Z, Method, distancesToFour, orvSumOfSquaredDiffs36x4s8);
ORV_WRAP(orvSumOfSquaredDiffs36xNs8Z, Method, distancesToList36, orvSumOfSquaredDiffs36xNs8);
ORV_WRAP(orvSumOfSquaredDiffsu8Z, Method, distancesToList, orvSumOfSquaredDiffsu8);
ORV_WRAP(orvSumOfSquaredDiffss8Z, Method, distancesToList, orvSumOfSquaredDiffss8);
ORV_WRAP(orvSumOfSquaredDiffsf32Z, Method, distancesToList, orvSumOfSquaredDiffsf32);
ORV_WRAP(orvSumOfAbsoluteDiffs8x8u8Z, KernelWithZ, patchDifferences, orvSumOfAbsoluteDiffs8x8u8_v2);

}  // namespace orv
