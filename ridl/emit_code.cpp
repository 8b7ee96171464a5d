#include "ridl/emit.h"

namespace ridl {
namespace {

std::string declare(const Field& member) {
  const Type& type = member.type;
  if (type.kind == Kind::Sequence) return "Sequence<" + type.element().cppName + "> " + member.name;
  if (type.kind != Kind::Array) return type.cppName + " " + member.name;
  return type.element().cppName + " " + member.name + "[" + std::to_string(type.length) + "]";
}

std::string define(const Structure& structure) {
  std::string text = structure.generic ? "template <class T>\n" : "";
  std::string visits;
  text += "struct " + structure.type.cppName + " {\n";
  for (const Field& member : structure.type.fields) {
    text += "  " + declare(member) + ";\n";
    visits += "    visit(" + member.name + ");\n";
  }
  if (structure.type.isComplex()) text += "  constexpr void forEachMember(auto visit) {\n" + visits + "  }\n";
  return text + "};\n\n";
}

std::string defineStructures(const Interface& interface, bool complex) {
  std::string text;
  for (const Structure& structure : interface.structures) {
    if (structure.type.isComplex() == complex) text += define(structure);
  }
  return text;
}

// The C++ type by which the stub knows a parameter's kind and mode.
std::string parameterType(const Field& parameter) {
  const Type& type = parameter.type;
  if (type.kind == Kind::Sequence) {
    const char* mode = parameter.mode == Mode::In ? "In<" : parameter.mode == Mode::Out ? "Out<" : "InOut<";
    return mode + type.element().cppName + ">";
  }
  if (parameter.mode == Mode::Out) return type.cppName + "*";
  if (parameter.mode == Mode::InOut) return "InOutValue<" + type.cppName + ">";
  return type.kind == Kind::Structure ? "const " + type.cppName + "*" : type.cppName;
}

// Such a method gets no session handle of the call's, and has a hand-written stub.
bool takesHandle(const Method& method) {
  return std::any_of(method.parameters.begin(), method.parameters.end(),
                     [](const Field& parameter) { return parameter.type.kind == Kind::Handle; });
}

std::string inNamespace(const std::string& body) { return "\nnamespace orv {\n\n" + body + "\n}  // namespace orv\n"; }

}  // namespace

std::string emitRecords(const Interface& interface) {
  return kBanner + "#pragma once\n\n#include <cstdint>\n" + inNamespace(defineStructures(interface, false));
}

std::string emitPrototypes(const Interface& interface) {
  std::string body = defineStructures(interface, true);
  for (const Method& method : interface.methods) {
    std::string list = takesHandle(method) ? "" : "SessionHandle";
    for (const Field& parameter : method.parameters) {
      list += (list.empty() ? "" : ", ") + parameterType(parameter) + " " + parameter.name;
    }
    body += "extern Status (*const ruvuzidoz_" + method.name + ")(" + list + ");\n";
  }
  return kBanner + "#pragma once\n\n#include \"frame/sequence.h\"\n#include \"frame/wire.h\"\n" +
         "#include \"generated/records.h\"\n" + inNamespace(body);
}

std::string emitDispatchTable(const Interface& interface) {
  const std::string count = std::to_string(interface.methods.size());
  std::string body =
      "static_assert(kMethodCount == " + count + ");\n\nconstinit const MethodEntry kMethodTable[] = {\n";
  for (size_t number = 0; number < interface.methods.size(); ++number) {
    const Method& method = interface.methods[number];
    if (takesHandle(method)) {
      body += "    {" + method.name + "Stub, nullptr},\n";
    } else {
      body += "    entryFor<isExtended(" + std::to_string(number) + ")>(&ruvuzidoz_" + method.name + "),\n";
    }
  }
  return kBanner + "#include \"frame/stub.h\"\n#include \"generated/methods.h\"\n" + inNamespace(body + "};\n");
}

}  // namespace ridl
