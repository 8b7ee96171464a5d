// Reads interface texts, as interface/README.md describes them. A mistake throws "file:line: what is wrong".
#pragma once

#include <map>

#include "ridl/model.h"
#include "ridl/tokens.h"

namespace ridl {

class Parser {
 public:
  // A structure must be read before its first use.
  void read(Tokens in);

  // Throws if the method numbers have a gap.
  Interface finish() const;

 private:
  using Bindings = std::map<std::string, Type>;  // What T, U and V stand for.

  // A structure's members are read anew for each use, with that use's bindings.
  struct Declaration {
    Tokens members;
    size_t typeParameters;
  };

  void readStructure(Tokens& in);
  void readMethods(Tokens& in);
  void readSignature(Tokens& in, const Bindings& bindings, Method& method);
  Field readParameter(Tokens& in, const Bindings& bindings);
  Type readMembers(Tokens& in, const std::string& name, const Bindings& bindings);
  Type readType(Tokens& in, const Bindings& bindings);
  Type readNamedType(Tokens& in, const Bindings& bindings);
  Bindings readTypeArguments(Tokens& in, const Bindings& bindings);

  std::map<std::string, Declaration> declarations_;
  std::vector<Structure> structures_;
  std::map<unsigned, Method> methods_;
};

}  // namespace ridl
