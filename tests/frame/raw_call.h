// Calls put together by hand, byte by byte, without the client's help.
#pragma once

#include "tests/support/testing.h"

namespace orv::test {

template <class T>
RemoteArg buffer(std::vector<T>& elements) {
  return {{elements.data(), uint32_t(elements.size() * sizeof(T))}};
}

inline Status invoke(uint32_t scalars, std::vector<RemoteArg> args) {
  return session().module().entry()(0, scalars, args.data());
}

}  // namespace orv::test
