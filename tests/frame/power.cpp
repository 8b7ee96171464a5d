/*
 * Checks, byte for byte, the power requests that initZn_with_attributes and deinitZn send to the
 * host. configure drops the requests recorded so far, sets the host's answers and makes the call;
 * sent then takes the new requests as blocks of 120 bytes, to be compared with those that request,
 * vote and preset build. Taking empties the record, so a call's requests can be fetched once.
 */
#include "generated/records.h"
#include "tests/support/testing.h"

namespace orv::test {
namespace {

enum Id { ComputeRate, BusRate, LatencyUs, Preset, Total = 8, Thread, Bandwidth, Usage };
using Attributes = std::vector<PowerAttribute>;

// A request from the little-endian fields that are not 0, each an offset and a value.
Bytes request(std::initializer_list<std::pair<int, uint64_t>> fields) {
  Bytes bytes(120);
  for (auto [offset, value] : fields) {
    // Low byte first, up to the highest byte that is not 0: 450 is 0x1C2, so 0xC2 lands at the
    // offset and 0x01 after it. Nothing limits a value to its field, so one that is too large
    // spills into the next.
    for (; value; value >>= 8) bytes[offset++] = value;
  }
  return bytes;
}

Bytes vote(uint32_t thread, uint32_t total, uint64_t megabytes, uint32_t usage, uint32_t latency) {
  return request({{0, 1},
                  {8, 1},
                  {12, thread},
                  {16, total},
                  {20, 1},
                  {24, megabytes * 1000000},
                  {32, usage},
                  {34, 1},
                  {36, latency}});
}

Bytes preset(bool enable, uint32_t latency, uint32_t levels) {
  // The levels are three bytes in one number: 0x040102 puts 2, 1 and 4 at offsets 20, 21 and 22.
  return request({{0, 7}, {8, enable}, {9, 4}, {10, 1}, {12, latency}, {16, 1}, {20, levels}});
}

const Bytes kClientClass = request({{0, 3}, {8, 4}}), kEnableOnly = request({{0, 7}, {8, 1}, {9, 4}});
const Bytes kRelease = vote(0, 0, 0, 0, 65535);

std::vector<Bytes> sent() {
  std::vector<Bytes> all;
  for (const PowerRequest& one : host::takePowerRequests()) std::memcpy(all.emplace_back(120).data(), &one, 120);
  return all;
}

Status configure(const Attributes& attributes, std::deque<int32_t> answers = {}) {
  host::takePowerRequests();
  host::answerPowerRequests(answers);
  return session().call("initZn_with_attributes", attributes);
}

TEST(Power, Votes) {
  // A negative rate or latency, Usage 0 and presets 3 and -1 leave the defaults alone. Thread 300
  // brings a total of 600, BusRate 100 beside Total 1000 brings 1600, and an explicit Bandwidth
  // wins. Latency 0 is sent as 1, and usage keeps 16 bits, so 65537 becomes 1. The last row
  // doubles INT32_MAX, which just fits 32 bits, and takes 16 times 2^30, which does not.
  const std::pair<Attributes, Bytes> kCases[] = {
      {{}, vote(450, 900, 8000, 50, 100)},
      {{{ComputeRate, -5}, {LatencyUs, -1}, {Preset, 3}, {Preset, -1}, {Usage, 0}}, vote(450, 900, 8000, 50, 100)},
      {{{Total, 1000}, {ComputeRate, 7}, {BusRate, 100}}, vote(1000, 1000, 1600, 50, 100)},
      {{{ComputeRate, 500}, {BusRate, 100}, {Usage, 80}, {LatencyUs, 0}}, vote(500, 1000, 8000, 80, 1)},
      {{{ComputeRate, 500}, {Thread, 300}, {BusRate, 100}, {Bandwidth, 2000}}, vote(300, 600, 2000, 50, 100)},
      {{{Thread, 3}, {Total, 4}, {Usage, 65537}, {LatencyUs, 250}, {LatencyUs, -1}}, vote(3, 4, 8000, 1, 250)},
      {{{Thread, INT32_MAX}, {BusRate, 1 << 30}}, vote(INT32_MAX, UINT32_MAX - 1, uint64_t{1} << 34, 50, 100)},
  };
  for (const auto& [attributes, expected] : kCases) {
    EXPECT_EQ(configure(attributes), StatusOk);
    EXPECT_THAT(sent(), ElementsAre(kClientClass, kEnableOnly, expected));
  }
}

TEST(Power, Presets) {
  // The last valid preset counts: 7 does not displace 0, but 2 does, and its request has enable 0.
  // Beside a preset, latency still matters and Bandwidth does not.
  const std::pair<Attributes, Bytes> kCases[] = {
      {{{Preset, 0}, {Preset, 7}}, preset(true, 100, 0x040102)},
      {{{Preset, 1}, {Bandwidth, 2000}, {LatencyUs, 40}}, preset(true, 40, 0x060204)},
      {{{Preset, 0}, {Preset, 2}}, preset(false, 100, 0x060606)},
  };
  for (const auto& [attributes, expected] : kCases) {
    EXPECT_EQ(configure(attributes), StatusOk);
    EXPECT_THAT(sent(), ElementsAre(kClientClass, kRelease, expected));
  }
}

TEST(Power, RefusesUnknownAttributesBeforeItSendsAnything) {
  // 4 and 7 are the ends of the gap in Id, and 12 is one past Usage. The valid attribute in front
  // shows that the whole list is checked first.
  for (const uint32_t id : {4u, 7u, 12u, UINT32_MAX}) {
    EXPECT_EQ(configure({{ComputeRate, 500}, {id, 1}}), 5003);
    EXPECT_THAT(sent(), testing::IsEmpty());
  }
  const Attributes one(1);
  client::Request call = session().prepare("initZn_with_attributes", one);
  call.args[1].buffer.address = nullptr;
  EXPECT_EQ(session().send(call), StatusBadArgument);
}

TEST(Power, HeedsTheFirstAndLastAnswers) {
  const auto Logged = [](int level, int line, const char* text) {
    return testing::FieldsAre(host::LogEntry::DebugV2, level, "ruvuzidoz_imp", line, text);
  };
  const auto entering = Logged(2, 257, "Entering ruvuzidoz_initZn_with_attributes()...");
  const host::LogCapture log;
  // As the first answer -3 passes but 1 ends the call; the second answer, 9, is ignored; as the
  // third, -3 fails the call.
  EXPECT_EQ(configure({}, {-3, 9, 0}), StatusOk);
  EXPECT_EQ(configure({}, {1}), 5006);
  // configure dropped the three requests of the call before, so this is the one that was answered
  // with 1.
  EXPECT_EQ(sent().size(), 1);
  EXPECT_EQ(configure({{Preset, 0}}, {0, 0, -3}), 5007);
  EXPECT_THAT(log.messages,
              ElementsAre(entering, entering, Logged(3, 351, "ruvuzidoz_initZn app type setting FAILED, result 1\n"),
                          entering, Logged(3, 456, "ruvuzidoz_initZn power/clock settings FAILED, result -3\n")));
}

TEST(Power, ReleasesWhateverTheAnswers) {
  host::takePowerRequests();
  host::answerPowerRequests({1, 1});
  EXPECT_TRUE(runs("deinitZn"));
  EXPECT_THAT(sent(), ElementsAre(kEnableOnly, kRelease));
}

}  // namespace
}  // namespace orv::test
