// Turns a client's power attributes into requests to the runtime. Nothing is kept between calls.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "frame/buffers.h"
#include "frame/log.h"
#include "frame/method.h"

namespace orv {
namespace {

constexpr Status StatusUnknownAttribute = 5003;
constexpr Status StatusClientClassRefused = 5006;
constexpr Status StatusSettingsRefused = 5007;

// Readers of the log know these messages by their line numbers, so the numbers are fixed.
constexpr int kInitLine = 257, kClientClassLine = 351, kSettingsLine = 456, kDeinitLine = 469;

constexpr uint32_t gPowerContext = 0;

enum class PowerAttributeId : uint32_t {
  ComputeRate = 0,
  BusRate = 1,
  LatencyUs = 2,
  Preset = 3,
  TotalComputeRate = 8,
  ThreadComputeRate = 9,
  BusBandwidthMBps = 10,
  BusUsagePercent = 11,
};

struct Preset {
  PowerPreset levels;
  bool scaling;
};
constexpr Preset kPresets[] = {{{2, 1, 4}, true}, {{4, 2, 6}, true}, {{6, 6, 6}, false}};

// 0 stands for a figure that was not given.
struct Settings {
  uint32_t computeRate = 0, busRate = 0, totalRate = 0, threadRate = 0, bandwidth = 0, usage = 0;
  uint32_t latency = 100;
  const Preset* preset = nullptr;

  // False for an unknown attribute. A value out of range is ignored.
  bool apply(PowerAttribute attribute) {
    const int32_t value = attribute.value;
    const auto setIfPositive = [value](uint32_t& setting) {
      if (value > 0) setting = value;
      return true;
    };
    switch (PowerAttributeId{attribute.ID}) {
      case PowerAttributeId::ComputeRate: return setIfPositive(computeRate);
      case PowerAttributeId::BusRate: return setIfPositive(busRate);
      case PowerAttributeId::TotalComputeRate: return setIfPositive(totalRate);
      case PowerAttributeId::ThreadComputeRate: return setIfPositive(threadRate);
      case PowerAttributeId::BusBandwidthMBps: return setIfPositive(bandwidth);
      case PowerAttributeId::BusUsagePercent: return setIfPositive(usage);
      case PowerAttributeId::LatencyUs:
        if (value >= 0) latency = std::max(value, 1);
        return true;
      case PowerAttributeId::Preset:
        if (value >= 0 && value < std::ssize(kPresets)) preset = &kPresets[value];
        return true;
    }
    return false;
  }
};

// `fill` sets single fields of a zeroed record, so that the gaps between them stay 0 too.
int32_t send(PowerRequest::Type type, auto fill) {
  PowerRequest request;
  std::memset(&request, 0, sizeof request);
  request.type = type;
  fill(request);
  return DRT_power_set(gPowerContext, &request);
}

int32_t sendClientClass() {
  return send(PowerRequest::Type::ClientClass, [](PowerRequest& request) { request.clientClass.clientClass = 4; });
}

// Without a preset the request only switches scaling on.
int32_t sendClockScaling(const Preset* preset = nullptr, uint32_t latency = 0) {
  return send(PowerRequest::Type::ClockScaling, [&](PowerRequest& request) {
    ClockScalingPayload& scaling = request.clockScaling;
    scaling.scalingEnable = !preset || preset->scaling;
    scaling.option = 4;
    if (!preset) return;
    scaling.latencyFlag = scaling.levelsFlag = 1;
    scaling.latency = latency;
    scaling.levels = preset->levels;
  });
}

struct Vote {
  uint32_t threadRate = 0, totalRate = 0;
  uint64_t megabytesPerSecond = 0;
  uint32_t usage = 0, latency = 0;
};
constexpr Vote kReleaseVote{.latency = 65535};

// The explicit figures of a pair, rates or bus, override its summary figure as soon as one of them is given.
Vote voteFor(const Settings& s) {
  Vote vote{.threadRate = 450, .megabytesPerSecond = 8000, .usage = s.usage ? s.usage : 50, .latency = s.latency};
  if (s.computeRate) vote.threadRate = s.computeRate;
  if (s.totalRate) vote.threadRate = s.totalRate;
  if (s.threadRate) vote.threadRate = s.threadRate;
  vote.totalRate = s.totalRate ? s.totalRate : 2 * vote.threadRate;
  if (s.busRate && !s.usage) vote.megabytesPerSecond = uint64_t{16} * s.busRate;
  if (s.bandwidth) vote.megabytesPerSecond = s.bandwidth;
  return vote;
}

int32_t sendVote(const Vote& figures) {
  return send(PowerRequest::Type::Vote, [&](PowerRequest& request) {
    PowerVotePayload& vote = request.vote;
    vote.computeFlag = vote.busFlag = vote.latencyFlag = 1;
    vote.threadRate = figures.threadRate;
    vote.totalRate = figures.totalRate;
    vote.bandwidth = figures.megabytesPerSecond * 1'000'000;
    vote.busUsagePercent = static_cast<uint16_t>(figures.usage);
    vote.latency = figures.latency;
  });
}

// A preset and a vote exclude each other, so each first withdraws the other. Only the second result counts.
int32_t sendSettings(const Settings& settings) {
  if (settings.preset) {
    sendVote(kReleaseVote);
    return sendClockScaling(settings.preset, settings.latency);
  }
  sendClockScaling();
  return sendVote(voteFor(settings));
}

Status configurePower(SessionHandle, In<PowerAttribute> attrib) {
  if (!attrib.data && attrib.length > 0) return StatusBadArgument;
  logPlain(LogLevel::Information, kInitLine, "Entering ruvuzidoz_initZn_with_attributes()...");
  Settings settings;
  for (uint32_t i = 0; i < attrib.length; ++i) {
    if (!settings.apply(fetch<PowerAttribute>(attrib.data + i, 0))) return StatusUnknownAttribute;
  }
  if (const int32_t result = sendClientClass(); result != 0 && result != -3) {
    logPlain(LogLevel::Failure, kClientClassLine, "ruvuzidoz_initZn app type setting FAILED, result %d\n", result);
    return StatusClientClassRefused;
  }
  if (const int32_t result = sendSettings(settings); result != 0) {
    logPlain(LogLevel::Failure, kSettingsLine, "ruvuzidoz_initZn power/clock settings FAILED, result %d\n", result);
    return StatusSettingsRefused;
  }
  return StatusOk;
}

Status releasePower(SessionHandle) {
  logPlain(LogLevel::Information, kDeinitLine, "Entering ruvuzidoz_deinitZn()...\n");
  sendClockScaling();
  sendVote(kReleaseVote);
  return StatusOk;
}

}  // namespace

ORV_IMPLEMENT(initZn_with_attributes) = configurePower;
ORV_IMPLEMENT(deinitZn) = releasePower;

}  // namespace orv
