// The life of the three kinds of kernel object.
#include <atomic>
#include <thread>

#include "tests/support/testing.h"

namespace orv::test {
namespace {

// `create` makes an object unless `size` is 0. `use` leaves 0 in `result` if the kernel did its work.
struct Kind {
  const char* name;
  Status (*create)(int size, uint32_t* handle);
  Status (*use)(uint32_t handle, int32_t* result);
  Status (*release)(uint32_t handle);
};

// The order counts: the first test takes the entry after a kind as its foreign kind, wrapping from
// HOG back to MSER, and the profiling test picks the KD-tree as entry 1.
const Kind kKinds[] = {
    {"MSER",
     [](int size, uint32_t* handle) {
       return session().call("orvMserInitZ", size, 4, 1, 1, 9, 1.f, 0.f, handle, nullptr);
     },
     [](uint32_t handle, int32_t* result) {
       std::vector<uint16_t> box(4), points(8);
       Words area(1);
       return session().call("orvMseru8_v2Z", handle, noise(16), 4, 4, 0, 1, nullptr, box, area, 8, points, result);
     },
     [](uint32_t handle) { return session().call("orvMserReleaseZ", handle); }},
    {"KD-tree",
     [](int size, uint32_t* handle) {
       // The data holds 4 points of 36 bytes, which matches the size of 4 that make() passes. A
       // larger size would need more data and distances here.
       return session().call("orvKDTreeCreate36s8f32Z", noise(36 * 4), Floats(4, 1), size, handle, nullptr);
     },
     [](uint32_t handle, int32_t* result) {
       Words index(1);
       Floats distance(1);
       return session().call("orvKDTreeQuery36s8f32Z", handle, noise(36), 1.f, 1, 1.f, 0, nullptr, nullptr, index,
                             distance, result);
     },
     [](uint32_t handle) { return session().call("orvKDTreeDestroy36s8f32Z", handle, nullptr); }},
    {"HOG",
     [](int size, uint32_t* handle) {
       return session().call("orvHOGInitZ", size, 4, 4, 4, 4, 2, 0, nullptr, handle, nullptr);
     },
     [](uint32_t handle, int32_t* result) {
       // One image serves for both inputs. Its rows are 4 values of 2 bytes, hence the stride of 8
       // after each.
       std::vector<uint16_t> image(16, 1), descriptor(2);
       return session().call("orvExtractHOGu16Z", image, 4, 4, 8, image, 8, 4, 4, 4, 2, 0, descriptor, 2, handle,
                             result);
     },
     [](uint32_t handle) { return session().call("orvHOGDeInitZ", handle); }},
};

class Objects : public testing::Test {
 protected:
  // The body's locals are gone by now, so threads are joined and profiling has ended before the
  // counts are compared. A test that leaves an object or block behind fails here.
  void TearDown() override {
    EXPECT_EQ(liveObjects(), objects_);
    EXPECT_EQ(host::liveBlocks(), blocks_);
  }

  static uint32_t make(const Kind& kind) {
    uint32_t handle = 0;
    EXPECT_EQ(kind.create(4, &handle), StatusOk);
    return handle;
  }

  // The result starts at -1, so a call that returns StatusOk without writing it does not count as
  // work done.
  static bool works(const Kind& kind, uint32_t handle) {
    int32_t result = -1;
    return kind.use(handle, &result) == StatusOk && result == 0;
  }

