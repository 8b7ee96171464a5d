/*
 * Tracks a window over a one-channel image, with mean shift kernels or with adaptive ones that
 * also take a box. One function checks the arguments and runs both kinds. The kernel updates the
 * window in the input record, and the result is copied from there to the output record.
 */
#include "kernels/features/trackers.h"

#include "frame/wrapper.h"
#include "ops/in_place.h"
#include "ops/sizes.h"

namespace orv {
namespace {

// The kernel moves the window in the caller's input record, so each repetition goes on from where the last one ended.
template <class T>
Status track(const Wrapper& w, auto kernel, In<T> src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
             In<TrackingWindow> window, Out<TrackingWindow> window_out, const TerminationCriteria* criteria,
             uint32_t* funcResult, auto... circuBox) {
  if (anyNull(src, window, window_out)) return w.badArgument();
  if (!holds(plane(src, srcWidth, srcHeight, srcStride))) return w.badArgument();
  if (!holdsExactly(window, 1)) return w.badArgument();
  if (!holdsExactly(window_out, 1)) return w.badArgument();
  // The status is kept, not returned at once, because the window must still be copied out. The
  // copy has to follow run, since before it the record holds the starting window, and it is made
  // whatever the status is.
  const Status status = w.run([&] {
    *funcResult = kernel(src.data, srcWidth, srcHeight, srcStride, window.writable(), *criteria, circuBox...);
  });
  copyOut(window, window_out);
  return status;
}

template <class T>
Status trackWithBox(const Wrapper& w, AdaptiveTrackKernel<T>* kernel, In<T> src, uint32_t srcWidth, uint32_t srcHeight,
                    uint32_t srcStride, In<TrackingWindow> window, Out<TrackingWindow> window_out,
                    const TerminationCriteria* criteria, TrackedBox* circuBox, uint32_t* funcResult) {
  // circuBox moves to the end because track takes it as a trailing pack, which is empty for mean
  // shift and one pointer here.
  return track(w, kernel, src, srcWidth, srcHeight, srcStride, window, window_out, criteria, funcResult, circuBox);
}

}  // namespace

ORV_WRAP(orvMeanShiftu8Z, Method, track, orvMeanShiftu8);
ORV_WRAP(orvMeanShifts32Z, Method, track, orvMeanShifts32);
ORV_WRAP(orvMeanShiftf32Z, Method, track, orvMeanShiftf32);
ORV_WRAP(orvConAdaTracku8Z, Method, trackWithBox, orvConAdaTracku8);
ORV_WRAP(orvConAdaTracks32Z, Method, trackWithBox, orvConAdaTracks32);
ORV_WRAP(orvConAdaTrackf32Z, Method, trackWithBox, orvConAdaTrackf32);

}  // namespace orv
