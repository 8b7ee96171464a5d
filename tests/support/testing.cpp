#include "tests/support/testing.h"

namespace orv::test {

testing::Matcher<const std::vector<std::string>&> IsOneReportOf(std::string_view method) {
  return ElementsAre(testing::StartsWith("ruvuzidoz_" + std::string(method) + ": check failed"));
}

testing::AssertionResult endsWith(Status expected, std::string_view method, client::Request request) {
  const host::LogCapture log;
  const Status status = session().send(request);
  if (status == expected && (status == StatusOk || IsOneReportOf(method).Matches(log.texts()))) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << method << " returned " << status << " and logged "
                                     << testing::PrintToString(log.texts());
}

}  // namespace orv::test
