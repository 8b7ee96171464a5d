// A level of a pyramid as an image.
#pragma once

#include "host/kernels/image.h"
#include "kernels/features/pyramid.h"

namespace orv {

template <class T>
Image<T> levelImage(const PyramidLevel& level) {
  return {static_cast<T*>(level.ptr), level.width, level.height};
}

template <class T>
Image<T> levelImage(const PyramidLevelV2& level) {
  return {static_cast<T*>(level.ptr), level.width, level.height, level.stride};
}

// Refuses the whole table if any level is unusable.
template <class T, class Level>
std::vector<Image<T>> levelImages(const Level* table, uint32_t count) {
  std::vector<Image<T>> images;
  for (uint32_t i = 0; i < count; ++i) images.push_back(levelImage<T>(table[i]));
  return images;
}

}  // namespace orv
