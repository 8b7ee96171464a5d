// How a method gets its implementation.
#pragma once

#include "generated/methods.h"

// Begins the definition of `ruvuzidoz_<method>`, whose type ridl has declared: ORV_IMPLEMENT(name) = function;
#define ORV_IMPLEMENT(method) constinit decltype(ruvuzidoz_##method) ruvuzidoz_##method

namespace orv {

// For the methods whose whole effect is that the framework hands their outputs back.
inline constexpr auto doNothing = [](SessionHandle, auto...) { return StatusOk; };

}  // namespace orv
