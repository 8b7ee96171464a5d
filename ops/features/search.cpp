/*
 * Guards three descriptor search kernels: a walk through a k-means tree, the preparation of a
 * database for linear search, and the linear search itself. Each function compares sequence
 * lengths with the counts passed beside them, and only then lets run call the kernel on the raw
 * pointers. The preparation takes the database arrays as writable and the search takes them as
 * input, so both share one test of their lengths.
 */
#include "kernels/features/search.h"

#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

Status searchTree(const Wrapper& w, KMeansTreeSearchKernel* kernel, In<int8_t> centers, In<uint32_t> invLengths,
                  In<uint32_t> childIndexes, In<uint8_t> numChildren, uint32_t numNodes, In<int8_t> key,
                  int32_t* funcResult) {
  // Every node owns a fixed block of kChildrenPerNode slots. The per-child arrays are sized by
  // that product, and `centers` needs a whole descriptor for each slot; only numChildren has one
  // entry per node.
  const Count children = Count(numNodes) * kChildrenPerNode;
  if (anyNull(centers, invLengths, childIndexes, numChildren, key)) return w.badParameter();
  if (!holds(childIndexes, children) || !holds(centers, children * kDescriptorLength) || !holds(invLengths, children) ||
      !holds(numChildren, numNodes) || !holdsExactly(key, kDescriptorLength)) {
    // The tree search reports a failed check with badParameter, where the other functions here use
    // badArgument.
    return w.badParameter();
  }
  return w.run([&] {
    *funcResult = kernel(centers.data, invLengths.data, childIndexes.data, numChildren.data, numNodes, key.data);
  });
}

// `count` descriptors, with an inverse length and a label for each.
bool holdsDescriptors(auto descriptors, auto invLengths, auto labels, uint32_t count) {
  // Exact lengths keep the three sequences parallel, one entry in each per descriptor. The label
  // type is left open because the database has 16-bit target ids and the source side 32-bit
  // indexes.
  return holdsExactly(descriptors, Count(count) * kDescriptorLength) && holdsExactly(invLengths, count) &&
         holdsExactly(labels, count);
}

Status prepareSearch(const Wrapper& w, LinearSearchPrepareKernel* kernel, In<uint32_t> dbLUT, uint32_t numDBLUT,
                     InOut<int8_t> descDB, InOut<uint32_t> descDBInvLen, InOut<uint16_t> descDBTargetId,
                     InOut<uint32_t> descDBOldIdx, uint32_t numDescDB, int32_t* funcResult) {
  if (anyNull(dbLUT, descDB, descDBInvLen, descDBTargetId, descDBOldIdx)) return w.badArgument();
  // Two elements for each table entry, so a numDBLUT of 1000 needs exactly 2000.
  if (!holdsExactly(dbLUT, Count(numDBLUT) * 2)) return w.badArgument();
  if (!holdsDescriptors(descDB, descDBInvLen, descDBTargetId, numDescDB)) return w.badArgument();
  if (!holdsExactly(descDBOldIdx, numDescDB)) return w.badArgument();
  return w.run([&] {
    *funcResult =
        kernel(dbLUT.data, numDBLUT, descDB.data, descDBInvLen.data, descDBTargetId.data, descDBOldIdx.data, numDescDB);
  });
}

// The sequences that the null test leaves out may be null if they are empty.
Status searchLinearly(const Wrapper& w, LinearSearchKernel* kernel, In<uint32_t> dbLUT, uint32_t numDBLUT,
                      In<int8_t> descDB, In<uint32_t> descDBInvLen, In<uint16_t> descDBTargetId, uint32_t numDescDB,
                      In<int8_t> srcDesc, In<uint32_t> srcDescInvLen, In<uint32_t> srcDescIdx, uint32_t numSrcDesc,
                      In<uint16_t> targetsToIgnore, uint32_t numTargetsToIgnore, uint32_t maxDistance,
                      InOut<uint32_t> foundDBIdx, InOut<uint32_t> foundSrcDescIdx, InOut<uint32_t> foundDistance,
                      uint32_t maxNumFound, InOutValue<uint32_t> numFound) {
  if (anyNull(dbLUT, descDB, descDBInvLen, descDBTargetId, srcDescInvLen, foundSrcDescIdx)) return w.badArgument();
  if (!holdsExactly(dbLUT, Count(numDBLUT) * 2)) return w.badArgument();
  if (!holdsDescriptors(descDB, descDBInvLen, descDBTargetId, numDescDB)) return w.badArgument();
  if (!holdsDescriptors(srcDesc, srcDescInvLen, srcDescIdx, numSrcDesc)) return w.badArgument();
  // With the exact test an empty sequence passes only if its count is 0, so a list left out must
  // come with numTargetsToIgnore 0.
  if (!holdsExactly(targetsToIgnore, numTargetsToIgnore)) return w.badArgument();
  if (!holdsExactly(foundDBIdx, maxNumFound)) return w.badArgument();
  if (!holdsExactly(foundSrcDescIdx, maxNumFound)) return w.badArgument();
  // All three result arrays have exactly maxNumFound elements. The kernel has no return value to
  // store; it gets numFound as its last argument.
  if (!holdsExactly(foundDistance, maxNumFound)) return w.badArgument();
  return w.run([&] {
    kernel(dbLUT.data, numDBLUT, descDB.data, descDBInvLen.data, descDBTargetId.data, numDescDB, srcDesc.data,
           srcDescInvLen.data, srcDescIdx.data, numSrcDesc, targetsToIgnore.data, numTargetsToIgnore, maxDistance,
           foundDBIdx.data, foundSrcDescIdx.data, foundDistance.data, maxNumFound, numFound.value);
  });
}

}  // namespace

ORV_WRAP(orvKMeansTreeSearch36x10s8Z, Method, searchTree, orvKMeansTreeSearch36x10s8);
ORV_WRAP(orvLinearSearchPrepare8x36s8Z, MethodWithC, prepareSearch, orvLinearSearchPrepare8x36s8);
ORV_WRAP(orvLinearSearch8x36s8Z, Method, searchLinearly, orvLinearSearch8x36s8);

}  // namespace orv
