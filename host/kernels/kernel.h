// How a kernel is defined, and how it refuses.
#pragma once

#include <exception>
#include <type_traits>

#include "kernels/library.h"

namespace orv {

struct Refusal {
  KernelStatus status;
};

// Ends the kernel unless `condition` holds. Call it before anything is written.
inline void require(bool condition, KernelStatus otherwise = KernelBadArgument) {
  if (!condition) throw Refusal{otherwise};
}

// The outcome of a kernel that has no result to give: its status if it returns one, else 0 or nothing.
template <class Result>
Result resultFor(KernelStatus status) {
  if constexpr (std::is_same_v<Result, KernelStatus>) {
    return status;
  } else {
    return Result();
  }
}

// Lets no exception out of the library. The standard containers throw only for want of memory.
template <class Result>
Result guarded(auto work) noexcept {
  try {
    if constexpr (std::is_void_v<decltype(work())>) {
      work();
      return resultFor<Result>(KernelDone);
    } else {
      return static_cast<Result>(work());
    }
  } catch (const Refusal& refusal) {
    return resultFor<Result>(refusal.status);
  } catch (const std::exception&) {
    return resultFor<Result>(KernelOutOfMemory);
  }
}

}  // namespace orv

// Defines the kernel `name`, as declared in kernels/, to be the given function, template instance or lambda, guarded.
// A friend of a template is the one kind of plain function that can be defined without spelling out its parameters.
#define ORV_KERNEL(name, ...)                                              \
  template <class>                                                         \
  struct name##Definition;                                                 \
  template <class Result, class... Parameters>                             \
  struct name##Definition<Result(Parameters...)> {                         \
    friend Result name(Parameters... arguments) {                          \
      return guarded<Result>([&] { return (__VA_ARGS__)(arguments...); }); \
    }                                                                      \
  };                                                                       \
  template struct name##Definition<decltype(name)>;                        \
  [[gnu::used]] constexpr auto name##Address = &name
