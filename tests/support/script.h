// One input of the fuzzer: a few calls, the last of which may be bent out of shape.
#pragma once

#include <span>

#include "tests/support/call.h"

namespace orv::test {

// A change to the wire form of a call. `first` and `second` say where and how much.
struct Fault {
  enum Kind : uint8_t { None, FlipScalarsBit, Shorten, Nullify, Misalign, Overlap, FailAllocation, KindCount };

  uint8_t kind = None;
  uint8_t first = 0;
  uint8_t second = 0;
};

struct Script {
  static constexpr size_t kMaxCalls = 4, kMaxRecords = 8, kMaxContents = 4096;
  static constexpr uint32_t kMaxLength = 1 << 16;

  std::vector<Call> calls;
  Fault fault;
  bool profiled = false;
  bool tightened = false;  // Search for the shortest buffers that the last call accepts.
};

std::vector<uint8_t> encode(Script script);

// Any bytes make a script within the limits above.
Script decode(std::span<const uint8_t> bytes);

}  // namespace orv::test
