// The rules for a complex sequence: one whose elements hold sequences of their own. It travels as a buffer of element
// records, followed by one buffer for each nested sequence, and reaches the implementation as a native array.
#pragma once

#include "frame/heap.h"
#include "frame/slots.h"

namespace orv {

template <class T>
concept ComplexStructure = requires(T element) {
  element.forEachMember([](auto&) {});
};

// Visits an element's members in order, each by the function for its kind.
template <ComplexStructure T>
constexpr void visitMembers(T& element, auto onSequence, auto onScalar) {
  element.forEachMember([&](auto& member) {
    if constexpr (requires { member.length; }) {
      onSequence(member);
    } else {
      onScalar(member);
    }
  });
}

// Every field of an element's wire records is one word: a nested sequence's length, or a scalar.
struct MemberCounts {
  uint32_t sequences = 0;
  uint32_t scalars = 0;
};

template <ComplexStructure T>
constexpr MemberCounts countMembers() {
  MemberCounts counts;
  T element{};
  visitMembers(
      element, [&](auto&) { ++counts.sequences; }, [&](auto&) { ++counts.scalars; });
  return counts;
}

template <ComplexStructure T>
struct ComplexSlot : BasicSlot {
  static constexpr MemberCounts kMembers = countMembers<T>();
  static_assert(sizeof(void*) != 4 || sizeof(T) == 8 * kMembers.sequences + 4 * kMembers.scalars);

  uint32_t count;
  HeapArray<T> elements;

  void read(const void* primaryInput, uint32_t offset) { count = fetch<uint32_t>(primaryInput, offset); }
  uint64_t nestedBuffers() const { return uint64_t{count} * kMembers.sequences; }

  // Builds the native array from the element records, or from the requests, which lack the scalars.
  Status unpack(RemoteBuffer records, bool withScalars, auto nextBuffer) {
    if (!hasRoom(records, 4 * (kMembers.sequences + (withScalars ? kMembers.scalars : 0)), count)) {
      return StatusBadArgument;
    }
    if (count > 0 && !elements.allocate(count)) return StatusFailed;

    uint32_t words = 0;
    bool fits = true;
    for (uint32_t i = 0; i < count; ++i) {
      visitMembers(
          elements[i],
          [&](auto& nested) {
            nested.length = fetch<uint32_t>(records.address, 4 * words++);
            fits &= attach(nested, nextBuffer()) == StatusOk;
          },
          [&]<class S>(S& scalar) { scalar = withScalars ? fetch<S>(records.address, 4 * words++) : S{}; });
    }
    return fits ? StatusOk : StatusBadArgument;
  }
};

template <ComplexStructure T>
struct Slot<In<T>> : ComplexSlot<T> {
  static constexpr Footprint kFootprint{.inBytes = 4, .inBuffers = 1, .complex = true};

  void countNested(BufferCounts& counts) const { counts.in += this->nestedBuffers(); }
  Status bind(BufferCursor& buffers) {
    return this->unpack(buffers.nextInput(), true, [&] { return buffers.nextInput(); });
  }
  In<T> argument() const { return {{this->elements.data(), this->count}}; }
};

template <ComplexStructure T>
struct Slot<Out<T>> : ComplexSlot<T> {
  static constexpr Footprint kFootprint{.inBytes = 4, .inBuffers = 1, .outBuffers = 1, .complex = true};
  RemoteBuffer results;

  void countNested(BufferCounts& counts) const { counts.out += this->nestedBuffers(); }
  Status bind(BufferCursor& buffers) {
    results = buffers.nextOutput();
    if (!hasRoom(results, 4 * this->kMembers.scalars, this->count)) return StatusBadArgument;
    return this->unpack(buffers.nextInput(), false, [&] { return buffers.nextOutput(); });
  }
  Out<T> argument() const { return {{this->elements.data(), this->count}}; }
  void write(void*, uint32_t) const {
    uint32_t words = 0;
    for (uint32_t i = 0; i < this->count; ++i) {
      visitMembers(
          this->elements[i], [](auto&) {}, [&](auto scalar) { store(results.address, 4 * words++, scalar); });
    }
  }
};

}  // namespace orv
