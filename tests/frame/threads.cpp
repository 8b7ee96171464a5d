#include <thread>

#include "tests/support/testing.h"

namespace orv::test {
namespace {

// Every call of every table, in a different order on each thread, while sessions come and go and profiling is switched.
TEST(Threads, MixedCallsOverlap) {
  const long blocks = host::liveBlocks();
  const std::vector<Row>& rows = allRows();
  std::vector<std::jthread> threads;
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([&rows, i] {
      std::vector<const Row*> order;
      for (const Row& row : rows) order.push_back(&row);
      std::shuffle(order.begin(), order.end(), std::mt19937(i));
      for (size_t n = 0; n < order.size(); ++n) {
        if (n % 64 == 0) client::Session().call("probeZnTime", n % 3, n / 64 % 3, nullptr);
        Player player;
        for (const Call& call : callsOf(*order[n])) EXPECT_EQ(player.play(call).status, StatusOk) << order[n]->method;
      }
    });
  }
  threads.clear();
  session().call("probeZnTime", 0, 0, nullptr);
  EXPECT_EQ(host::liveBlocks(), blocks);
  EXPECT_EQ(liveObjects(), 0);
}

}  // namespace
}  // namespace orv::test
