// The one fuzz target, for all methods. An input is a `Script`; mutator.cpp varies it. A crash, a leak or a hang is a
// finding. With FUZZ_TRACE set, every call is printed before it is made, and its status and time after.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <span>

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

// The product of the call's values of these names.
double productOf(const Call& call, const std::vector<std::string_view>& names) {
  double product = 1;
  forEachValue(call, [&](const Value& value, const TypeDescriptor&, std::string_view name) {
    if (std::find(names.begin(), names.end(), name) != names.end()) product *= value.number;
  });
  return product;
}

bool among(std::span<const uint32_t> methods, const Call& call) {
  return std::find(methods.begin(), methods.end(), call.method->number) != methods.end();
}

// A call's work may be the product of counts that its buffers each allow but not together: a search over the image
// for each of many patches, a window at each of many features, or an image whose rows overlap. Such a call is the
// client's own time to spend, but here it would hide a hang behind a timeout, so the product of the counts that
// multiply, times the rough cost of a step, stays within some milliseconds under the sanitizers: the largest count is
// halved until it does. A count may still exceed what its buffer holds, and be refused.
void capProduct(Call& call, double stepCost, const std::vector<std::string_view>& names) {
  constexpr double kBudget = 1 << 20;
  // Each count, and the exact lists whose lengths are a multiple of it, by the first that they are.
  std::vector<std::pair<Value*, std::vector<Value*>>> counts;
  for (std::string_view count : names) {
    forEachValue(call, [&](Value& value, const TypeDescriptor& type, std::string_view name) {
      if (name == count && type.code == TypeCode::Primitive) counts.push_back({&value, {}});
    });
  }
  forEachValue(call, [&](Value& list, const TypeDescriptor& type, std::string_view) {
    if (type.code != TypeCode::Sequence || list.fit != Fit::Exact) return;
    for (auto& [count, lists] : counts) {
      if (count->number > 1 && list.number % count->number == 0) return lists.push_back(&list);
    }
  });
  const auto work = [&] {
    double steps = stepCost;
    for (const auto& [count, lists] : counts) steps *= count->number;
    return steps;
  };
  const auto smaller = [](const auto& a, const auto& b) { return a.first->number < b.first->number; };
  while (work() > kBudget) {
    auto& [count, lists] = *std::max_element(counts.begin(), counts.end(), smaller);
    const uint32_t old = count->number;
    count->number /= 2;
    for (Value* list : lists) list->number = list->number / old * count->number;
  }
}

// What multiplies, beyond an image's width and height, and the cost of a step against one of method 169.
struct Product {
  std::vector<uint32_t> methods;
  double stepCost;
  std::vector<std::string_view> counts;
  std::string_view fixed = {};  // A count that multiplies too but stays, as a list follows it by other than a multiple.
};

const Product kProducts[] = {
    {{169}, 1, {"numSearches", "patchWidth", "patchHeight", "srcWidth", "srcHeight"}},
    {{231}, 256, {"srcWidth", "srcHeight", "searchWidth", "searchHeight"}},
    {{308, 309, 313, 317}, 32, {"featureLen", "windowWidth", "windowHeight", "maxIterations", "nPyramidLevels"}},
    {{331}, 1, {"srcWidth", "srcHeight", "knlSizeX", "knlSizeY"}},
    {{341, 342, 428}, 1, {"numIndices", "numPixels", "numClusters", "dim"}},
    {{343}, 36, {"numIndices", "numClusters"}},
    {{380}, 16384, {"numpts"}},
    {{381}, 1024, {"numpts"}},
    {{495}, 1, {"svLen_in", "svNum", "vecNum"}},
    {{502}, 32, {"nCorners", "blockWidth", "blockHeight", "maxIterations"}},
    // Each edge of each contour may paint the whole image. A point takes 8 bytes of the point buffer.
    {{142, 143, 144}, 1.0 / 64, {"nContours", "srcWidth", "srcHeight"}, "pointBufferSize"},
};

// The names of an image's sides.
constexpr std::pair<std::string_view, std::string_view> kSides[] = {
    {"Width", "Height"}, {"width", "height"}, {"Wd", "Ht"}, {"xsize", "ysize"}, {"_w", "_h"}};

// A fit may go over the pairs in use many times: a robust one for each of its samples, a geometric one or a refinement
// at each of its steps. So these methods keep to a few pairs. A correspondence set counts them in its members after the
// strides and after the indices.
void capPairsInUse(Call& call) {
  constexpr uint32_t kMethods[] = {370, 373, 374, 375, 376, 379}, kMostPairs = 64;
  if (!among(kMethods, call) || call.values.empty()) return;
  for (std::vector<Value>& set : call.values[0].records) {
    if (set.size() != 7) continue;
    for (const size_t count : {4, 6}) set[count].number = std::min(set[count].number, kMostPairs);
  }
}

void capWork(Call& call) {
  capPairsInUse(call);
  for (const Product& product : kProducts) {
    if (!among(product.methods, call)) continue;
    capProduct(call, product.stepCost * productOf(call, {product.fixed}), product.counts);
  }
  // No buffer holds more pixels than this, even with rows that overlap as far as a kernel lets them. Larger sides stay,
  // so that the checks that refuse them, and the size arithmetic that must not wrap, are fuzzed too.
  constexpr double kBeyondAnyBuffer = double(Script::kMaxLength) * sizeof(uint64_t) * 16 * 2;
  for (const client::Parameter& parameter : call.method->parameters) {
    const std::string_view width = parameter.name;
    for (const auto& [across, down] : kSides) {
      if (!width.ends_with(across)) continue;
      const std::string height = std::string(width.substr(0, width.size() - across.size())) + std::string(down);
      if (productOf(call, {width, height}) <= kBeyondAnyBuffer) capProduct(call, 8, {width, height});
    }
  }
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
  const auto start = std::chrono::steady_clock::now();
  const Status status = player.play(call, [&](client::Request& r) { inflict(fault, *call.method, r); }).status;
  host::failAllocationAfter(-1);
  if (gTrace) {
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::fprintf(stderr, "  status %d in %.3f ms\n", int(status), took.count());
  }
  gCalled.insert(call.method->number);
  if (status == StatusOk) gServed.insert(call.method->number);
  return status == StatusOk;
}

// Makes every buffer that may be long ample, and then bisects each in turn. That runs the kernel on the shortest
// buffers that the wrapper lets through, where a rule that asks for one element too few shows.
void tighten(Player& player, Call call) {
  constexpr uint32_t kAmple = 4096;
  // Every call keeps within its budget, but a few hundred of them need not: the search stops in time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  std::vector<uint32_t*> lengths;
  forEachValue(call, [&](Value& value, const TypeDescriptor& type, std::string_view) {
    if (type.code != TypeCode::Sequence || value.fit == Fit::Exact || value.null) return;
    value.number = std::max(value.number, kAmple);
    lengths.push_back(&value.number);
  });
  if (!accepted(player, call)) return;
  for (uint32_t* length : lengths) {
    uint32_t low = 0, high = *length;
    while (low < high && std::chrono::steady_clock::now() < deadline) {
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
    capWork(call);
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
