// The test that is made of each row of the call tables.
#pragma once

namespace orv::test {

void registerRowTests();

}  // namespace orv::test
