// The checks of a method that makes one image from another.
#pragma once

#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {

// The usual checks of a source and a destination, and then the call. Inlined: a call of its own adds a sixth to the
// cost of a small conversion through the entry.
template <class S, class D>
[[gnu::always_inline]] inline Status runOnImages(const Wrapper& w, const Plane<S>& src, const Plane<D>& dst,
                                                 auto kernelCall) {
  if (anyNull(src.buffer, dst.buffer)) return w.badArgument();
  if (!holds(src)) return w.badArgument();
  if (!holds(dst)) return w.badArgument();
  return w.run(kernelCall);
}

}  // namespace orv
