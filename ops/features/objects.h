// The life of a kernel object. To a device's kernels a handle is an address, so none reaches them that the table of
// live handles does not hold.
#pragma once

#include "frame/live_handles.h"
#include "frame/wrapper.h"

namespace orv {

// Runs create(&object), records the object with `block` and `size`, and leaves it in `*handle`, which is 0 if the
// kernel made none. Of a timed loop's objects only the last is kept. False if there was no memory for the record: the
// object has then been released. The block is the table's exactly if `*handle` is not 0.
[[nodiscard]] bool createObject(const Wrapper& w, HandleKind kind, auto create, auto* release, uint32_t* handle,
                                void* block = nullptr, uint32_t size = 0, int line = __builtin_LINE()) {
  uint32_t object = 0;
  const auto replaceObject = [&] {
    if (object != 0) release(object);
    object = 0;
    create(&object);
  };
  w.run(replaceObject, line);
  const bool kept = object == 0 || recordHandle(kind, object, block, size);
  if (!kept) release(object);
  *handle = kept ? object : 0;
  return kept;
}

// Runs a kernel call that uses the object, which cannot be released meanwhile.
Status useObject(const Wrapper& w, HandleKind kind, uint32_t handle, auto kernelCall, int line = __builtin_LINE()) {
  const HandleUse use(kind, handle);
  return use ? w.run(kernelCall, line) : w.badArgument(line);
}

// The body of a release method. Handle 0, which a failed create hands out, is no fault.
Status retireObject(const Wrapper& w, auto kernel, HandleKind kind, uint32_t handle) {
  const RetiredHandle retired(kind, handle);
  if (!retired && handle != 0) return w.badArgument();
  return w.runOnce([&] { kernel(handle); });
}

}  // namespace orv
