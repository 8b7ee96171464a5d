// From the level records of a call to the level tables that kernels take.
#pragma once

#include "frame/heap.h"
#include "generated/methods.h"
#include "kernels/features/pyramid.h"
#include "ops/sizes.h"

namespace orv {

// Whether a level's buffer, which counts bytes, holds an image of Pixel and is aligned for it.
template <class Pixel>
bool coversLevel(const PyramidLevelRecord& record, uint32_t width, uint32_t height, uint32_t stride = 0) {
  const Plane level = plane(record.ptr, Count(width) * sizeof(Pixel), height, stride);
  const bool aligned = reinterpret_cast<uintptr_t>(record.ptr.data) % alignof(Pixel) == 0 || level.reach() == 0;
  return aligned && stride % sizeof(Pixel) == 0 && covers(level);
}

template <class Level>
Level levelOf(const PyramidLevelRecord& record) {
  if constexpr (std::is_same_v<Level, PyramidLevelV2>) {
    return {record.ptr.data, record.width, record.height, record.stride};
  } else {
    return {record.ptr.data, record.width, record.height};
  }
}

// Whether every level of an input pyramid of bytes lies in its buffer, as a table of Level describes it.
template <class Level>
bool coversLevels(In<PyramidLevelRecord> pyramid) {
  for (uint32_t i = 0; i < pyramid.length; ++i) {
    const PyramidLevelRecord& record = pyramid.data[i];
    const uint32_t stride = std::is_same_v<Level, PyramidLevelV2> ? record.stride : 0;
    if (!coversLevel<uint8_t>(record, record.width, record.height, stride)) return false;
  }
  return true;
}

template <class Level>
void fillLevels(Level* table, const auto& pyramid) {
  for (uint32_t i = 0; i < pyramid.length; ++i) table[i] = levelOf<Level>(pyramid.data[i]);
}

// False if there is no memory.
template <class Level>
[[nodiscard]] bool buildLevelTable(HeapArray<Level>& table, In<PyramidLevelRecord> pyramid) {
  if (!table.allocate(pyramid.length)) return false;
  fillLevels(table.data(), pyramid);
  return true;
}

}  // namespace orv
