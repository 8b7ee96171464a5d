#include "host/client/request.h"

#include <cstring>

namespace orv::client {
namespace {

using Kind = Argument::Kind;

void expect(bool condition, const char* otherwise) {
  if (!condition) throw Error(otherwise);
}

// Makes room for a field at the end of a block, and returns its offset.
size_t addField(std::vector<uint8_t>& block, size_t size, size_t alignment) {
  const size_t offset = alignUp(block.size(), alignment);
  block.resize(offset + size);
  return offset;
}

void addValue(std::vector<uint8_t>& block, const void* value, size_t size, size_t alignment) {
  const size_t offset = addField(block, size, alignment);
  std::memcpy(&block[offset], value, size);
}

void addWord(std::vector<uint8_t>& block, uint32_t word) { addValue(block, &word, sizeof word, sizeof word); }

// As a signed or an unsigned number.
bool fitsIn(int64_t integer, size_t size) {
  return size == 8 || (integer >= -(int64_t{1} << (8 * size - 1)) && integer < int64_t{1} << 8 * size);
}

}  // namespace

class Request::Builder {
 public:
  Builder(Request& request, const Method& method)
      : request_(request), method_(method), primaryInput_(newBlock()), primaryOutput_(newBlock()) {
    if (isExtended(method.number)) addWord(primaryInput_, method.number);
    if (isExtended(method.number) || method.descriptor.primaryInputSize > 0) inputs_.push_back({&primaryInput_});
    if (method.descriptor.primaryOutputSize > 0) outputs_.push_back({&primaryOutput_});
  }

  void add(const ParameterDescriptor& type, const Argument& argument) {
    add(type, type.mode, argument, primaryInput_, primaryOutput_);
  }

  void finish() {
    const size_t idSize = isExtended(method_.number) ? sizeof(ExtendedMethodId) : 0;
    expect(primaryInput_.size() == idSize + method_.descriptor.primaryInputSize &&
               primaryOutput_.size() == method_.descriptor.primaryOutputSize,
           "the descriptor's sizes do not agree with its parameters");
    expect(inputs_.size() <= 255 && outputs_.size() <= 255, "a call can have at most 255 buffers each way");
    request_.scalars =
        ScalarsWord{std::min(method_.number, ExtendedCallCode), uint32_t(inputs_.size()), uint32_t(outputs_.size())}
            .packed();
    for (const auto* list : {&inputs_, &outputs_}) {
      for (const auto& [block, buffer] : *list) {
        request_.args.push_back({block ? RemoteBuffer{block->data(), uint32_t(block->size())} : buffer});
      }
    }
  }

 private:
  // A block of the request's own, which may still grow, or else a buffer of the caller's.
  struct Entry {
    Block* block;
    RemoteBuffer buffer{};
  };

  Block& newBlock() { return request_.blocks_.emplace_back(); }

  // The members of a complex sequence's elements go by the same rules as parameters, into blocks of their own.
  void add(const TypeDescriptor& type, ParameterMode mode, const Argument& argument, Block& in, Block& out) {
    switch (type.code) {
      case TypeCode::Sequence: return addSequence(*type.first.element, mode, argument, in);
      case TypeCode::ComplexSequence: return addRecords(*type.first.complexSequence->element, mode, argument, in);
      case TypeCode::Handle:
      case TypeCode::String: throw Error("only a Session itself opens and closes");
      default:
        if (mode != ParameterMode::Out) addInput(type, argument, in);
        if (mode != ParameterMode::In) addResult(type, argument, out);
    }
  }

  static void addInput(const TypeDescriptor& type, const Argument& argument, Block& in) {
    if (argument.kind == Kind::Integer && type.code != TypeCode::Structure) {
      expect(fitsIn(argument.integer, type.nativeSize), "the number is out of range");
      return addValue(in, &argument.integer, type.nativeSize, type.nativeAlignment);
    }
    expect(argument.kind == Kind::Value && argument.size == type.nativeSize, "expected a value of the declared size");
    addValue(in, argument.address, type.nativeSize, type.nativeAlignment);
  }

  void addResult(const TypeDescriptor& type, const Argument& argument, Block& out) {
    const size_t offset = addField(out, type.nativeSize, type.nativeAlignment);
    if (argument.kind == Kind::Absent) return;
    expect(argument.kind == Kind::Value && argument.writable && argument.size == type.nativeSize,
           "expected the address of a variable of the declared size");
    request_.results_.push_back({&out, offset, argument.address, argument.size});
  }

  void addSequence(const TypeDescriptor& element, ParameterMode mode, const Argument& argument, Block& in) {
    if (argument.kind != Kind::Absent) {
      expect(argument.kind == Kind::Sequence, "expected a sequence");
      expect(argument.size == element.nativeSize, "the elements are not of the declared size");
      expect(argument.writable || mode == ParameterMode::In, "an output cannot be const");
      expect(argument.count <= UINT32_MAX / argument.size, "the sequence is too long");
    }
    const Entry entry{nullptr, {argument.address, uint32_t(argument.count * argument.size)}};
    addWord(in, argument.count);
    if (mode == ParameterMode::InOut) addWord(in, argument.count);
    if (mode != ParameterMode::Out) inputs_.push_back(entry);
    if (mode != ParameterMode::In) outputs_.push_back(entry);
  }

  void addRecords(const TypeDescriptor& element, ParameterMode mode, const Argument& argument, Block& in) {
    expect(argument.kind == Kind::Records || argument.kind == Kind::Absent, "expected a vector of records");
    addWord(in, argument.records.size());
    Block &records = newBlock(), &results = newBlock();
    inputs_.push_back({&records});
    if (mode == ParameterMode::Out) outputs_.push_back({&results});
    const StructDescriptor& structure = *element.first.structure;
    for (const std::vector<Argument>& members : argument.records) {
      expect(members.size() == structure.memberCount, "a record does not have the declared members");
      for (size_t i = 0; i < members.size(); ++i) add(*structure.members[i], mode, members[i], records, results);
    }
  }

  Request& request_;
  const Method& method_;
  Block& primaryInput_;
  Block& primaryOutput_;
  std::vector<Entry> inputs_, outputs_;
};

Request::Request(const Method& method, std::span<const Argument> arguments) {
  std::string_view parameter;
  try {
    if (arguments.size() != method.parameters.size()) {
      throw Error("takes " + std::to_string(method.parameters.size()) + " arguments, not " +
                  std::to_string(arguments.size()));
    }
    Builder builder(*this, method);
    for (size_t i = 0; i < arguments.size(); ++i) {
      parameter = method.parameters[i].name;
      builder.add(method.parameters[i].type, arguments[i]);
    }
    parameter = {};
    builder.finish();
  } catch (const Error& error) {
    const std::string place = parameter.empty() ? "" : ", parameter " + std::string(parameter);
    throw Error(std::string(method.name) + place + ": " + error.what());
  }
}

void Request::deliverResults() const {
  for (const Result& result : results_) std::memcpy(result.destination, &(*result.block)[result.offset], result.size);
}

}  // namespace orv::client
