// The form of a call, as the remote-call framework hands it to the module. docs/wire.md tells the whole of it.
#pragma once

#include <bit>
#include <cstdint>

namespace orv {

static_assert(std::endian::native == std::endian::little, "Fields are copied to and from the wire as they stand");

using SessionHandle = uint64_t;
using Status = int32_t;

inline constexpr Status StatusOk = 0;
inline constexpr Status StatusFailed = -1;
inline constexpr Status StatusBadParameter = 3;
inline constexpr Status StatusBadArgument = static_cast<Status>(0x8000040E);
inline constexpr Status StatusUnknownMethod = static_cast<Status>(0x80000414);

// The `method` field of a call whose number is the `ExtendedMethodId` that opens its primary input.
inline constexpr uint32_t ExtendedCallCode = 31;
using ExtendedMethodId = uint32_t;

constexpr bool isExtended(uint32_t methodNumber) { return methodNumber >= ExtendedCallCode; }

// Names the method and counts the entries of the argument list, which come in the order of these fields.
struct ScalarsWord {
  uint32_t method = 0;
  uint32_t numInBuffers = 0;
  uint32_t numOutBuffers = 0;
  uint32_t numInHandles = 0;
  uint32_t numOutHandles = 0;

  static constexpr ScalarsWord unpack(uint32_t word) {
    return {word >> 24 & 31, word >> 16 & 255, word >> 8 & 255, word >> 4 & 15, word & 15};
  }
  constexpr uint32_t packed() const {
    return method << 24 | numInBuffers << 16 | numOutBuffers << 8 | numInHandles << 4 | numOutHandles;
  }
};

// Whether a scalars word holds exactly these four counts.
constexpr bool hasCounts(uint32_t scalars, ScalarsWord counts) { return (scalars & 0xFFFFFF) == counts.packed(); }

struct RemoteBuffer {
  void* address;
  uint32_t length;  // Bytes.
};

union RemoteArg {
  RemoteBuffer buffer;
  uint64_t handle;
};
static_assert(sizeof(RemoteArg) == (sizeof(void*) == 4 ? 8 : 16));

using InvokeEntry = Status(SessionHandle handle, uint32_t scalars, RemoteArg* args);

// Where a field of the given alignment goes in a primary block that is `offset` bytes long so far.
constexpr uint32_t alignUp(uint32_t offset, uint32_t alignment) {
  return (offset + alignment - 1) / alignment * alignment;
}

}  // namespace orv