  // Both counts are taken while the fixture is constructed, before the test body creates anything.
  const int objects_ = liveObjects();
  const long blocks_ = host::liveBlocks();
};

TEST_F(Objects, AHandleThatIsUnknownReleasedOrOfAnotherKindReachesNoKernel) {
  for (int i = 0; i < 3; ++i) {
    const Kind &kind = kKinds[i], &other = kKinds[(i + 1) % 3];
    SCOPED_TRACE(kind.name);
    const uint32_t released = make(kind), kept = make(kind), foreign = make(other);
    ASSERT_EQ(kind.release(released), StatusOk);
    for (const uint32_t handle : {0xDEADBEEF, released, foreign}) {
      // A new capture for each handle keeps the count exact: one refused use and one refused
      // release give two messages.
      const host::LogCapture log;
      EXPECT_EQ(kind.use(handle, nullptr), StatusBadArgument);
      EXPECT_EQ(kind.release(handle), StatusBadArgument);
      EXPECT_THAT(log.texts(), ElementsAre(testing::HasSubstr("check failed"), testing::HasSubstr("check failed")));
    }
    // The refused calls must not have harmed the live objects: foreign was just offered to the
    // wrong kind's release and still has to work with its own.
    EXPECT_TRUE(works(kind, kept) && works(other, foreign));
    EXPECT_EQ(kind.release(kept), StatusOk);
    EXPECT_EQ(other.release(foreign), StatusOk);
  }
}

TEST_F(Objects, AFailedCreateHandsOutZeroWhichMayBeReleasedButNotUsed) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    // Starts at 7, so the 0 expected below must have been written by the failed create.
    uint32_t handle = 7;
    EXPECT_EQ(kind.create(0, &handle), StatusOk);
    EXPECT_EQ(handle, 0);
    EXPECT_EQ(host::liveBlocks(), blocks_);
    EXPECT_EQ(kind.use(0, nullptr), StatusBadArgument);
    EXPECT_EQ(kind.release(0), StatusOk);
  }
}

TEST_F(Objects, ProfilingKeepsTheLastObjectAndReleasesItOnce) {
  const Profiling profiling(3);
  const uint32_t tree = make(kKinds[1]);
  // The create is repeated under profiling, yet just one object may remain, the one whose handle
  // came back.
  EXPECT_EQ(liveObjects(), objects_ + 1);
  EXPECT_TRUE(works(kKinds[1], tree));
  int32_t result = -1;
  // The release is repeated too. A result of 0 shows that the repetitions after the first did not
  // report a missing object, and TearDown checks that the count has dropped again.
  ASSERT_TRUE(runs("orvKDTreeDestroy36s8f32Z", tree, &result));
  EXPECT_EQ(result, 0);
}

TEST_F(Objects, SeveralThreadsCreateShareAndRelease) {
  for (const Kind& kind : kKinds) {
    const uint32_t shared = make(kind);
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
      // The threads hold references to kind and shared, so both must outlive them. Each thread
      // makes and releases 50 objects of its own while all four use the shared one.
      threads.emplace_back([&] {
        for (int round = 0; round < 50; ++round) {
          const uint32_t own = make(kind);
          EXPECT_TRUE(works(kind, own) && works(kind, shared)) << kind.name;
          EXPECT_EQ(kind.release(own), StatusOk);
        }
      });
    }
    // Destroying a jthread joins it. Without this the shared object could be released while a
    // thread still uses it.
    threads.clear();
    EXPECT_EQ(kind.release(shared), StatusOk);
  }
}

// Profiling draws each use out, and its last repetition would fail if the object had gone meanwhile.
TEST_F(Objects, AReleaseNeverTakesAnObjectFromARunningCall) {
  for (const Kind& kind : kKinds) {
    const uint32_t handle = make(kind);
    // Declared before the thread, as is the flag, so that both are destroyed only after the thread
    // has been joined.
    const Profiling profiling(2000);
    std::atomic_flag started;
    const std::jthread user([&] {
      // This first use comes before the flag is set, so it is sure to find the object alive. Later
      // uses may be refused once the release has gone through, which ends the loop, but one that
      // is accepted must still give 0.
      EXPECT_TRUE(works(kind, handle));
      started.test_and_set();
      int32_t result = 0;
      for (int i = 0; i < 3 && kind.use(handle, &result) == StatusOk; ++i) EXPECT_EQ(result, 0) << kind.name;
    });
    // No release is tried until the flag is set, and one that is not accepted is tried again. The
    // loop therefore ends with the object released exactly once.
    do {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    } while (!started.test() || kind.release(handle) != StatusOk);
  }
}

}  // namespace
}  // namespace orv::test
