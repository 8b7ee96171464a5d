// The C++ that ridl writes.
#pragma once

#include "ridl/model.h"

namespace ridl {

inline const std::string kBanner = "// Written by ridl from interface/. Do not edit.\n";

// records.h: the plain structures, which clients and kernels share.
std::string emitRecords(const Interface& interface);

// methods.h: the structures that hold sequences, and each implementation's prototype.
std::string emitPrototypes(const Interface& interface);

// dispatch.cpp: each method's stub and implementation, by number.
std::string emitDispatchTable(const Interface& interface);

// descriptor.cpp: `ruvuzidoz_slim` and the records that it points to.
std::string emitDescriptor(const Interface& interface);

}  // namespace ridl
