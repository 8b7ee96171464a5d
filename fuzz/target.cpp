// The one fuzz target, for all methods. An input is a `Script`; mutator.cpp varies it. A crash, a leak or a hang is a
// finding. With FUZZ_TRACE set, every call is printed before it is made.
#include <cstdio>
#include <cstdlib>
#include <set>

#include "fuzz/faults.h"
#include "host/runtime/inspect.h"
#include "tests/support/player.h"

namespace orv::test {
namespace {

const bool gTrace = std::getenv("FUZZ_TRACE") != nullptr;

// The numbers of the methods that were called, and of those that ran to their end.
std::set<uint32_t> gCalled, gServed;

// A kernel may take as long as an iteration count says. Those are the only numbers that the fuzzer holds back.
void capIterationCounts(Call& call) {
  forEachValue(call, [](Value& value, const TypeDescriptor& type, std::string_view name) {
    constexpr uint32_t kMost = 31;
    if (name.ends_with("Iterations") || name == "_zndspLoops") value = value.number & kMost;
    if (name == "criteria" && type.code == TypeCode::Structure) {
      value.bytes[0] &= kMost;
      value.bytes[1] = value.bytes[2] = value.bytes[3] = 0;
    }
  });
}

void trace(const Call& call) {
  std::fprintf(stderr, "%s\n", std::string(call.method->name).c_str());
  forEachValue(call, [](const Value& value, const TypeDescriptor& type, std::string_view name) {
    std::fprintf(stderr, "  %s: ", std::string(name).c_str());
    if (type.code == TypeCode::ComplexSequence) {
      std::fprintf(stderr, "%zu records", value.records.size());
    } else if (type.code == TypeCode::Sequence) {
      std::fprintf(stderr, "%u elements%s", value.number, value.null ? " at null" : "");
    } else if (type.code != TypeCode::Structure) {
      std::fprintf(stderr, value.handle ? "a live handle" : "%u (as a float %g)", value.number,
                   std::bit_cast<float>(value.number));
    }
    for (size_t i = 0; i < value.bytes.size() && i < 64; ++i) std::fprintf(stderr, " %02x", value.bytes[i]);
    std::fprintf(stderr, "\n");
  });
}

bool accepted(Player& player, const Call& call, Fault fault = {}) {
  if (gTrace) trace(call);
  if (gTrace && fault.kind) std::fprintf(stderr, "  fault %d at %d, %d\n", fault.kind, fault.first, fault.second);
  const Status status = player.play(call, [&](client::Request& r) { inflict(fault, *call.method, r); }).status;
  host::failAllocationAfter(-1);
  gCalled.insert(call.method->number);
  if (status == StatusOk) gServed.insert(call.method->number);
  return status == StatusOk;
}

// Makes every buffer that may be long ample, and then bisects each in turn. That runs the kernel on the shortest
// buffers that the wrapper lets through, where a rule that asks for one element too few shows.
void tighten(Player& player, Call call) {
  constexpr uint32_t kAmple = 4096;
  std::vector<uint32_t*> lengths;
  forEachValue(call, [&](Value& value, const TypeDescriptor& type, std::string_view) {
    if (type.code != TypeCode::Sequence || value.fit == Fit::Exact || value.null) return;
    value.number = std::max(value.number, kAmple);
    lengths.push_back(&value.number);
  });
  if (!accepted(player, call)) return;
  for (uint32_t* length : lengths) {
    uint32_t low = 0, high = *length;
    while (low < high) {
      *length = low + (high - low) / 4;  // A refusal is cheap, so lean towards one.
      if (accepted(player, call)) {
        high = *length;
      } else {
        low = *length + 1;
      }
    }
    *length = high;
  }
}

void play(Script script) {
  const Profiling profiling(script.profiled ? 2 : 0);
  Player player;
  for (Call& call : script.calls) {
    capIterationCounts(call);
    accepted(player, call, &call == &script.calls.back() ? script.fault : Fault{});
  }
  if (script.tightened) tighten(player, script.calls.back());
}

void printSummary() {
  std::fprintf(stderr, "methods: %zu called, %zu ran to their end\n", gCalled.size(), gServed.size());
}

}  // namespace
}  // namespace orv::test

// The module is loaded before libFuzzer counts the code that it is to cover.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  orv::test::session();
  std::atexit(orv::test::printSummary);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orv;
  const long blocks = host::liveBlocks();
  test::play(test::decode({data, size}));
  if (host::liveBlocks() != blocks || test::liveObjects() != 0) {
    std::fprintf(stderr, "a heap block or a kernel object was left behind\n");
    std::abort();
  }
  return 0;
}
