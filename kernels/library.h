// What all kernels of the vision library have in common. The headers in the folders below are their contracts.
//
// Unless a contract says otherwise:
// - Widths and heights count pixels. Strides count bytes, and 0 means packed rows. Of an image, a kernel touches the
//   pixels and not the padding between its rows.
// - A kernel never sees a buffer's length, so its wrapper checks the extents that the contract gives. All else is the
//   kernel's to check: it clips or refuses, and one that refuses leaves its images alone and its counts 0.
// - Results are rounded to nearest and saturate. Pixels outside an image repeat the nearest one inside.
// - A point is x then y, with pixel centres at integers. Matrices are row-major.
#pragma once

#include <cstdint>

#include "generated/records.h"

// Opens a block of kernel declarations.
#define ORV_KERNELS_BEGIN _Pragma("GCC visibility push(default)") extern "C" {
#define ORV_KERNELS_END \
  }                     \
  _Pragma("GCC visibility pop")

namespace orv {

enum KernelStatus : int32_t { KernelDone = 0, KernelBadArgument = 1, KernelOutOfMemory = 2, KernelNoSolution = 3 };

// An enumeration reaches a kernel as the low 8 bits of its word, which is what the conversion `Policy(word)` keeps.
// A kernel refuses a value that has no name here.
enum class Policy : uint8_t { Wrap, Saturate };
enum class BorderType : uint8_t { Replicate, Constant, Reflect };  // Reflect does not repeat the edge: c b | a b c.
enum class Interpolation : uint8_t { Nearest, Bilinear, Area };    // Area is for scaling only.

ORV_KERNELS_BEGIN

// Reports that the check at `line` of the named implementation has failed.
void orv_err_printf(const char* name, int line);

// Writes the library's version as a NUL-terminated text, cut to `capacity` bytes.
void orvGetVersion(char* version, uint32_t capacity);

// Logs the objects that are alive.
void orvShowleak();

ORV_KERNELS_END

}  // namespace orv
