// One rule for each kind of parameter. A `Slot<P>` holds what the stub knows of one parameter of type P, and the stub
// takes all its slots through the steps of `BasicSlot`, one step at a time.
#pragma once

#include "frame/buffers.h"
#include "frame/sequence.h"

namespace orv {

// What a parameter takes of a call.
struct Footprint {
  uint32_t inBytes = 0;    // Of the primary input.
  uint32_t outBytes = 0;   // Of the primary output.
  uint32_t alignment = 4;  // Of those fields.
  uint32_t inBuffers = 0;
  uint32_t outBuffers = 0;
  bool complex = false;  // It takes more buffers, as many as its element count calls for.
};

struct BufferCounts {
  uint64_t in;
  uint64_t out;
};

struct BasicSlot {
  // Takes the parameter's fields from the primary input.
  void read(const void* /*primaryInput*/, uint32_t /*offset*/) {}
  // Adds the buffers that its footprint does not count.
  void countNested(BufferCounts&) const {}
  // Takes its buffers, and checks its counts against them.
  Status bind(BufferCursor&) { return StatusOk; }
  // Puts the caller's input where the implementation will look for it.
  bool copyIn() const { return true; }
  // Then the implementation runs on each slot's `argument()`. If it succeeds, the results go back.
  void write(void* /*primaryOutput*/, uint32_t /*offset*/) const {}
};

// An input scalar.
template <class T>
struct Slot : BasicSlot {
  static constexpr Footprint kFootprint{.inBytes = sizeof(T), .alignment = alignof(T)};
  T value;

  void read(const void* primaryInput, uint32_t offset) { value = fetch<T>(primaryInput, offset); }
  T argument() const { return value; }
};

// An input structure.
template <class T>
struct Slot<const T*> : Slot<T> {
  const T* argument() const { return &this->value; }
};

// An output scalar or structure.
template <class T>
struct Slot<T*> : BasicSlot {
  static constexpr Footprint kFootprint{.outBytes = sizeof(T), .alignment = alignof(T)};
  T value{};

  T* argument() { return &value; }
  void write(void* primaryOutput, uint32_t offset) const { store(primaryOutput, offset, value); }
};

template <class T>
struct Slot<InOutValue<T>> : Slot<T*> {
  static constexpr Footprint kFootprint{.inBytes = sizeof(T), .outBytes = sizeof(T), .alignment = alignof(T)};

  void read(const void* primaryInput, uint32_t offset) { this->value = fetch<T>(primaryInput, offset); }
  InOutValue<T> argument() { return {&this->value}; }
};

// Points a sequence whose length is set at the buffer that carries it.
template <class T>
Status attach(Sequence<T>& sequence, RemoteBuffer buffer) {
  sequence.data = static_cast<T*>(buffer.address);
  return carries<T>(buffer, sequence.length) ? StatusOk : StatusBadArgument;
}

template <class S>
struct SequenceSlot : BasicSlot {
  S sequence;

  void read(const void* primaryInput, uint32_t offset) { sequence.length = fetch<uint32_t>(primaryInput, offset); }
  S argument() const { return sequence; }
};

template <class T>
struct Slot<In<T>> : SequenceSlot<In<T>> {
  static constexpr Footprint kFootprint{.inBytes = 4, .inBuffers = 1};

  Status bind(BufferCursor& buffers) { return attach(this->sequence, buffers.nextInput()); }
};

template <class T>
struct Slot<Out<T>> : SequenceSlot<Out<T>> {
  static constexpr Footprint kFootprint{.inBytes = 4, .outBuffers = 1};

  Status bind(BufferCursor& buffers) { return attach(this->sequence, buffers.nextOutput()); }
};

template <class T>
struct Slot<InOut<T>> : BasicSlot {
  static constexpr Footprint kFootprint{.inBytes = 8, .inBuffers = 1, .outBuffers = 1};
  In<T> input;
  InOut<T> output;

  void read(const void* primaryInput, uint32_t offset) {
    input.length = fetch<uint32_t>(primaryInput, offset);
    output.length = fetch<uint32_t>(primaryInput, offset + 4);
  }
  Status bind(BufferCursor& buffers) {
    const Status status = attach(input, buffers.nextInput());
    return status != StatusOk ? status : attach(output, buffers.nextOutput());
  }
  bool copyIn() const {
    return input.length <= output.length && moveBytes(output.data, input.data, input.length * sizeof(T));
  }
  InOut<T> argument() const { return output; }
};

}  // namespace orv
