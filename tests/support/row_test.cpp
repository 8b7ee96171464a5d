#include "tests/support/row_test.h"

#include <map>

#include "tests/support/testing.h"

namespace orv::test {
namespace {

struct Trial : Outcome {
  std::vector<std::string> log;
  long allocations;
};

class RowTest : public testing::Test {
 public:
  explicit RowTest(const Row& row) : row_(row) {}

  void TestBody() override {
    calls_ = callsOf(row_);
    const Trial plain = attempt(calls_.back());
    ASSERT_EQ(plain.status, StatusOk) << testing::PrintToString(plain.log);
    if (kernelReturnsStatus()) EXPECT_EQ(plain.funcResult, 0u) << "the kernel refused";
    if (!row_.logName.empty()) expectMessages(plain.log);
    expectLengthsChecked();
    for (int successes = 0; successes < plain.allocations; ++successes) expectFailureShown(successes);
  }

 private:
  // Whatever comes of it, a call leaves nothing behind but the objects that it hands out.
  Trial attempt(const Call& call, int successesBeforeFailure = -1) const {
    const long blocks = host::liveBlocks();
    const int objects = liveObjects();
    Trial trial;
    {
      Player player;
      for (size_t i = 0; i + 1 < calls_.size(); ++i) player.play(calls_[i]);
      const host::LogCapture log;
      const long allocations = host::allocationCount();
      host::failAllocationAfter(successesBeforeFailure);
      trial = {player.play(call), log.texts(), host::allocationCount() - allocations};
      host::failAllocationAfter(-1);
    }
    EXPECT_EQ(host::liveBlocks(), blocks);
    EXPECT_EQ(liveObjects(), objects);
    return trial;
  }

  bool kernelReturnsStatus() const {
    const auto& parameters = calls_.back().method->parameters;
    return !parameters.empty() && parameters.back().name == "funcResult" &&
           parameters.back().type.code == TypeCode::Enum;
  }

  void expectMessages(const std::vector<std::string>& log) const {
    std::string name = row_.logName;
    if (const size_t star = name.find('*'); star != name.npos)
      name.replace(star, 1, row_.method, 0, row_.method.size() - 1);
    EXPECT_THAT(log, ElementsAre("Entering " + name, "Leaving " + name));

    const Profiling profiling(2);
    const std::string timing = name + " time: [0-9]+, gOrvTime: [0-9]+, cycles: -?[0-9]+, loops: 2";
    EXPECT_THAT(attempt(calls_.back()).log,
                ElementsAre("Entering " + name, testing::MatchesRegex(timing), "Leaving " + name));
  }

  // Tries the call with its value number `index` changed.
  void expectChanged(int index, Status expected, const char* how, const std::function<void(Value&)>& change) const {
    Call call = calls_.back();
    std::vector<Value*> values;
    forEachValue(call, [&](Value& value, auto&&...) { values.push_back(&value); });
    change(*values[index]);
    const Trial trial = attempt(call);
    EXPECT_EQ(trial.status, expected) << how;
    if (expected != StatusOk) EXPECT_THAT(trial.log, IsOneReportOf(row_.method)) << how;
  }

  void expectLengthsChecked() const {
    int index = -1;
    forEachValue(calls_.back(), [&](const Value& value, const TypeDescriptor& type, std::string_view name) {
      ++index;
      if (value.fit == Fit::Any) return;
      SCOPED_TRACE(std::string(name) + ", value " + std::to_string(index));
      const Status longer = value.fit == Fit::Exact ? row_.refusal : StatusOk;
      if (type.code == TypeCode::ComplexSequence) {
        if (value.records.empty()) return;
        expectChanged(index, row_.refusal, "one short", [](Value& v) { v.records.pop_back(); });
        expectChanged(index, longer, "one long", [](Value& v) { v.records.push_back(v.records.back()); });
        return;
      }
      ASSERT_EQ(type.code, TypeCode::Sequence) << "the row has a sequence for a scalar";
      expectChanged(index, longer, "one long", [](Value& v) { ++v.number; });
      if (value.number == 0) return;
      expectChanged(index, row_.refusal, "one short", [](Value& v) { --v.number; });
      if (!value.nullable) expectChanged(index, row_.refusal, "null", [](Value& v) { v.null = true; });
    });
  }

  void expectFailureShown(int successes) const {
    SCOPED_TRACE("failing allocation " + std::to_string(successes));
    const Trial trial = attempt(calls_.back(), successes);
    if (trial.status == StatusOk && row_.resultWithoutMemory != 0) {
      EXPECT_EQ(trial.funcResult, uint32_t(row_.resultWithoutMemory));
    } else {
      EXPECT_EQ(trial.status, StatusFailed);
    }
  }

  const Row& row_;
  std::vector<Call> calls_;
};

}  // namespace

void registerRowTests() {
  std::map<std::string, int> seen;
  for (const Row& row : allRows()) {
    const int earlier = seen[row.method]++;
    const std::string name = row.method + (earlier ? "_" + std::to_string(earlier + 1) : "");
    testing::RegisterTest("Calls", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                          [&row]() -> testing::Test* { return new RowTest(row); });
  }
}

}  // namespace orv::test
