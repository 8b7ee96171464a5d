#include "kernels/features/kd_tree.h"

#include "frame/buffers.h"
#include "frame/heap.h"
#include "ops/features/objects.h"
#include "ops/sizes.h"

namespace orv {
namespace {

// Callers look for this failure in `funcResult`, so the status stays 0.
Status noMemoryForTree(int32_t* funcResult, int line = __builtin_LINE()) {
  logPlain(LogLevel::Failure, line, "ruvuzidoz_orvKDTreeCreate36s8f32Z: Failed to allocate duplicate buffer!!!");
  *funcResult = -1;
  return StatusOk;
}

// A tree goes on reading its vectors after the call, so it is built over a copy that lasts as long as its handle.
Status createTree(const Wrapper& w, KdTreeCreateKernel* kernel, In<int8_t> vectors, In<float> numVecInv64,
                  uint32_t numVectors, uint32_t* tree, int32_t* funcResult) {
  if (!holds(vectors, Count(numVectors) * kDescriptorLength)) return w.badArgument();
  if (!holds(numVecInv64, numVectors)) return w.badArgument();
  HeapArray<int8_t> copy;
  if (!copy.allocate(vectors.length)) return noMemoryForTree(funcResult);
  if (!moveBytes(copy.data(), vectors.data, vectors.length)) return w.badArgument();

  const auto create = [&](uint32_t* made) { *funcResult = kernel(copy.data(), numVecInv64.data, numVectors, made); };
  if (!createObject(w, HandleKind::KdTree, create, orvKDTreeDestroy36s8f32, tree, copy.data(), numVectors)) {
    return noMemoryForTree(funcResult);
  }
  if (*tree != 0) copy.release();
  return StatusOk;
}

Status queryTree(const Wrapper& w, KdTreeQueryKernel* kernel, uint32_t tree, In<int8_t> query, float queryInvLen,
                 uint32_t maxNNs, float maxDist, uint32_t maxChecks, In<uint8_t> mask, uint32_t* numNNsFound,
                 InOut<uint32_t> NNInds, InOut<float> NNDists, int32_t* funcResult) {
  if (!holds(query, kDescriptorLength)) return w.badArgument();
  if (!holds(NNInds, maxNNs) || !holds(NNDists, maxNNs)) return w.badArgument();
  const HandleUse use(HandleKind::KdTree, tree);
  if (!use) return w.badArgument();
  const uint8_t* maskOrNull = mask.length > 0 ? mask.data : nullptr;
  if (maskOrNull && !holds(mask, use.size())) return w.badArgument();
  return w.run([&] {
    *funcResult = kernel(tree, query.data, queryInvLen, maxNNs, maxDist, maxChecks, maskOrNull, numNNsFound,
                         NNInds.data, NNDists.data);
  });
}

Status destroyTree(const Wrapper& w, KdTreeDestroyKernel* kernel, uint32_t tree, int32_t* funcResult) {
  return retireObject(w, resultInto(funcResult, kernel), HandleKind::KdTree, tree);
}

}  // namespace

ORV_WRAP(orvKDTreeCreate36s8f32Z, Method, createTree, orvKDTreeCreate36s8f32);
ORV_WRAP(orvKDTreeQuery36s8f32Z, Method, queryTree, orvKDTreeQuery36s8f32);
ORV_WRAP(orvKDTreeDestroy36s8f32Z, Method, destroyTree, orvKDTreeDestroy36s8f32);

}  // namespace orv
