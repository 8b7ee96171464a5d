/*
 * Checks the extraction of stable regions on a small scene of dark and bright blobs with known
 * boxes and areas. `Detector` holds the handle for one set of limits and runs any of the methods
 * on the scene, and `Contours` offers buffers for the outputs that these methods share in
 * differing layouts. The main test runs the methods one after another and expects the same regions
 * from each, whether points are packed, shared between nested regions or split by polarity. Later
 * tests change single limits and work out by hand which regions must vanish.
 */
#include <set>

#include "tests/support/testing.h"

namespace orv::test {
namespace {

using Shorts = std::vector<uint16_t>;
constexpr int kWidth = 12, kHeight = 8;

// On gray: a dark 5×4 blob around a darker 2×2 one, and two bright 2×2 blobs that meet at a corner.
const Bytes kScene = imageOf(kWidth, kHeight, [](int x, int y) {
  const auto in = [&](int left, int top, int w, int h) { return x >= left && x < left + w && y >= top && y < top + h; };
  return in(2, 3, 2, 2) ? 10 : in(1, 2, 5, 4) ? 60 : in(7, 1, 2, 2) ? 200 : in(9, 3, 2, 2) ? 200 : 128;
});

// Puts the arguments that the extraction methods have in common, the handle and the packed scene,
// in front of those given.
Row extraction(const char* method, const char* creator, std::vector<Value> outputs) {
  outputs.insert(outputs.begin(), {object(creator), room(kScene.size()).of(kScene), kWidth, kHeight, 0});
  return {method, "*Z", StatusBadArgument, outputs};
}

// Sizes for five contours: one value each, four for a box, and 70 coordinates or 35 points.
const Value kEach = exact(5), kBoxes = exact(20), kPoints = exact(70);

const CallTable kCalls({
    {"orvMserInitZ", "*Z", StatusBadArgument, {300, 300, 5, 2, 40, 0.5f, 0.2f}},
    {"orvMserNN8InitZ", "*Z", StatusBadArgument, {300, 300, 2, 1, 9000, 9.f, 0.f}},
    {"orvMserReleaseZ", "*Z", StatusBadArgument, {object("orvMserInitZ")}},
    {"orvMseru8Z", "*Z", StatusBadArgument, {object("orvMserInitZ"), room(42), 6, 6, 7, 5, kEach, 70, kPoints}},
    {"orvMseru8Z", "*Z", StatusBadArgument, {object("orvMserNN8InitZ"), room(36), 6, 6, 3, 5, kEach, 70, kPoints}},
    extraction("orvMserExtu8Z", "orvMserInitZ", {5, kEach, kPoints, 70, kEach, kEach, kEach, kEach}),
    extraction("orvMseru8_v2Z", "orvMserInitZ", {5, kBoxes, kEach, 70, kPoints}),
    extraction("orvMserNN8u8Z", "orvMserNN8InitZ", {5, kBoxes, kEach, 70, kPoints}),
    extraction("orvMserExtu8_v2Z", "orvMserInitZ", {5, kBoxes, kEach, 70, kPoints, kEach, kEach, kEach, kEach}),
    extraction("orvMserExtNN8u8Z", "orvMserNN8InitZ", {5, kBoxes, kEach, 70, kPoints, kEach, kEach, kEach, kEach}),
    extraction("orvMserExtu8_v3Z", "orvMserInitZ", {5, kBoxes, kEach, kEach, 70, kPoints, kEach, kEach, kEach, kEach}),
    extraction("orvMserSplitExtu8Z", "orvMserInitZ",
               {70, kPoints, kPoints, 5, kEach, kBoxes, kEach, kEach, kEach, kEach, kBoxes, kEach, kEach, kEach}),
});

struct Settings {
  const char* init = "orvMserInitZ";
  int delta = 5, minArea = 2, maxArea = 40;
  float maxVariation = 0.5f, minDiversity = 0.2f;
};

// Owns a handle from construction to destruction. Pass it by reference, since a copy would release
// the same handle a second time. Images may be up to 64 pixels wide and high.
struct Detector {
  uint32_t handle = 0;

  explicit Detector(Settings s = {}) {
    EXPECT_TRUE(runs(s.init, 64, 64, s.delta, s.minArea, s.maxArea, s.maxVariation, s.minDiversity, &handle, nullptr));
  }
  ~Detector() { EXPECT_TRUE(runs("orvMserReleaseZ", handle)); }

  template <class... Outputs>
  void extract(const char* method, Outputs&&... outputs) const {
    EXPECT_TRUE(runs(method, handle, withPadding(kScene, kWidth, 13, 0), kWidth, kHeight, 13, outputs...));
  }

