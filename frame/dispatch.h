// The table through which the entry reaches the methods. ridl writes its rows.
#pragma once

#include "frame/wire.h"

namespace orv {

inline constexpr uint32_t kMethodCount = 514;

// Methods with equal parameter lists share a stub, so each gets the address of its method's implementation pointer.
using MethodStub = Status(SessionHandle handle, uint32_t scalars, RemoteArg* args, const void* implementation);

struct MethodEntry {
  MethodStub* stub;
  const void* implementation;
};

extern const MethodEntry kMethodTable[kMethodCount];

MethodStub openStub, closeStub;

}  // namespace orv
