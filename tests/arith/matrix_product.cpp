/*
 * Multiplies small known matrices, with padded input rows and a strided output, through the byte
 * and the float kernel, then drives the byte kernel past the 32-bit range.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

const CallTable kCalls({
    {"orvMatrixMultiplys8s32Z", "*C", StatusBadParameter, {room(15), 5, 3, 0, room(10), 2, 0, room(6), 0}},
    {"orvMatrixMultiplyf32Z", "*C", StatusBadParameter, {room(18), 5, 3, 24, room(15), 2, 12, room(12), 16}},
});

template <class S, class D>
void expectKnownProduct(const char* method) {
  const std::vector<S> left = {1, 2, 3, -128, 0, 127}, right = {-128, 1, 5, -2, 127, 4};
  std::vector<D> product(6, 77);
  ASSERT_TRUE(runs(method, withPadding(left, 3, 4, 99), 3, 2, 4 * sizeof(S), withPadding(right, 2, 5, 99), 2,
                   5 * sizeof(S), product, 3 * sizeof(D)));
  // The first entry is 1·(−128) + 2·5 + 3·127 = 263. The two 77s are output padding that has to
  // survive.
  EXPECT_THAT(product, ElementsAre(263, 9, 77, 32513, 380, 77)) << method;
}

TEST(MatrixProduct, OfStridedMatrices) {
  expectKnownProduct<int8_t, int32_t>("orvMatrixMultiplys8s32Z");
  expectKnownProduct<float, float>("orvMatrixMultiplyf32Z");
}

TEST(MatrixProduct, Saturates) {
  // 140000 products of 16384 sum to 2293760000, above INT32_MAX.
  const std::vector<int8_t> vector(140000, -128);
  std::vector<int32_t> product(1);
  ASSERT_TRUE(runs("orvMatrixMultiplys8s32Z", vector, vector.size(), 1, 0, vector, 1, 0, product, 0));
  EXPECT_EQ(product[0], INT32_MAX);
}

}  // namespace
}  // namespace orv::test
