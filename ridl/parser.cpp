#include "ridl/parser.h"

#include <stdexcept>

namespace ridl {
namespace {

const std::map<std::string, Type> kBuiltIn = {
    {"u8", {Kind::Primitive, "uint8_t", 1}},        {"s8", {Kind::Primitive, "int8_t", 1}},
    {"u16", {Kind::Primitive, "uint16_t", 2}},      {"s16", {Kind::Primitive, "int16_t", 2}},
    {"u32", {Kind::Primitive, "uint32_t", 4}},      {"s32", {Kind::Primitive, "int32_t", 4}},
    {"u64", {Kind::Primitive, "uint64_t", 8}},      {"f32", {Kind::Primitive, "float", 4}},
    {"enum", {Kind::Enum, "uint32_t", 4}},          {"string", {Kind::String, "const char*", 8}},
    {"handle", {Kind::Handle, "SessionHandle", 4}},
};

void append(const Tokens& in, std::vector<Field>& fields, Field field) {
  for (const Field& other : fields) {
    if (other.name == field.name) in.fail("'" + field.name + "' is declared twice");
  }
  fields.push_back(std::move(field));
}

}  // namespace

void Parser::read(Tokens in) {
  while (!in.atEnd()) {
    if (in.accept("struct")) {
      readStructure(in);
    } else {
      readMethods(in);
    }
  }
}

Interface Parser::finish() const {
  Interface interface {
    structures_, {}
  };
  for (const auto& [number, method] : methods_) {
    if (number != interface.methods.size()) {
      throw std::runtime_error("no method has the number " + std::to_string(interface.methods.size()));
    }
    interface.methods.push_back(method);
  }
  return interface;
}

void Parser::readStructure(Tokens& in) {
  const std::string name = in.name();
  if (kBuiltIn.contains(name) || declarations_.contains(name)) in.fail("'" + name + "' is declared twice");
  Bindings bindings;
  if (in.accept("<")) {
    in.expect("T");
    in.expect(">");
    bindings["T"] = {Kind::Primitive, "T", 4};
  }
  const Declaration declaration{in, bindings.size()};
  structures_.push_back({readMembers(in, name, bindings), !bindings.empty()});
  declarations_.emplace(name, declaration);
}

void Parser::readMethods(Tokens& in) {
  std::vector<std::pair<Method*, Bindings>> group;
  do {
    const unsigned number = in.number();
    const std::string name = in.name();
    for (const auto& [otherNumber, other] : methods_) {
      if (otherNumber == number) in.fail("the number " + std::to_string(number) + " is taken by " + other.name);
      if (other.name == name) in.fail("'" + name + "' is declared twice");
    }
    methods_[number] = {.name = name};
    group.emplace_back(&methods_[number], readTypeArguments(in, {}));
  } while (in.atNumber());

  const Tokens signature = in;
  for (const auto& [method, bindings] : group) {
    in = signature;
    readSignature(in, bindings, *method);
  }
}

void Parser::readSignature(Tokens& in, const Bindings& bindings, Method& method) {
  in.expect("(");
  if (!in.accept(")")) {
    do {
      append(in, method.parameters, readParameter(in, bindings));
    } while (in.accept(","));
    in.expect(")");
  }
  if (in.accept("counts")) method.statedCounts = BufferCounts{in.number(), in.number()};

  bool complexIn = false, complexOut = false;
  for (const Field& parameter : method.parameters) {
    (parameter.mode == Mode::In ? complexIn : complexOut) |= parameter.type.isComplex();
  }
  if (method.statedCounts.has_value() != (complexIn && !complexOut)) {
    in.fail("'counts' goes with exactly those methods whose complex sequences are all inputs");
  }
  in.expect(";");
}

Field Parser::readParameter(Tokens& in, const Bindings& bindings) {
  const Mode mode = in.accept("out") ? Mode::Out : in.accept("inout") ? Mode::InOut : Mode::In;
  const Type type = readType(in, bindings);
  if (type.kind == Kind::Array) in.fail("an array can only be a member of a structure");
  if (type.isComplex() && (type.kind != Kind::Sequence || mode == Mode::InOut)) {
    in.fail("a structure that holds sequences can only travel in an input or output sequence");
  }
  return {in.name(), type, mode};
}

Type Parser::readMembers(Tokens& in, const std::string& name, const Bindings& bindings) {
  Type structure{Kind::Structure, name};
  in.expect("{");
  do {
    const Type type = readType(in, bindings);
    const unsigned alignment = (type.kind == Kind::Array ? type.element() : type).alignment();
    if (alignment != 4 || type.isComplex()) in.fail("a member must be made of 32-bit words, or be a plain sequence");
    append(in, structure.fields, {in.name(), type});
    structure.size += type.size;
    in.expect(";");
  } while (!in.accept("}"));
  return structure;
}

Type Parser::readType(Tokens& in, const Bindings& bindings) {
  const Type named = readNamedType(in, bindings);
  if (!in.accept("[")) return named;
  if (in.accept("]")) return {Kind::Sequence, "", 8, 0, {{"", named}}};
  const unsigned length = in.number();
  in.expect("]");
  return {Kind::Array, "", length * named.size, length, {{"", named}}};
}

Type Parser::readNamedType(Tokens& in, const Bindings& bindings) {
  std::string name = in.name();
  if (bindings.contains(name)) return bindings.at(name);
  if (kBuiltIn.contains(name)) return kBuiltIn.at(name);
  if (!declarations_.contains(name)) in.fail("unknown type '" + name + "'");

  Declaration declaration = declarations_.at(name);
  const Bindings arguments = readTypeArguments(in, bindings);
  if (arguments.size() != declaration.typeParameters) in.fail("wrong number of type arguments for '" + name + "'");
  if (!arguments.empty()) name += "<" + arguments.at("T").cppName + ">";
  return readMembers(declaration.members, name, arguments);
}

Parser::Bindings Parser::readTypeArguments(Tokens& in, const Bindings& bindings) {
  Bindings arguments;
  if (!in.accept("<")) return arguments;
  for (const char* name : {"T", "U", "V"}) {
    arguments[name] = readNamedType(in, bindings);
    if (!in.accept(",")) break;
  }
  in.expect(">");
  return arguments;
}

}  // namespace ridl
