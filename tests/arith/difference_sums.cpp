/*
 * Checks sums of squared differences between one scaled vector and several others, and sums of
 * absolute differences between an 8x8 patch and the surroundings of each pixel. For the squared
 * sums, the first vector is multiplied by its own factor and each other vector by its entry in the
 * inverses. The others come either as separate arguments or as a list with a count, and both forms
 * must agree. The patch tests settle where the patch is anchored and what lies beyond the image's
 * edge.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

const Value kInverses = exact(2).of<float>({0.5f, 0.25f});

// The three methods of any length share a signature: vector, factor, length, list, inverses,
// count, distances. Inverses and distances need one entry for each vector of the list.
Row listRow(const char* method) {
  return {method, "*Z", StatusBadParameter, {exact(5), 0.5f, 5, list({{room(5)}, {room(5)}}), kInverses, 2, exact(2)}};
}

const CallTable kCalls({
    {"orvSumOfSquaredDiffs36x4s8Z",
     "*Z",
     StatusBadParameter,
     {exact(36), 0.5f, exact(36), exact(36), exact(36), exact(36), exact(4), exact(4)}},
    {"orvSumOfSquaredDiffs36xNs8Z",
     "*Z",
     StatusBadParameter,
     {exact(36), 0.5f, list({{room(36)}, {room(36)}}), kInverses, 2, exact(2)}},
    listRow("orvSumOfSquaredDiffsu8Z"),
    listRow("orvSumOfSquaredDiffss8Z"),
    listRow("orvSumOfSquaredDiffsf32Z"),
    {"orvSumOfAbsoluteDiffs8x8u8Z", "*_v2Z", StatusBadArgument, {exact(72), 9, room(12), 4, 3, 0, room(15), 10}},
});

template <class T>
struct Listed {
  std::vector<T> data;

  // Ties a reference to `data`, so the tuple must not outlive this object.
  auto members() { return std::tie(data); }
};

TEST(SquaredDifferences, Of36SignedBytes) {
  using Vector = std::vector<int8_t>;
  const Vector a(36, -4), b(36, -1), c(36, 4), d(36, 0), e(36, -128);
  const Floats inverses = {2, 0.25, 7, 0.125};  // Against -2 in each place: -2, 1, 0 and -16.
  // Each factor is 36 times a squared difference: -2 against -2, 1, 0 and -16 gives 0, 9, 4 and
  // 196.
  const auto expected = ElementsAre(0, 36 * 9, 36 * 4, 36 * 196);
  // A sum of squares cannot be -1, so an entry left unwritten shows.
  Floats ofFour(4, -1), ofList(4, -1);
  ASSERT_TRUE(runs("orvSumOfSquaredDiffs36x4s8Z", a, 0.5f, b, c, d, e, inverses, ofFour));
  EXPECT_THAT(ofFour, expected);
  const std::vector<Listed<int8_t>> others = {{b}, {c}, {d}, {e}};
  ASSERT_TRUE(runs("orvSumOfSquaredDiffs36xNs8Z", a, 0.5f, others, inverses, 4, ofList));
  EXPECT_THAT(ofList, expected);
}

// The first vector of the list is longer than the others.
template <class T>
Floats distancesWith(const char* method, T last) {
  // The first vector scales to {2, 2, 0} and the second to {1, 0, 2}, against {1, 3, last / 2}.
  // The 99 lies past the length of 3 and must not count.
  const std::vector<Listed<T>> others = {{{1, 1, 0, 99}}, {{4, 0, 8}}};
  Floats distances(2);
  EXPECT_TRUE(runs(method, std::vector<T>{2, 6, last}, 0.5f, 3, others, Floats{2, 0.25}, 2, distances));
  return distances;
}

TEST(SquaredDifferences, OfAnyLength) {
  // 200 halves to 100. Read as a signed byte it would be -56 and the sums would differ.
  EXPECT_THAT(distancesWith<uint8_t>("orvSumOfSquaredDiffsu8Z", 200), ElementsAre(1 + 1 + 100 * 100, 9 + 98 * 98));
  EXPECT_THAT(distancesWith<int8_t>("orvSumOfSquaredDiffss8Z", -6), ElementsAre(1 + 1 + 9, 9 + 25));
  EXPECT_THAT(distancesWith<float>("orvSumOfSquaredDiffsf32Z", -1), ElementsAre(1 + 1 + 0.25, 9 + 6.25));
}

TEST(SquaredDifferences, OnlyTheFixedLengthTakesAnEmptyList) {
  const Bytes a(36);
  const std::vector<Listed<uint8_t>> none;
  // With a count of 0 the inverses and the distances may be null.
  EXPECT_TRUE(runs("orvSumOfSquaredDiffs36xNs8Z", a, 1.f, none, nullptr, 0, nullptr));
  EXPECT_TRUE(refuses(StatusBadParameter, "orvSumOfSquaredDiffsu8Z", a, 1.f, 36, none, Floats(), 0, Floats()));
}

TEST(AbsoluteDifferences, FindThePlantedPatch) {
  const Bytes src = noise(13 * 11);
  // The patch is cut from the image with its top left corner at (3, 1).
  const Bytes patch = imageOf(8, 8, [&](int x, int y) { return src[(y + 1) * 13 + x + 3]; });
  std::vector<uint16_t> sums(14 * 11, 1);
  ASSERT_TRUE(runs("orvSumOfAbsoluteDiffs8x8u8Z", withPadding(patch, 8, 9, 0), 9, withPadding(src, 13, 15, 0), 13, 11,
                   15, sums, 28));
  // The zero is at (7, 5), not (3, 1): the entry for a pixel covers the 8x8 area that starts 4 to
  // the left and 4 above.
  EXPECT_EQ(sums[5 * 14 + 7], 0);
  // The padding of `sums` stays 1, so the planted place is the only zero in the whole buffer.
  EXPECT_EQ(std::count(sums.begin(), sums.end(), 0), 1);
}

TEST(AbsoluteDifferences, RepeatTheEdge) {
  std::vector<uint16_t> sums(2);
  ASSERT_TRUE(runs("orvSumOfAbsoluteDiffs8x8u8Z", Bytes(64, 10), 8, Bytes{0, 255}, 2, 1, 0, sums, 0));
  // For the first pixel the area spans columns -4 to 3: five repeat the 0 and three the 255. Each
  // of the 8 rows adds 5 * 10 + 3 * 245. One column further the split is four and four.
  EXPECT_THAT(sums, ElementsAre(8 * (5 * 10 + 3 * 245), 8 * (4 * 10 + 4 * 245)));
}

TEST(AbsoluteDifferences, RefuseAPatchStrideBelowEight) {
  std::vector<uint16_t> sums(1);
  // A stride of 0 does not stand for a packed patch here: it is refused even with all 64 bytes
  // present.
  for (const auto& [length, stride] : {std::pair{56, 7}, {0, 0}, {64, 0}}) {
    EXPECT_TRUE(
        refuses(StatusBadArgument, "orvSumOfAbsoluteDiffs8x8u8Z", Bytes(length), stride, Bytes(1), 1, 1, 0, sums, 0));
  }
}

}  // namespace
}  // namespace orv::test
