// What an interface text declares.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace ridl {

enum class Kind { Primitive, Enum, String, Handle, Structure, Array, Sequence };
enum class Mode { In, Out, InOut };

struct Field;

struct Type {
  Kind kind = Kind::Primitive;
  std::string cppName;        // Empty for arrays and sequences.
  unsigned size = 0;          // Bytes in the DSP's memory.
  unsigned length = 0;        // Elements of an array.
  std::vector<Field> fields;  // The members of a structure, or the one nameless element of an array or sequence.

  const Type& element() const;
  unsigned alignment() const { return kind == Kind::Primitive ? size : 4; }

  // A structure that holds sequences, or a sequence of those.
  bool isComplex() const;
};

// A parameter or a member.
struct Field {
  std::string name;
  Type type;
  Mode mode = Mode::In;
};

inline const Type& Type::element() const { return fields.front().type; }

inline bool Type::isComplex() const {
  if (kind == Kind::Sequence) return element().isComplex();
  return std::any_of(fields.begin(), fields.end(), [](const Field& f) { return f.type.kind == Kind::Sequence; });
}

struct Structure {
  Type type;
  bool generic = false;  // Declared with <T>.
};

struct BufferCounts {
  unsigned in = 0;
  unsigned out = 0;
};

struct Method {
  std::string name;
  std::vector<Field> parameters;
  std::optional<BufferCounts> statedCounts;
};

struct Interface {
  std::vector<Structure> structures;  // In order of declaration.
  std::vector<Method> methods;        // Indexed by method number.
};

}  // namespace ridl
