// What a family's tests include.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/runtime/inspect.h"
#include "tests/support/call_table.h"
#include "tests/support/images.h"
#include "tests/support/player.h"

namespace orv::test {

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

testing::Matcher<const std::vector<std::string>&> IsOneReportOf(std::string_view method);

// Whether the call ends with `expected`: if that is a refusal, after one report and no other message.
testing::AssertionResult endsWith(Status expected, std::string_view method, client::Request request);

// ASSERT_TRUE(runs("orvFilterMedian3x3u8Z", src, 4, 3, 0, dst, 0));
template <class... Arguments>
testing::AssertionResult runs(std::string_view method, Arguments&&... arguments) {
  return endsWith(StatusOk, method, session().prepare(method, arguments...));
}

// EXPECT_TRUE(refuses(StatusBadArgument, "orvFilterMedian3x3u8Z", src, 4, 3, 100, dst, 0));
template <class... Arguments>
testing::AssertionResult refuses(Status status, std::string_view method, Arguments&&... arguments) {
  return endsWith(status, method, session().prepare(method, arguments...));
}

// While it lives, runs `change` at the entry message of each call: after the wrapper's checks, just before its kernel.
// So a test plays a client that changes its buffers while the call runs.
class BeforeKernel : host::MessageWatch {
 public:
  explicit BeforeKernel(std::function<void()> change)
      : MessageWatch([change](const host::Message& message) {
          if (message.text.starts_with("Entering ")) change();
        }) {}
};

}  // namespace orv::test
