/*
 * Sends handwritten requests straight to the module's entry, to pin down how it picks a method.
 * Number 31 in bits 24 to 28 of the scalars means that the real number is the first word of the
 * primary input; the two bytes below count input and output buffers. The last test holds the
 * module's method list against the rows of all call tables.
 */
#include <set>

#include "tests/frame/raw_call.h"

namespace orv::test {
namespace {

// Method 100, as a client that knows only the wire format sends it.
struct Conversion {
  Words primary = {100, 6, 2, 1, 0, 2, 6, 0};  // Id; src count; width, height, stride; dst count, capacity; stride.
  Bytes src = {255, 0, 0, 0, 0, 255}, dstIn = {1, 2}, dst = Bytes(6, 9);
  std::vector<RemoteArg> args = {buffer(primary), buffer(src), buffer(dstIn), buffer(dst)};
};

TEST(Dispatch, ServesAHandMadeRequest) {
  // The method number has five bits, so the three above it must make no difference.
  for (const uint32_t ignoredBits : {0u, 0xE0000000}) {
    Conversion call;
    ASSERT_EQ(invoke(0x1F030100 | ignoredBits, call.args), StatusOk);
    // Pixel 255, 0, 0 packs to 0x001F and pixel 0, 0, 255 to 0xF800, low byte first. The two bytes
    // of capacity after them stay 9.
    EXPECT_THAT(call.dst, ElementsAre(0x1F, 0x00, 0x00, 0xF8, 9, 9));
  }
}

TEST(Dispatch, ReadsAPrimaryInputAtAnyAddress) {
  Conversion call;
  // One byte more than the 8 words need, so that they can start at an odd address.
  Bytes shifted(33);
  std::memcpy(&shifted[1], call.primary.data(), 32);
  call.args[0].buffer.address = &shifted[1];
  ASSERT_EQ(invoke(0x1F030100, call.args), StatusOk);
  EXPECT_EQ(call.dst[3], 0xF8);
}

TEST(Dispatch, KnowsExtendedNumbersFrom31To513) {
  for (const uint32_t id : {0u, 6u, 30u, 514u, 767u, 768u, 65536u, 0xFFFFFFFFu}) {
    Words primary = {id};
    EXPECT_EQ(invoke(0x1F010000, {buffer(primary)}), StatusUnknownMethod) << id;
  }
  Words primary = {512};
  EXPECT_EQ(invoke(0x1F010000, {buffer(primary)}), StatusOk);
  EXPECT_EQ(invoke(0x1F000100, {buffer(primary)}), StatusBadArgument);
  EXPECT_EQ(invoke(0x1F010000, {{{primary.data(), 3}}}), StatusBadArgument);
  EXPECT_EQ(invoke(0x1F010000, {{{nullptr, 4}}}), StatusBadArgument);
  EXPECT_EQ(invoke(0x1F010000, {}), StatusBadArgument);
  EXPECT_EQ(invoke(0x03000000, {}), StatusOk);
}

TEST(Dispatch, EveryMethodButOpenAndCloseIsInACallTable) {
  std::set<std::string_view> untested;
  for (const client::Method& method : session().module().methods()) untested.insert(method.name);
  for (const Row& row : allRows()) untested.erase(row.method);
  EXPECT_THAT(untested, ElementsAre("close", "open"));
}

}  // namespace
}  // namespace orv::test
