// A call written down as data, as the families' tables hold it and as the fuzzer varies it.
#pragma once

#include <bit>
#include <concepts>
#include <cstring>

#include "host/client/module.h"

namespace orv::test {

// How a sequence's length in a table stands to what its method asks for.
enum class Fit : uint8_t {
  Least,  // One element fewer is refused, one more is not.
  Exact,  // One fewer is refused, and so is one more.
  Any,    // The method does not care.
};

// What the caller gives for one parameter or member. Which fields count follows from the descriptor.
struct Value {
  uint32_t number = 0;                      // A scalar's bits, or a sequence's length.
  std::vector<uint8_t> bytes;               // A structure, or contents repeated to fill a sequence. Empty: a pattern.
  std::vector<std::vector<Value>> records;  // The members of a complex sequence's elements.
  Fit fit = Fit::Any;
  bool null = false;      // The sequence has a null address, whatever its length.
  bool nullable = false;  // The method takes such a sequence.
  bool handle = false;    // The scalar is the handle of the object made last,
  std::string creator;    // by this method.

  Value() = default;
  Value(std::integral auto integer) : number(integer) {}
  Value(float real) : number(std::bit_cast<uint32_t>(real)) {}
  Value(double) = delete;

  // The same sequence with these contents: room(6).of<float>({1, 0, 0, 0, 1, 0}).
  template <class T>
  Value of(const std::vector<T>& contents) const {
    Value filled = *this;
    const auto* first = reinterpret_cast<const uint8_t*>(contents.data());
    filled.bytes.assign(first, first + contents.size() * sizeof(T));
    return filled;
  }

  // The same sequence, for a parameter that may also be null.
  Value orNull() const;
};

// Sequences of `length` elements, by their `Fit`.
Value room(uint32_t length);
Value exact(uint32_t length);
Value any(uint32_t length);

// A null address with length 0.
Value absent();

// A complex sequence. Each record lists all its members; an output's scalars are not sent.
Value list(std::vector<std::vector<Value>> records, Fit fit = Fit::Exact);

// A live object, made by the first call of `creator` in its table.
Value object(std::string creator);

template <class T>
Value structure(const T& value) {
  return Value().of<T>({value});
}

struct Call {
  const client::Method* method;
  std::vector<Value> values;  // One for each parameter that `takesValue`.
};

// All parameters do but output scalars and structures.
bool takesValue(const ParameterDescriptor& parameter);

// Calls visit(value, type, name) for each value of a call, and after a complex sequence for each of its members.
template <class CallOrConst>
void forEachValue(CallOrConst& call, auto visit) {
  auto value = call.values.begin();
  for (const auto& [name, type] : call.method->parameters) {
    if (!takesValue(type)) continue;
    visit(*value, type, name);
    for (auto& members : value++->records) {
      const StructDescriptor& structure = *type.first.complexSequence->element->first.structure;
      for (size_t i = 0; i < members.size(); ++i) visit(members[i], *structure.members[i], name);
    }
  }
}

}  // namespace orv::test
