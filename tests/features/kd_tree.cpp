/*
 * Checks a nearest neighbour tree over vectors of 36 signed bytes, each with a scale of its own.
 * The fixture builds the tree before each test and destroys it afterwards, and `query` asks for up
 * to five neighbours. The answers are held against a plain search through all vectors, with and
 * without a mask and a limit of distance. The last test makes an allocation fail and looks at what
 * the caller gets to see.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

constexpr char kCreate[] = "orvKDTreeCreate36s8f32Z", kQuery[] = "orvKDTreeQuery36s8f32Z",
               kDestroy[] = "orvKDTreeDestroy36s8f32Z";

const CallTable kCalls({
    {kCreate, "*Z", StatusBadArgument, {room(36 * 9), room(9).of<float>({0.002f, 0.003f}), 9}, -1},
    {kQuery,
     "*Z",
     StatusBadArgument,
     {object(kCreate), room(36), 0.002f, 3, 4.f, 7, room(9).orNull(), room(3), room(3)}},
    {kQuery, "*Z", StatusBadArgument, {object(kCreate), room(36), 0.002f, 2, 9.f, 0, absent(), room(2), room(2)}},
    {kDestroy, "*Z", StatusBadArgument, {object(kCreate)}},
});

using Vectors = std::vector<int8_t>;

// The vectors vary in four of their elements, so that there is much to prune.
class KdTree : public testing::Test {
 protected:
  static constexpr int kCount = 200;

  static Vectors vectorsFrom(int count, int seed) {
    Vectors all = noise<int8_t>(36 * count, seed, -128, 127);
    // Elements 8, 17, 26 and 35 of each vector vary and the rest are 1. Since 36 is a multiple of
    // 9, they sit at the same places in every vector.
    for (size_t i = 0; i < all.size(); ++i) all[i] = i % 9 == 8 ? all[i] : 1;
    return all;
  }

  void SetUp() override {
    for (float& invLength : invLengths_) invLength /= 65536;
    // The tree is built from a copy that is wiped right after, so the queries can only succeed if
    // the tree has kept vectors of its own.
    Vectors scrap = vectors_;
    ASSERT_TRUE(runs(kCreate, scrap, invLengths_, kCount, &tree_, nullptr));
    std::fill(scrap.begin(), scrap.end(), 0);
  }
  void TearDown() override { ASSERT_TRUE(runs(kDestroy, tree_, nullptr)); }

  // Returns the indexes and squared distances, cut to the number found. An empty mask stands for
  // none, and `reach` is the largest squared distance allowed.
  std::pair<Words, Floats> query(const Vectors& key, float invLength, float reach, int checks, const Bytes& mask = {}) {
    Words indexes(5);
    Floats distances(5);
    uint32_t count = 0;
    EXPECT_TRUE(runs(kQuery, tree_, key, invLength, 5, reach, checks, mask, &count, indexes, distances, nullptr));
    indexes.resize(count);
    distances.resize(count);
    return {indexes, distances};
  }

  const Vectors vectors_ = vectorsFrom(kCount, 1);
  Floats invLengths_ = noise<float>(kCount, 2, 300, 60000);
  uint32_t tree_ = 0;
};

TEST_F(KdTree, AgreesWithBruteForce) {
  for (int trial = 0; trial < 40; ++trial) {
    const Vectors key = vectorsFrom(1, 10 + trial);
    // Odd trials have a mask and every third a limit of distance, so six trials in a row meet each
    // combination. A zero in the mask shuts its vector out.
    const Bytes mask = trial % 2 ? noise(kCount, trial, 0, 2) : Bytes();
    const float reach = trial % 3 ? INFINITY : 500;
    std::vector<std::pair<double, uint32_t>> all;
    for (int i = 0; i < kCount; ++i) {
      double distance = 0;
      for (int j = 0; j < 36; ++j)
        distance += std::pow(key[j] * 0.25 - vectors_[36 * i + j] * double(invLengths_[i]), 2);
      if (distance <= reach && (mask.empty() || mask[i])) all.emplace_back(distance, i);
    }
    std::sort(all.begin(), all.end());
    // With 0 for the checks the search must be exact, since it has to match the plain one in each
    // trial.
    const auto [indexes, distances] = query(key, 0.25f, reach, 0, mask);
    ASSERT_EQ(indexes.size(), std::min<size_t>(all.size(), 5)) << trial;
    for (size_t i = 0; i < indexes.size(); ++i) {
      EXPECT_EQ(indexes[i], all[i].second);
      EXPECT_FLOAT_EQ(distances[i], all[i].first);
    }
  }
}

TEST_F(KdTree, OneCheckFindsEachOfItsOwnVectors) {
  for (int i = 0; i < kCount; ++i) {
    const Vectors key(vectors_.begin() + 36 * i, vectors_.begin() + 36 * (i + 1));
    // The key equals a stored vector in elements and scale, so its distance is 0. A single check
    // must lead to it, and also ends the search with one neighbour although there is room for
    // five.
    EXPECT_THAT(query(key, invLengths_[i], INFINITY, 1).first, ElementsAre(i));
  }
}

TEST_F(KdTree, AFailedCopyShowsInTheResult) {
  const host::LogCapture log;
  int32_t tree = 7, result = 0;
  // Must come after the fixture has built its own tree, and right before the call that is to fail.
  host::failAllocationAfter(0);
  // The call itself reports success. The failure shows in the result of -1, in the handle, which
  // is overwritten with 0, and in the log.
  EXPECT_EQ(session().call(kCreate, vectors_, invLengths_, kCount, &tree, &result), StatusOk);
  EXPECT_EQ(tree, 0);
  EXPECT_EQ(result, -1);
  EXPECT_THAT(log.texts(), ElementsAre("ruvuzidoz_orvKDTreeCreate36s8f32Z: Failed to allocate duplicate buffer!!!"));
}

}  // namespace
}  // namespace orv::test
