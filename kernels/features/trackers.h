// Mean-shift and adaptive trackers. The image holds weights, of which those below 0 and NaN count as 0.
#pragma once

#include "kernels/library.h"

namespace orv {

// Cuts the window to the image, and moves it, within the image, onto the centroid of the weights under it: `max_iter`
// times, or until it moves no more than `epsilon` pixels. Refuses a window that misses the image, and has no solution
// where the weights under it add up to 0 or to infinity; the window then stays as it was.
template <class T>
using MeanShiftKernel = KernelStatus(const T* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                     TrackingWindow* window, TerminationCriteria criteria);

// The same, after which it measures the weights up to `kTrackerMargin` pixels around the window. The box gets their
// centroid, four standard deviations along their long axis (`columns`) and across it (`rows`), and the angle of that
// axis, from 0 to 179 degrees clockwise from the x axis. The window becomes four standard deviations in x and y about
// the centroid, cut to the image.
template <class T>
using AdaptiveTrackKernel = KernelStatus(const T* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                         TrackingWindow* window, TerminationCriteria criteria, TrackedBox* circuBox);
inline constexpr int kTrackerMargin = 8;

ORV_KERNELS_BEGIN
MeanShiftKernel<uint8_t> orvMeanShiftu8;
MeanShiftKernel<int32_t> orvMeanShifts32;
MeanShiftKernel<float> orvMeanShiftf32;
AdaptiveTrackKernel<uint8_t> orvConAdaTracku8;
AdaptiveTrackKernel<int32_t> orvConAdaTracks32;
AdaptiveTrackKernel<float> orvConAdaTrackf32;
ORV_KERNELS_END

}  // namespace orv
