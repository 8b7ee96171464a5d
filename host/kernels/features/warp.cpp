/*
 * Resamples byte images backwards: for each output pixel a map made from the caller's matrix names
 * the source point to sample, so the output has no holes. The maps are closures handed to
 * `warpImage`, or to `warpSpan` where a row is first narrowed to the pixels that fall inside the
 * source. `jacobianSE2` resamples nothing. It compares an already warped image with a target,
 * within a span given for each row, and sums the normal equations for a small shift and turn.
 */
#include "kernels/features/warp.h"

#include <array>

#include "host/kernels/features/warping.h"

namespace orv {
namespace {

// Widens to double, so that the maps compute their coordinates in double as well.
template <size_t N>
std::array<double, N> readMatrix(const float* elements) {
  std::array<double, N> matrix;
  std::copy_n(elements, N, matrix.begin());
  return matrix;
}

auto affineMap(const float* matrix) {
  // The closure owns its copy of the matrix and no longer needs the caller's pointer once it is
  // returned.
  return [m = readMatrix<kAffineSize>(matrix)](int x, int y) {
    return std::pair(m[0] * x + m[1] * y + m[2], m[3] * x + m[4] * y + m[5]);
  };
}

auto perspectiveMap(const float* matrix) {
  return [m = readMatrix<kPerspectiveSize>(matrix)](int x, int y) {
    // Dividing by the depth makes the scale of the matrix irrelevant: doubling all nine elements
    // gives the same point.
    const double depth = m[6] * x + m[7] * y + m[8];
    return std::pair((m[0] * x + m[1] * y + m[2]) / depth, (m[3] * x + m[4] * y + m[5]) / depth);
  };
}

// The middle in pixel indices. For 8 pixels it is 3.5, halfway between pixels 3 and 4.
double centreOf(int size) { return (size - 1) / 2.0; }

void cutPatch(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, const float* position,
              const float* affine, uint8_t* patch, uint32_t patchWidth, uint32_t patchHeight, uint32_t patchStride) {
  const Image out(patch, patchWidth, patchHeight, patchStride);
  // `position` is where the middle of the patch falls in the source, and `affine` is a 2×2 matrix,
  // row by row, applied to offsets from that middle. In an 8×8 patch with the identity, pixel (0,
  // 0) samples the source at `position` - 3.5 in both directions.
  const auto sourceOf = [out, origin = readMatrix<2>(position), m = readMatrix<4>(affine)](int column, int row) {
    const double x = column - centreOf(out.width()), y = row - centreOf(out.height());
    return std::pair(origin[0] + m[0] * x + m[1] * y, origin[1] + m[2] * x + m[3] * y);
  };
  warpImage<1>(out, ByteSampler(Image(src, srcWidth, srcHeight, srcStride)), sourceOf);
}

void cutPatch8x8(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, const float* position,
                 const float* affine, uint8_t* patch, uint32_t patchStride) {
  cutPatch(src, srcWidth, srcHeight, srcStride, position, affine, patch, 8, 8, patchStride);
}

// The pixels of row `y` that an affine map takes into the source. They have no gaps, as the source is convex.
std::pair<int, int> spanInside(const ByteSampler& sampler, auto sourceOf, int y, int width) {
  const auto inside = [&](int x) {
    const auto [sourceX, sourceY] = sourceOf(x, y);
    return sampler.inside(sourceX, sourceY);
  };
  // Searching from both ends tests only the pixels outside and one at each end of the span. If
  // none is inside, `end` falls to 0 and the result is the empty span {0, 0}.
  int first = 0, end = width;
  while (end > 0 && !inside(end - 1)) --end;
  while (first < end && !inside(first)) ++first;
  return {first, end};
}

// `Plain` leaves destination pixels outside the span as they were. `FillOutside` writes them too,
// with whatever the sampler's border gives.
enum class Clipping { Plain, FillOutside };

template <uint64_t kChannels, Clipping kClipping>
void clippedAffine(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, const float* matrix,
                   uint8_t* dst, uint32_t dstWidth, uint32_t dstHeight, uint32_t dstStride, uint32_t* dstBorder,
                   Interpolation interpolation = Interpolation::Bilinear, BorderType borderType = BorderType::Replicate,
                   uint8_t borderValue = 0) {
  // The image counts bytes across, so three channels make it three times as wide. The span and the
  // map count whole pixels, which is why `dstWidth` is passed on unmultiplied.
  const Image out(dst, kChannels * dstWidth, dstHeight, dstStride);
  const ByteSampler sampler(Image(src, kChannels * srcWidth, srcHeight, srcStride), interpolation,
                            {borderType, borderValue}, kChannels);
  const auto sourceOf = affineMap(matrix);
  constexpr bool kWholeRows = kClipping == Clipping::FillOutside;
  for (int y = 0; y < out.height(); ++y) {
    const auto [first, end] = spanInside(sampler, sourceOf, y, dstWidth);
    warpSpan<kChannels>(out, y, kWholeRows ? 0 : first, kWholeRows ? dstWidth : end, sampler, sourceOf);
    // The border is optional. Each row gets two entries, its first pixel inside and the one after
    // its last, in pixels even for three channels. It describes the part inside the source also
    // when the whole row was written.
    if (!dstBorder) continue;
    dstBorder[2 * y] = first;
    dstBorder[2 * y + 1] = end;
  }
}

void jacobianSE2(const uint8_t* warpedImage, const uint16_t* warpedBorder, const uint8_t* targetImage,
                 const int16_t* targetDX, const int16_t* targetDY, uint32_t width, uint32_t height, uint32_t stride,
                 float* sumJTJ, float* sumJTE, float* sumError, uint32_t* numPixels) {
  *numPixels = 0;
  const Image warped(warpedImage, width, height, stride), target(targetImage, width, height, stride);
  // The derivatives take two bytes per pixel against one in the images, so the same layout has
  // twice the stride.
  const Image dxs(targetDX, width, height, 2 * stride), dys(targetDY, width, height, 2 * stride);
  double jtj[9] = {}, jte[3] = {}, squaredError = 0;
  for (int y = 0; y < target.height(); ++y) {
    // The end is cut to the image's width. A row whose start is not below its end adds nothing.
    const int end = std::min(int{warpedBorder[2 * y + 1]}, target.width());
    for (int x = warpedBorder[2 * y]; x < end; ++x) {
      const double dx = dxs.at(x, y), dy = dys.at(x, y), error = warped.at(x, y) - target.at(x, y);
      // How the target changes with a shift in x, a shift in y and a turn about the image's
      // middle. A small turn t moves the offset (u, v) by (-v·t, u·t), which changes the value by
      // t·(u·dy - v·dx).
      const double jacobian[] = {dx, dy, (x - centreOf(width)) * dy - (y - centreOf(height)) * dx};
      // Fills all nine elements row by row, though the matrix is symmetric: i = 5 is row 1, column
      // 2.
      for (int i = 0; i < 9; ++i) jtj[i] += jacobian[i / 3] * jacobian[i % 3];
      for (int i = 0; i < 3; ++i) jte[i] += jacobian[i] * error;
      squaredError += square(error);
      ++*numPixels;
    }
  }
  // The sums are narrowed to float only here, so that small terms are not lost while they grow.
  // Without any pixels they are all 0.
  std::copy_n(jtj, 9, sumJTJ);
  std::copy_n(jte, 3, sumJTE);
  *sumError = squaredError;
}

template <uint64_t kChannels>
void perspective(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, uint8_t* dst,
                 uint32_t dstWidth, uint32_t dstHeight, uint32_t dstStride, const float* matrix,
                 Interpolation interpolation = Interpolation::Bilinear, BorderType borderType = BorderType::Replicate,
                 uint8_t borderValue = 0) {
  const ByteSampler sampler(Image(src, kChannels * srcWidth, srcHeight, srcStride), interpolation,
                            {borderType, borderValue}, kChannels);
  warpImage<kChannels>(Image(dst, kChannels * dstWidth, dstHeight, dstStride), sampler, perspectiveMap(matrix));
}

template <uint64_t kChannels>
void packedPerspective(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint8_t* dst, uint32_t dstWidth,
                       uint32_t dstHeight, const float* matrix) {
  // Passes 0 for both strides and keeps the default bilinear sampling and replicated border.
  perspective<kChannels>(src, srcWidth, srcHeight, 0, dst, dstWidth, dstHeight, 0, matrix);
}

void twoPlanePerspective(const uint8_t* src1, const uint8_t* src2, uint32_t srcWidth, uint32_t srcHeight,
                         uint32_t src1Stride, uint32_t src2Stride, uint8_t* dst1, uint8_t* dst2, uint32_t dstWidth,
                         uint32_t dstHeight, uint32_t dst1Stride, uint32_t dst2Stride, const float* matrix) {
  const Image in1(src1, srcWidth, srcHeight, src1Stride), in2(src2, srcWidth, srcHeight, src2Stride);
  const Image out1(dst1, dstWidth, dstHeight, dst1Stride), out2(dst2, dstWidth, dstHeight, dst2Stride);
  // One map serves both planes, so they stay aligned. This works because both have the same width
  // and height.
  const auto sourceOf = perspectiveMap(matrix);
  warpImage<1>(out1, ByteSampler(in1), sourceOf);
  warpImage<1>(out2, ByteSampler(in2), sourceOf);
}

}  // namespace

ORV_KERNEL(orvTransformAffineu8_v2, cutPatch);
ORV_KERNEL(orvTransformAffine8x8u8_v2, cutPatch8x8);

ORV_KERNEL(orvTransformAffineClippedu8, clippedAffine<1, Clipping::Plain>);
ORV_KERNEL(orvTransformAffineClippedu8_v2, clippedAffine<1, Clipping::Plain>);
ORV_KERNEL(orvTransformAffineClippedu8_v3, clippedAffine<1, Clipping::FillOutside>);
ORV_KERNEL(orv3ChannelTransformAffineClippedBCu8, clippedAffine<3, Clipping::Plain>);

ORV_KERNEL(orvJacobianSE2f32, jacobianSE2);

ORV_KERNEL(orvWarpPerspectiveu8, packedPerspective<1>);
ORV_KERNEL(orvWarpPerspectiveu8_v2, perspective<1>);
ORV_KERNEL(orvWarpPerspectiveu8_v3, perspective<1>);
ORV_KERNEL(orvWarpPerspectiveu8_v4, perspective<1>);
ORV_KERNEL(orv3ChannelWarpPerspectiveu8, packedPerspective<3>);
ORV_KERNEL(orv3ChannelWarpPerspectiveu8_v2, perspective<3>);
ORV_KERNEL(orv2PlaneWarpPerspectiveu8, twoPlanePerspective);

}  // namespace orv
