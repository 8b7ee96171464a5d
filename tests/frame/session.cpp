/*
 * Opens and closes sessions through the raw entry, as methods 0 and 1. The helper open returns the
 * status together with the handle slot, which starts as kUntouched, so a refused or failed call
 * can be shown to have written no handle. Block counts taken before and after reveal leaks.
 */
#include <set>

#include "tests/frame/raw_call.h"

namespace orv::test {
namespace {

// The lowest hex digit counts output handles and the next one input handles: open returns one,
// close takes one.
constexpr uint32_t kOpen = 0x00020001, kClose = 0x01000010;
constexpr uint64_t kUntouched = 0x1122334455667788;

std::pair<Status, uint64_t> open(uint32_t count = 2, Bytes uri = {'x', 0}, uint32_t scalars = kOpen) {
  Words primary = {count};
  // The fourth, empty argument is for scalars that announce one handle more.
  RemoteArg args[4] = {buffer(primary), buffer(uri), {.handle = kUntouched}};
  const Status status = session().module().entry()(0, scalars, args);
  return {status, args[2].handle};
}

Status close(uint64_t handle) { return invoke(kClose, {{.handle = handle}}); }

TEST(Session, ClosesOnlyWhatIsOpenAndLeavesNothingBehind) {
  const long blocks = host::liveBlocks();
  std::set<uint64_t> handles;
  for (int i = 0; i < 300; ++i) handles.insert(open().second);
  ASSERT_EQ(handles.size(), 300);

  EXPECT_EQ(close(0), StatusOk);
  EXPECT_EQ(close(*handles.begin() + 1), StatusBadArgument);
  // The shift binds tighter than ^, so this flips bit 60: a handle must match in its high bits
  // too.
  EXPECT_EQ(close(*handles.begin() ^ uint64_t{1} << 60), StatusBadArgument);
  EXPECT_EQ(invoke(kClose + 1, {{.handle = *handles.begin()}, {}}), StatusBadArgument);
  for (const uint64_t handle : handles) EXPECT_EQ(close(handle), StatusOk);
  EXPECT_EQ(close(*handles.begin()), StatusBadArgument);
  EXPECT_EQ(host::liveBlocks(), blocks);
}

TEST(Session, WantsATerminatedUri) {
  const auto refused = std::pair(StatusBadArgument, kUntouched);
  EXPECT_EQ(open(0), refused);
  EXPECT_EQ(open(3), refused);
  // Byte 3 is 'y', so the text has no terminator. With count 4, below, it ends in 0 and may hold
  // another 0 inside.
  EXPECT_EQ(open(3, {'x', 0, 'y', 0}), refused);
  EXPECT_EQ(open(2, {'x', 0}, kOpen + 0x10), refused);
  EXPECT_EQ(close(open(4, {'x', 0, 'y', 0}).second), StatusOk);

  Words primary = {2};
  EXPECT_EQ(invoke(kOpen, {buffer(primary), {{nullptr, 2}}, {}}), StatusBadArgument);
}

TEST(Session, FailsCleanlyWithoutMemory) {
  const long blocks = host::liveBlocks();
  // With 1, the second allocation fails and the first block has to be given back.
  for (const int successes : {0, 1}) {
    host::failAllocationAfter(successes);
    EXPECT_EQ(open(), std::pair(StatusFailed, kUntouched));
    EXPECT_EQ(host::liveBlocks(), blocks);
  }
}

}  // namespace
}  // namespace orv::test
