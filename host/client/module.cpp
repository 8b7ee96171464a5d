#include "host/client/module.h"

#include <dlfcn.h>

namespace orv::client {
namespace {

// How many names follow that of a parameter of this type.
uint32_t countNamesReached(const TypeDescriptor& type) {
  switch (type.code) {
    case TypeCode::Array:
    case TypeCode::Sequence: return countNamesReached(*type.first.element);
    case TypeCode::ComplexSequence: return countNamesReached(*type.first.complexSequence->element);
    case TypeCode::Structure:
    case TypeCode::ComplexStructure: break;
    default: return 0;
  }
  const StructDescriptor& structure = *type.first.structure;
  uint32_t count = structure.memberCount;
  for (uint32_t i = 0; i < structure.memberCount; ++i) count += countNamesReached(*structure.members[i]);
  return count;
}

Method readMethod(const InterfaceDescriptor& interface, uint32_t number) {
  const uint16_t* name = interface.nameIndex + interface.methodNameStart[number];
  Method method{number, interface.namePool + *name++, *interface.methods[number], {}};
  for (uint32_t i = 0; i < method.descriptor.parameterCount; ++i) {
    const ParameterDescriptor& type = *method.descriptor.parameters[i];
    method.parameters.push_back({interface.namePool + *name, type});
    name += 1 + countNamesReached(type);
  }
  return method;
}

}  // namespace

// The URI reads "file:///<file>?<entry>&<options>", and the entry's name begins with the interface's.
Module::Module(const std::string& uri) {
  const std::string scheme = "file:///";
  const size_t query = uri.find('?');
  if (!uri.starts_with(scheme) || query == std::string::npos) throw Error("not a module's URI: " + uri);
  const std::string file = uri.substr(scheme.size(), query - scheme.size());
  const std::string entry = uri.substr(query + 1, uri.find('&', query) - query - 1);

  void* library = dlopen(file.c_str(), RTLD_NOW);
  if (!library) throw Error(dlerror());
  library_.reset(library, dlclose);
  entry_ = reinterpret_cast<InvokeEntry*>(symbol(entry));
  descriptor_ = static_cast<InterfaceDescriptor*>(symbol(entry.substr(0, entry.find("_skel_")) + "_slim"));
  for (uint32_t number = 0; number < descriptor_->methodCount; ++number) {
    methods_.push_back(readMethod(*descriptor_, number));
  }
}

const Method& Module::method(std::string_view name) const {
  for (const Method& method : methods_) {
    if (method.name == name) return method;
  }
  throw Error("no method is named " + std::string(name));
}

void* Module::symbol(const std::string& name) const {
  void* address = dlsym(library_.get(), name.c_str());
  if (!address) throw Error("the module does not export " + name);
  return address;
}

}  // namespace orv::client
