/*
 * Builds image pyramids, by halving or by quarter-octave steps, and the Sobel gradients of
 * existing pyramids. A level is made from the one before it, so levels are filled in ascending
 * order. The older kernels set the level sizes themselves, while createV3 takes the sizes it is
 * given and checks them.
 */
#include "kernels/features/pyramid.h"

#include "host/kernels/features/levels.h"
#include "host/kernels/gaussian.h"
#include "host/kernels/sampler.h"
#include "host/kernels/sobel.h"

namespace orv {
namespace {

template <class T, class Level>
void halveRepeatedly(Image<const T> base, uint32_t numLevels, Level* pyramid) {
  require(numLevels > 0 && sideAtLevel(std::min(base.width(), base.height()), numLevels - 1) > 0);
  // Level 0 of the table is neither read nor written, as the base image stands in for it.
  for (uint32_t i = 1; i < numLevels; ++i) {
    Level& level = pyramid[i];
    level.width = sideAtLevel(base.width(), i);
    level.height = sideAtLevel(base.height(), i);
    // The stride is in bytes with no padding: 320 floats make 1280. It and the size must be set
    // before levelImage turns the level into an image.
    if constexpr (std::is_same_v<Level, PyramidLevelV2>) level.stride = level.width * sizeof(T);
    gaussianBlur<5, 2>(i == 1 ? base : levelImage<const T>(pyramid[i - 1]), levelImage<T>(level));
  }
}

template <class T>
void create(const T* base, uint32_t width, uint32_t height, uint32_t numLevels, PyramidLevel* pyramid) {
  halveRepeatedly(Image(base, width, height), numLevels, pyramid);
}

template <class T>
void createV2(const T* base, uint32_t width, uint32_t height, uint32_t stride, uint32_t numLevels,
              PyramidLevelV2* pyramid) {
  halveRepeatedly(Image(base, width, height, stride), numLevels, pyramid);
}

void shrinkBlurred(Image<const uint8_t> src, double ratio, Image<uint8_t> dst) {
  const ScratchImage<uint8_t> blurred(src.width(), src.height());
  gaussianBlur<5>(src, blurred);
  const Sampler<uint8_t> sample(blurred);
  for (int y = 0; y < dst.height(); ++y) {
    // At a ratio of about 1.189, column 10 samples the blurred image at 11.89.
    for (int x = 0; x < dst.width(); ++x) dst.at(x, y) = saturate<uint8_t>(sample(x * ratio, y * ratio));
  }
}

void createV3(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t numLevels,
              PyramidScale scale, PyramidLevelV2* pyramid) {
  require(numLevels > 0 && scale <= PyramidScale::QuarterOctave);
  // The fourth root of 2, so four levels halve the side.
  const double ratio = scale == PyramidScale::Half ? 2 : std::sqrt(std::sqrt(2.0));
  const Image base(src, width, height, stride);
  // levels[i] is pyramid level i + 1.
  const std::vector levels = levelImages<uint8_t>(pyramid + 1, numLevels - 1);
  const auto below = [&](size_t i) { return i == 0 ? base : Image<const uint8_t>(levels[i - 1]); };
  for (size_t i = 0; i < levels.size(); ++i) {
    // A side may be rounded either way: halving 641 gives 320.5, so 320 and 321 both pass, while
    // 640 allows only 320. The sizes are all checked before the first pixel is written.
    require(std::abs(levels[i].width() - below(i).width() / ratio) < 1 &&
            std::abs(levels[i].height() - below(i).height() / ratio) < 1);
  }
  for (size_t i = 0; i < levels.size(); ++i) {
    if (scale == PyramidScale::Half) {
      gaussianBlur<5, 2>(below(i), levels[i]);
    } else {
      shrinkBlurred(below(i), ratio, levels[i]);
    }
  }
}

template <class Gradient>
void gradients(const PyramidLevel* imgPyr, PyramidLevel* dxPyr, PyramidLevel* dyPyr, uint32_t numLevels) {
  const std::vector images = levelImages<const uint8_t>(imgPyr, numLevels);
  for (const auto& [axis, table] : {std::pair(Axis::X, dxPyr), std::pair(Axis::Y, dyPyr)}) {
    for (uint32_t i = 0; i < numLevels; ++i) {
      // Unlike the blurred pyramids, level 0 is filled in here too.
      table[i].width = imgPyr[i].width;
      table[i].height = imgPyr[i].height;
      sobel(images[i], axis, levelImage<Gradient>(table[i]));
    }
  }
}

}  // namespace

// The pixel type is left to be deduced from the kernel's parameters.
ORV_KERNEL(orvPyramidCreateu8, create);
ORV_KERNEL(orvPyramidCreatef32, create);
ORV_KERNEL(orvPyramidCreateu8_v2, createV2);
ORV_KERNEL(orvPyramidCreatef32_v2, createV2);
ORV_KERNEL(orvPyramidCreateu8_v3, createV3);

ORV_KERNEL(orvPyramidSobelGradientCreatei8, gradients<int8_t>);
ORV_KERNEL(orvPyramidSobelGradientCreatei16, gradients<int16_t>);
ORV_KERNEL(orvPyramidSobelGradientCreatef32, gradients<float>);

}  // namespace orv
