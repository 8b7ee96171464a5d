/*
 * Builds the values that call tables are written in. Each helper fills the few fields that its
 * kind of value needs and leaves the rest at their defaults; takesValue decides which parameters
 * need a value at all.
 */
#include "tests/support/call.h"

namespace orv::test {
namespace {

Value sequence(uint32_t length, Fit fit) {
  // The conversion from an integer stores the length in number.
  Value value = length;
  value.fit = fit;
  return value;
}

}  // namespace

Value Value::orNull() const {
  Value value = *this;
  value.nullable = true;
  return value;
}

Value room(uint32_t length) { return sequence(length, Fit::Least); }

Value exact(uint32_t length) { return sequence(length, Fit::Exact); }

Value any(uint32_t length) { return sequence(length, Fit::Any); }

Value absent() {
  Value value;
  value.null = true;
  return value;
}

Value list(std::vector<std::vector<Value>> records, Fit fit) {
  Value value;
  value.records = std::move(records);
  value.fit = fit;
  return value;
}

Value object(std::string creator) {
  Value value;
  value.handle = true;
  value.creator = std::move(creator);
  return value;
}

bool takesValue(const ParameterDescriptor& parameter) {
  // An output sequence needs a value too, since the caller chooses its length.
  return parameter.mode != ParameterMode::Out || parameter.code == TypeCode::Sequence ||
         parameter.code == TypeCode::ComplexSequence;
}

}  // namespace orv::test
