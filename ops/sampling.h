// Scalings, warps and remaps come in revisions that differ only in their last parameters. `withSampling` binds those
// to the kernel, so that one body serves every revision.
#pragma once

#include "frame/wrapper.h"

namespace orv {

auto withSampling(auto kernel) { return kernel; }

auto withSampling(auto kernel, uint32_t* funcResult) { return resultInto(funcResult, kernel); }

auto withSampling(auto kernel, uint32_t interpolation, uint32_t* funcResult) {
  return [=](auto... arguments) { *funcResult = kernel(arguments..., Interpolation(interpolation)); };
}

auto withSampling(auto kernel, uint32_t interpolation, uint32_t borderType, uint8_t borderValue, uint32_t* funcResult) {
  return [=](auto... arguments) {
    *funcResult = kernel(arguments..., Interpolation(interpolation), BorderType(borderType), borderValue);
  };
}

}  // namespace orv
