// A loaded module, known only by what it exports.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "frame/descriptor.h"
#include "frame/wire.h"

namespace orv::client {

inline constexpr char kModuleUri[] = "file:///libruvuzidoz_skel.so?ruvuzidoz_skel_handle_invoke&_modver=1.0";

// A module that cannot be loaded or opened, or a call that cannot be put together.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Parameter {
  std::string_view name;
  const ParameterDescriptor& type;
};

struct Method {
  uint32_t number;
  std::string_view name;
  const MethodDescriptor& descriptor;
  std::vector<Parameter> parameters;
};

class Module {
 public:
  // Finds the file that the URI names on the program's library path.
  explicit Module(const std::string& uri);

  const InterfaceDescriptor& descriptor() const { return *descriptor_; }
  const std::vector<Method>& methods() const { return methods_; }
  const Method& method(std::string_view name) const;
  InvokeEntry* entry() const { return entry_; }
  void* symbol(const std::string& name) const;

 private:
  std::shared_ptr<void> library_;
  InvokeEntry* entry_;
  const InterfaceDescriptor* descriptor_;
  std::vector<Method> methods_;
};

}  // namespace orv::client
