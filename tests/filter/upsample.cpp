#include "tests/support/testing.h"

namespace orv::test {
namespace {

const CallTable kCalls({
    {"orvUpsampleVerticalu8Z", "*C", StatusBadArgument, {room(15), 5, 3, 0, room(30), 0}},
    {"orvUpsampleHorizontalu8Z", "*C", StatusBadArgument, {room(18), 5, 3, 6, room(30), 0}},
    {"orvUpsample2Du8Z", "*C", StatusBadArgument, {room(15), 5, 3, 0, room(72), 12}},
    {"orvUpsampleVerticalInterleavedu8Z", "*C", StatusBadArgument, {room(30), 5, 3, 0, room(60), 0}},
    {"orvUpsampleHorizontalInterleavedu8Z", "*C", StatusBadArgument, {room(30), 5, 3, 0, room(60), 0}},
    {"orvUpsample2DInterleavedu8Z", "*C", StatusBadArgument, {room(30), 5, 3, 0, room(120), 0}},
    // A stride shorter than a row: the last row reaches beyond stride·height.
    {"orvUpsample2DInterleavedu8Z", "*C", StatusBadArgument, {room(30), 5, 3, 0, room(45), 5}},
});

TEST(Upsample, MixesThreeToOneInEachDoubledDirection) {
  // The source is a term for each column plus one for each row, so the result is the sum of their upsamplings.
  const std::vector<int> kColumns[] = {{0, 40, 8}, {0, 10, 30, 32, 16, 8}}, kRows[] = {{0, 100}, {0, 25, 75, 100}};
  const auto image = [&](int channels, bool wide, bool tall) {
    return imageOf(channels * kColumns[wide].size(), kRows[tall].size(), [&](int x, int y) {
      const int sum = kColumns[wide][x / channels] + kRows[tall][y];
      return x % channels ? 255 - sum : sum;
    });
  };
  const std::tuple<std::string, bool, bool> kWays[] = {{"Vertical", 0, 1}, {"Horizontal", 1, 0}, {"2D", 1, 1}};
  for (const auto& [way, wide, tall] : kWays) {
    for (const int channels : {1, 2}) {
      const std::string method = "orvUpsample" + way + (channels == 2 ? "Interleavedu8Z" : "u8Z");
      const Bytes expected = withPadding(image(channels, wide, tall), channels * kColumns[wide].size(), 13, 0xEE);
      Bytes dst(expected.size(), 0xEE);
      ASSERT_TRUE(runs(method, withPadding(image(channels, false, false), 3 * channels, 7, 0x11), 3, 2, 7, dst, 13));
      EXPECT_EQ(dst, expected) << method;
    }
  }
}

}  // namespace
}  // namespace orv::test
