// The objects that live in the library between calls. A handle is a non-zero id in one table; any thread may use it.
#pragma once

#include <memory>

#include "host/kernels/kernel.h"

namespace orv {

// An object never changes once it is made, which is what lets several threads use it at once.
struct KernelObject {
  virtual ~KernelObject() = default;
  virtual const char* kind() const = 0;
};

uint32_t addObject(std::shared_ptr<const KernelObject> object);
std::shared_ptr<const KernelObject> objectAt(uint32_t handle);
void eraseObject(uint32_t handle);

// Refuses a handle that is not a live T.
template <class T>
std::shared_ptr<const T> findObject(uint32_t handle) {
  auto object = std::dynamic_pointer_cast<const T>(objectAt(handle));
  require(object != nullptr);
  return object;
}

// Does nothing for 0, which stands for no object.
template <class T>
void releaseObject(uint32_t handle) {
  if (handle == 0) return;
  findObject<T>(handle);
  eraseObject(handle);
}

}  // namespace orv
