#include <map>

#include "frame/descriptor.h"
#include "frame/wire.h"
#include "ridl/emit.h"
#include "ridl/name_tables.h"

namespace ridl {
namespace {

std::string text(const std::string& value) { return value; }
std::string text(unsigned value) { return std::to_string(value); }

template <class T>
std::string braced(const std::vector<T>& values) {
  std::string list;
  for (const T& value : values) list += (list.empty() ? "" : ", ") + text(value);
  return "{" + list + "}";
}

std::string record(const auto&... values) { return braced(std::vector{text(values)...}); }

// A run of fields, each at the next multiple of its alignment.
struct Block {
  unsigned size = 0;
  unsigned alignment = 1;

  void add(unsigned fieldSize, unsigned fieldAlignment) {
    size = orv::alignUp(size, fieldAlignment) + fieldSize;
    alignment = std::max(alignment, fieldAlignment);
  }
  void add(const Type& type) { add(type.size, type.alignment()); }
  void addCount() { add(4, 4); }
};

// The three forms in which a structure crosses the wire.
struct WireRecords {
  Block in, request, result;

  explicit WireRecords(const Type& structure) {
    for (const Field& member : structure.fields) {
      if (member.type.kind == Kind::Sequence) {
        in.addCount();
        request.addCount();
      } else {
        in.add(member.type);
        result.add(member.type);
      }
    }
  }
};

// What a method's parameters take of a call.
struct CallShape {
  Block in, out;
  orv::ScalarsWord counts;
  unsigned argumentSlots = 0;
  bool anyOutput = false;
  bool dynamic = false;

  void add(const Field& parameter) {
    const bool travelsIn = parameter.mode != Mode::Out, travelsOut = parameter.mode != Mode::In;
    const Kind kind = parameter.type.kind;
    anyOutput |= travelsOut;
    dynamic |= travelsOut && parameter.type.isComplex();
    argumentSlots += kind != Kind::Sequence ? 1 : travelsOut ? 3 : 2;
    if (kind == Kind::Handle) {
      ++(travelsIn ? counts.numInHandles : counts.numOutHandles);
    } else if (kind == Kind::Sequence || kind == Kind::String) {
      if (travelsIn) in.addCount();
      if (travelsOut) in.addCount();
      counts.numInBuffers += travelsIn;
      counts.numOutBuffers += travelsOut;
    } else {
      if (travelsIn) in.add(parameter.type);
      if (travelsOut) out.add(parameter.type);
    }
  }

  unsigned scalarsValue(const std::optional<BufferCounts>& stated) const {
    if (dynamic) return orv::DynamicScalarsMarker;
    orv::ScalarsWord word = counts;
    word.numInBuffers = stated ? stated->in : counts.numInBuffers + (in.size > 0);
    word.numOutBuffers = stated ? stated->out : counts.numOutBuffers + (out.size > 0);
    return word.packed();
  }
};

// Each function defines a record, unless an equal one stands already, and returns the expression for its address.
class RecordWriter {
 public:
  const std::string& definitions() const { return definitions_; }

  std::string method(const Method& method) {
    CallShape shape;
    for (const Field& parameter : method.parameters) shape.add(parameter);
    const unsigned count = method.parameters.size();
    return one("MethodDescriptor", record(shape.scalarsValue(method.statedCounts), shape.in.size, shape.out.size,
                                          shape.argumentSlots, count, fields(method.parameters),
                                          count ? shape.in.alignment : 0, shape.anyOutput ? shape.out.alignment : 0));
  }

  template <class T>
  std::string array(const std::string& elementType, const std::vector<T>& values) {
    return values.empty() ? "nullptr" : define(elementType, "[]", braced(values));
  }

 private:
  std::string fields(const std::vector<Field>& list) {
    std::vector<std::string> addresses;
    for (const Field& field : list) addresses.push_back(type(field.type, field.mode));
    return array("const TypeDescriptor*", addresses);
  }

  std::string type(const Type& t, Mode mode = Mode::In) {
    const auto described = [&](const std::string& code, const std::string& first, unsigned second) {
      const std::string modeName = mode == Mode::In ? "In" : mode == Mode::Out ? "Out" : "InOut";
      return one("TypeDescriptor", record(t.size, "{" + first + "}", second, "TypeCode::" + code, t.alignment(),
                                          "ParameterMode::" + modeName));
    };
    switch (t.kind) {
      case Kind::Primitive: return described("Primitive", "", 1);
      case Kind::Enum: return described("Enum", "", 0);
      case Kind::String: return described("String", "", 0);
      case Kind::Handle: return described("Handle", "HandleTypeMarker", 0);
      case Kind::Array: return described("Array", ".element = " + type(t.element()), t.length);
      case Kind::Structure:
        return described(t.isComplex() ? "ComplexStructure" : "Structure", ".structure = " + structure(t), 0);
      case Kind::Sequence: break;
    }
    if (!t.isComplex()) return described("Sequence", ".element = " + type(t.element()), 0);
    return described("ComplexSequence", ".complexSequence = " + complexSequence(t.element()), 0);
  }

  std::string structure(const Type& t) {
    const auto [in, request, result] = WireRecords(t);
    return one("StructDescriptor", record(t.fields.size(), fields(t.fields), in.size, request.size, result.size,
                                          in.alignment, request.alignment, result.alignment));
  }

  std::string complexSequence(const Type& element) {
    const auto [in, request, result] = WireRecords(element);
    return one("ComplexSequenceDescriptor", record(type(element), 0, in.size, request.size, result.size));
  }

  std::string one(const std::string& cppType, const std::string& value) { return "&" + define(cppType, "", value); }

  std::string define(const std::string& cppType, const std::string& suffix, const std::string& value) {
    const auto [entry, isNew] = names_.try_emplace(cppType + suffix + value, "k" + std::to_string(names_.size()));
    if (isNew) definitions_ += "constexpr " + cppType + " " + entry->second + suffix + " = " + value + ";\n";
    return entry->second;
  }

  std::map<std::string, std::string> names_;
  std::string definitions_;
};

std::string literal(const std::string& pool) {
  std::string lines = "\n    \"";
  for (const char c : pool.substr(0, pool.size() - 1)) lines += c ? std::string(1, c) : "\\0\"\n    \"";
  return lines + "\"";
}

}  // namespace

std::string emitDescriptor(const Interface& interface) {
  RecordWriter writer;
  std::vector<std::string> methods;
  for (const Method& method : interface.methods) methods.push_back(writer.method(method));
  const NameTables names = buildNameTables(interface.methods);
  const std::string methodArray = writer.array("const MethodDescriptor*", methods);
  const std::string methodNameStart = writer.array("uint16_t", names.methodNameStart);
  const std::string nameIndex = writer.array("uint16_t", names.nameIndex);

  return kBanner + "#include \"frame/exports.h\"\n\nusing namespace orv;\n\n" + writer.definitions() +
         "\nconstinit const InterfaceDescriptor ruvuzidoz_slim = " +
         record(methods.size(), methodArray, 0, "nullptr", methodNameStart, nameIndex, literal(names.namePool)) + ";\n";
}

}  // namespace ridl
