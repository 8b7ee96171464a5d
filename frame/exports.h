// All that the module exports.
#pragma once

#include "frame/descriptor.h"
#include "frame/wire.h"

#pragma GCC visibility push(default)
extern "C" {

orv::InvokeEntry ruvuzidoz_skel_handle_invoke;
// A const at namespace scope has internal linkage in C++ unless a declaration like this makes it
// extern.
extern const char ruvuzidoz_skel_handle_invoke_uri[];
extern const uint32_t ruvuzidoz_skel_handle_invoke_ridl_version;
extern const orv::InterfaceDescriptor ruvuzidoz_slim;
}
#pragma GCC visibility pop
