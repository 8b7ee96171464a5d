// Image statistics, histograms and moments. A kernel that takes a rectangle reads only that, from packed rows of
// srcWidth pixels, and refuses one that leaves its rows. The others read srcHeight rows of srcWidth pixels.
#pragma once

#include "kernels/library.h"

namespace orv {

inline constexpr uint32_t kIntensityBins = 256;

// Sets each of the `kIntensityBins` bins to the number of pixels with its value.
using IntensityHistogramKernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t xBegin, uint32_t yBegin,
                                      uint32_t recWidth, uint32_t recHeight, uint32_t* histogram);

// Whether the squared deviations of n pixels are divided by n, or by n − 1, which for one pixel has no solution.
enum class VarianceEstimator : uint8_t { Population, Sample };

// Without an estimator, the variance is the population's.
template <class Result, class... Estimator>
using IntensityStatsKernel = Result(const uint8_t* src, uint32_t srcWidth, uint32_t xBegin, uint32_t yBegin,
                                    uint32_t recWidth, uint32_t recHeight, float* mean, float* variance,
                                    Estimator... varianceEstimator);

// `mpq` is the sum of x^p·y^q·pixel, `mupq` the same about the centroid, and `inv_sqrt_m00` is 1/√|m00|. If m00 is 0,
// so is that, and the origin stands for the centroid. With `binary` set, every pixel but 0 counts as 1.
template <class T>
using MomentsKernel = void(const T* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, Moments* moments,
                           uint8_t binary);

// Maps each value to its place in the cumulative histogram, the darkest to 0 and the brightest to 255. An image of one
// value stays as it is. `dst` has the size of `src`.
using EqualizeKernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, uint8_t* dst,
                            uint32_t dstStride);

// Cuts the image into grid_x × grid_y cells, column i beginning at ⌊i·srcWidth/grid_x⌋ and the rows likewise, and
// writes numPatterns bins for each cell in reading order. Bin n is the share of the cell's pixels that have the value
// n, times `normalize_factor` where there is one. Refuses a grid that is empty or finer than the pixels.
template <class Result, class... Factor>
using SpatialHistogramKernel = Result(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                      uint32_t numPatterns, uint32_t grid_x, uint32_t grid_y, float* histogram,
                                      Factor... normalize_factor);

ORV_KERNELS_BEGIN
IntensityHistogramKernel orvImageIntensityHistogram;
IntensityStatsKernel<void> orvImageIntensityStats;
IntensityStatsKernel<KernelStatus, VarianceEstimator> orvImageIntensityStats_v2;
MomentsKernel<uint8_t> orvImageMomentsu8;
MomentsKernel<int32_t> orvImageMomentss32;
MomentsKernel<float> orvImageMomentsf32;
EqualizeKernel orvImageHistogramEqualizeu8;
SpatialHistogramKernel<void> orvImageSpatialHistogramu8;
SpatialHistogramKernel<KernelStatus, float> orvImageSpatialHistogramu8_v2;
ORV_KERNELS_END

}  // namespace orv