  // Takes the height from the size of the image, so the rows must be packed. `pointsSize` counts
  // coordinates, two for each point.
  Words areasIn(const Bytes& image, int width, int maxContours = 8, int pointsSize = 999) const {
    Words areas(maxContours), points(pointsSize);
    uint32_t count = 9;
    EXPECT_TRUE(runs("orvMseru8Z", handle, image, width, image.size() / width, 0, maxContours, &count, areas,
                     pointsSize, points));
    areas.resize(count);
    return areas;
  }
};

// Room for four contours and 32 points.
struct Contours {
  uint32_t count = 9;
  Words areas = Words(4), starts = Words(4), ids = Words(4), counters = Words(4);
  Shorts boxes = Shorts(16), points = Shorts(64);
  Floats variations = Floats(4, -1);
  std::vector<int8_t> polarities = std::vector<int8_t>(4);

  // Each contour as its box, which in the scene its points must fill.
  std::multiset<Shorts> shapes(bool inPath = false) const {
    std::multiset<Shorts> all;
    // `next` is the sum of the areas so far, which is where a contour starts when the points are
    // packed one contour after another. With `inPath` the start is read from `starts` instead.
    for (uint32_t i = 0, next = 0; i < count; next += areas[i++]) {
      const Shorts box(boxes.begin() + 4 * i, boxes.begin() + 4 * i + 4);
      std::set<std::pair<int, int>> inside;
      for (uint32_t j = 0; j < areas[i]; ++j) {
        const uint16_t* point = &points[2 * ((inPath ? starts[i] : next) + j)];
        // A coordinate below the box wraps to a large 16-bit number, 0 - 1 to 65535, so one
        // comparison checks both ends. Points outside the box and repeated ones are not counted,
        // and the size then falls short of the area.
        if (uint16_t(point[0] - box[0]) < box[2] && uint16_t(point[1] - box[1]) < box[3])
          inside.emplace(point[0], point[1]);
      }
      EXPECT_EQ(inside.size(), areas[i]);
      all.insert(box);
    }
    return all;
  }
};

const Shorts kOuter = {1, 2, 5, 4}, kInner = {2, 3, 2, 2}, kUpper = {7, 1, 2, 2}, kLower = {9, 3, 2, 2};

TEST(Mser, EveryExtractionFindsThePlantedBlobs) {
  // The outer blob lies 50 levels above the inner, which therefore grows fivefold.
  const Detector detector({.delta = 50, .maxVariation = 4});
  Contours plain, ext, path;
  detector.extract("orvMseru8_v2Z", 4, &plain.count, plain.boxes, plain.areas, 64, plain.points, nullptr);
  detector.extract("orvMserExtu8_v2Z", 4, &ext.count, ext.boxes, ext.areas, 64, ext.points, ext.variations,
                   ext.polarities, ext.ids, ext.counters, nullptr);
  // The inner blob's four points lie among the outer one's 20, and this method stores them once.
  // That leaves 20 + 4 + 4 = 28 points, or 56 coordinates, where the packed layout needs 64.
  path.points.resize(56);
  detector.extract("orvMserExtu8_v3Z", 4, &path.count, path.boxes, path.starts, path.areas, 56, path.points,
                   path.variations, path.polarities, path.ids, path.counters, nullptr);
  for (const Contours* found : {&plain, &ext, &path}) {
    EXPECT_THAT(found->areas, ElementsAre(20, 4, 4, 4));
    EXPECT_THAT(found->shapes(found == &path), ElementsAre(kOuter, kInner, kUpper, kLower));
  }

  Contours wide;
  // The two older methods write points as 32-bit values, and the second also has 32-bit
  // polarities. They are narrowed here for the comparison with the others.
  Words points(64);
  std::vector<int32_t> polarities(4);
  detector.extract("orvMseru8Z", 4, &wide.count, wide.areas, 64, points);
  EXPECT_EQ(Shorts(points.begin(), points.end()), plain.points);
  // Cleared so that the second method cannot pass on the points of the first.
  points.assign(64, 0);
  detector.extract("orvMserExtu8Z", 4, &wide.count, wide.areas, points, 64, wide.variations, polarities, wide.ids,
                   wide.counters);
  EXPECT_EQ(Shorts(points.begin(), points.end()), plain.points);
  wide.polarities.assign(polarities.begin(), polarities.end());
  for (const Contours* found : {&ext, &path, &wide}) {
    EXPECT_THAT(found->variations, ElementsAre(0, 4, 0, 0));
    EXPECT_THAT(found->polarities, ElementsAre(-1, -1, 1, 1));
    EXPECT_THAT(found->ids, ElementsAre(2, 3, 3, 4));
    // The outer blob, which has the inner one within it, counts 2, and the others 1.
    EXPECT_THAT(found->counters, ElementsAre(2, 1, 1, 1));
  }

  Contours minus, plus;
  // The dark regions go to the first set of buffers and the bright ones to the second, each with a
  // count of its own.
  detector.extract("orvMserSplitExtu8Z", 64, minus.points, plus.points, 4, &minus.count, minus.areas, minus.boxes,
                   minus.variations, minus.ids, minus.counters, &plus.count, plus.areas, plus.boxes, plus.variations,
                   plus.ids, plus.counters, nullptr);
  EXPECT_THAT(minus.shapes(), ElementsAre(kOuter, kInner));
  EXPECT_THAT(plus.shapes(), ElementsAre(kUpper, kLower));
  EXPECT_EQ(std::tie(minus.variations[1], minus.ids[0], minus.counters[0]), std::tuple(4, 2, 2));
  EXPECT_EQ(std::tie(plus.variations[1], plus.ids[0], plus.counters[0]), std::tuple(0, 3, 1));
}

TEST(Mser, EightNeighboursJoinBlobsAtACorner) {
  const Detector detector({.init = "orvMserNN8InitZ"});
  Contours plain, ext;
  detector.extract("orvMserNN8u8Z", 4, &plain.count, plain.boxes, plain.areas, 64, plain.points, nullptr);
  detector.extract("orvMserExtNN8u8Z", 4, &ext.count, ext.boxes, ext.areas, 64, ext.points, ext.variations,
                   ext.polarities, ext.ids, ext.counters, nullptr);
  for (const Contours& found : {plain, ext})
    EXPECT_THAT(found.shapes(), ElementsAre(kOuter, kInner, Shorts{7, 1, 4, 4}));

  int32_t result = 0;
  // A detector made for four neighbours is turned down by the method for eight. The call succeeds,
  // the result is 1, and the count left from the run above is set to 0.
  Detector().extract("orvMserNN8u8Z", 4, &plain.count, plain.boxes, plain.areas, 64, plain.points, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(plain.count, 0);
}

TEST(Mser, EachSettingAndLimitSelects) {
  // With a delta of 49 the inner blob does not yet reach the outer level and counts as stable.
  // With 50 its variation is 4, over the limit of 0.5. Its diversity against the outer blob is (20
  // - 4) / 20 = 0.8, so 0.81 drops it as well.
  const std::pair<Settings, Words> kCases[] = {
      {{.minArea = 5}, {20}},      {{.maxArea = 19}, {4, 4, 4}},          {{.delta = 49}, {20, 4, 4, 4}},
      {{.delta = 50}, {20, 4, 4}}, {{.minDiversity = 0.81f}, {20, 4, 4}},
  };
  for (const auto& [settings, areas] : kCases) EXPECT_EQ(Detector(settings).areasIn(kScene, kWidth), areas);
  EXPECT_THAT(Detector().areasIn(kScene, kWidth, 2), ElementsAre(20, 4));
  // Room for 23 coordinates is too little for the 40 of the outer blob, which is skipped and does
  // not end the search. Two small blobs take 16, and a third would need 24.
  EXPECT_THAT(Detector().areasIn(kScene, kWidth, 8, 23), ElementsAre(4, 4));
  // One pixel wider than the detector allows, so nothing is found.
  EXPECT_THAT(Detector().areasIn(imageOf(65, 1, [](int x, int) { return x < 9 ? 0 : 99; }), 65), ElementsAre());
}

TEST(Mser, OnlyALocalMinimumOfVariationIsStable) {
  // From level to level the dark end of the row grows by 1, 1/2, 1/6, 3/7, 1 and 5/4 of itself; the bright end is too
  // big.
  Bytes row;
  // Appends pixels one level brighter each time until the row has the given length, so the region
  // up to each level has just that area.
  for (const size_t area : {2, 4, 6, 7, 10, 20, 45}) row.resize(area, row.empty() ? 0 : row.back() + 1);
  const Detector detector({.delta = 1, .maxArea = 20, .maxVariation = 9, .minDiversity = 0});
  // The variation is lowest, 1/6, where the region has 6 pixels. The areas 4 and 7 on either side
  // vary more and are left out, although the limit of 9 would allow them.
  EXPECT_THAT(detector.areasIn(row, 45), ElementsAre(6));
}

}  // namespace
}  // namespace orv::test
