// What a hostile client or a failing platform can do to a well-formed call.
#pragma once

#include "host/client/request.h"
#include "tests/support/script.h"

namespace orv::test {

// Afterwards the argument list still has as many entries as its scalars word says, and no buffer claims more memory
// than it has: the framework sees to those two.
void inflict(Fault fault, const client::Method& method, client::Request& request);

}  // namespace orv::test
