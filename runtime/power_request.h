// The record that `DRT_power_set` takes. Every byte that a request does not use is 0.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orv {

struct ClientClassPayload {
  uint8_t clientClass;
};

// Each flag says that the fields after it are set.
struct PowerVotePayload {
  uint8_t computeFlag;
  uint32_t threadRate;
  uint32_t totalRate;
  uint8_t busFlag;
  alignas(8) uint64_t bandwidth;  // Bytes per second.
  uint16_t busUsagePercent;
  uint8_t latencyFlag;
  uint32_t latency;  // Microseconds.
};

struct PowerPreset {
  uint8_t target;
  uint8_t minimum;
  uint8_t maximum;
  uint8_t reserved;
  uint32_t parameters[3];
};

struct ClockScalingPayload {
  uint8_t scalingEnable;
  uint8_t option;
  uint8_t latencyFlag;
  uint32_t latency;  // Microseconds.
  uint8_t levelsFlag;
  PowerPreset levels;
};

struct PowerRequest {
  enum class Type : uint8_t { Vote = 1, ClientClass = 3, ClockScaling = 7 };

  Type type;
  union {
    uint8_t payload[112];
    ClientClassPayload clientClass;
    PowerVotePayload vote;
    ClockScalingPayload clockScaling;
  };
};

static_assert(sizeof(PowerRequest) == 120 && alignof(PowerRequest) == 8 && offsetof(PowerRequest, payload) == 8);

}  // namespace orv
