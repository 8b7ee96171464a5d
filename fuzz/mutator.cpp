// Varies a script by its structure, so that most of its offspring still get past the wrappers' checks.
#include <limits>
#include <random>

#include "tests/support/script.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace orv::test {
namespace {

class Mutator {
 public:
  explicit Mutator(unsigned seed) : random_(seed) {}

  void mutate(Script& script) {
    script.tightened = oneIn(6);
    if (oneIn(16)) script.profiled = oneIn(4);
    if (oneIn(4)) script.fault = {};
    if (oneIn(12)) script.fault = {uint8_t(oneIn(2) ? Fault::Overlap : below(Fault::KindCount)), byte(), byte()};
    if (oneIn(32) && script.calls.size() > 1 && script.calls.size() < Script::kMaxCalls) {
      script.calls.push_back(Call(pick(script.calls)));
    }
    do {
      mutate(oneIn(4) ? pick(script.calls) : script.calls.back());
    } while (oneIn(2));
  }

 private:
  struct Site {
    Value* value;
    const TypeDescriptor* type;
  };

  uint32_t below(size_t limit) { return random_() % limit; }
  bool oneIn(uint32_t chances) { return below(chances) == 0; }
  uint8_t byte() { return below(256); }

  template <class Items>
  auto pick(Items& items) -> decltype(items[0]) {
    return items[below(std::size(items))];
  }

  // A word near `old`, a small one, or one at the edge of some type.
  uint32_t wordLike(uint32_t old) {
    using Limits = std::numeric_limits<float>;
    static constexpr float kEdges[] = {Limits::quiet_NaN(),
                                       Limits::infinity(),
                                       Limits::max(),
                                       Limits::denorm_min(),
                                       1e-20f,
                                       0.5f,
                                       1,
                                       65536,
                                       2147483648.f,
                                       1e20f};
    switch (below(10)) {
      case 0: return below(4);
      case 1: return below(20);
      case 2: return below(300);
      case 3: return old + below(9) - 4;
      case 4: return oneIn(2) ? old * 2 : old / 2;
      case 5: return (1u << below(32)) + below(3) - 1;
      case 6: return oneIn(2) ? -below(10) : old ^ 1u << below(32);
      case 7: return std::bit_cast<uint32_t>(oneIn(3) ? -pick(kEdges) : pick(kEdges));
      case 8: return std::bit_cast<uint32_t>((int(below(4000)) - 1000) / float(1 << below(12)));
      default: return old + (oneIn(2) ? 1 : -1);
    }
  }

  void mutate(Call& call) {
    std::vector<Site> sites;
    forEachValue(call, [&](Value& value, const TypeDescriptor& type, auto) { sites.push_back({&value, &type}); });
    if (sites.empty()) return;
    const auto [value, type] = pick(sites);
    switch (type->code) {
      case TypeCode::ComplexSequence: return mutateRecords(*value);
      case TypeCode::Structure: return mutateWord(value->bytes);
      case TypeCode::Sequence: return mutateSequence(*value, type->first.element->nativeSize, sites);
      default: return mutateScalar(*value, sites);
    }
  }

  void mutateScalar(Value& value, const std::vector<Site>& sites) {
    if (value.handle && !oneIn(8)) return;
    const uint32_t old = value.number;
    value = oneIn(8) ? pick(sites).value->number : wordLike(old);
    if (old == 0 || oneIn(3)) return;
    // Lengths and strides that look like multiples of the old number follow it.
    const bool stridesToo = oneIn(2);
    for (const auto [other, type] : sites) {
      const bool follows = type->code == TypeCode::Sequence || (stridesToo && other->number > old);
      if (other != &value && follows && other->number % old == 0) other->number = other->number / old * value.number;
    }
  }

  void mutateSequence(Value& value, size_t elementSize, const std::vector<Site>& sites) {
    switch (below(12)) {
      case 0: value.null = !value.null; return;
      case 1: value.number = wordLike(value.number); return;
      case 2: value.number = pick(sites).value->number * (oneIn(2) ? 1 + below(4) : pick(sites).value->number); return;
      case 3: value.bytes.resize(elementSize * below(9)); return mutateWord(value.bytes);
      default: break;
    }
    const size_t whole = std::min<uint64_t>(uint64_t{value.number} * elementSize, Script::kMaxContents);
    if (value.bytes.empty() || oneIn(8)) {
      const uint32_t levels = oneIn(2) ? 2 : 256, old = value.bytes.size();
      value.bytes.resize(whole);
      for (size_t i = old; i < whole; i += elementSize) value.bytes[i] = below(levels) * 255 / (levels - 1);
    }
    if (elementSize > 1 && !oneIn(4)) return mutateWord(value.bytes);
    if (!value.bytes.empty()) LLVMFuzzerMutate(value.bytes.data(), value.bytes.size(), value.bytes.size());
  }

  void mutateWord(std::vector<uint8_t>& bytes) {
    if (bytes.size() < 4) return;
    uint8_t* place = &bytes[4 * below(bytes.size() / 4)];
    uint32_t word;
    std::memcpy(&word, place, 4);
    word = wordLike(word);
    std::memcpy(place, &word, 4);
  }

  void mutateRecords(Value& value) {
    if (value.records.empty() || oneIn(2)) {
      value.records.push_back(value.records.empty() ? std::vector<Value>() : value.records.back());
    } else {
      value.records.pop_back();
    }
  }

  std::minstd_rand random_;
};

}  // namespace
}  // namespace orv::test

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  using namespace orv::test;
  Script script = decode({data, size});
  Mutator(seed).mutate(script);
  const std::vector<uint8_t> bytes = encode(std::move(script));
  if (bytes.size() > maxSize) return size;
  std::memcpy(data, bytes.data(), bytes.size());
  return bytes.size();
}
