/*
 * Checks the contour finders and the painters that draw their results. A finder fills parallel
 * lists: hole flags, sizes, starts and hierarchy by contour, and one shared list of coordinates.
 * The same lists go to a painter, so many tests find contours and draw them again to compare with
 * the image. The others hand painters lists made by hand, with extreme points, cycles, or entries
 * that point outside the buffer.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

using Integers = std::vector<int32_t>;

// A ring in a ring, and a dot beside them.
const Bytes kRings = imageOf(11, 9, [](int x, int y) {
  // The distance is the larger of the two offsets, so the rings are square: one two pixels thick
  // at 3 and 4, one at 1 around an empty middle.
  const int radius = std::max(std::abs(x - 4), std::abs(y - 4));
  return radius == 4 || radius == 3 || radius == 1 || (x == 10 && y == 7) ? 200 : 0;
});

// The finders' argument lists differ: only two of them report hole flags, and the plain list has
// no hierarchy either. The hierarchy takes four integers a contour, so 20 for five.
Row finderRow(const char* method, bool flags, bool hierarchy) {
  std::vector<Value> values = {room(108).of(withPadding(kRings, 11, 12, 1)), 11, 9, 12, 5, exact(1)};
  if (flags) values.push_back(room(5));
  values.insert(values.end(), {exact(5), exact(5), exact(140), 140});
  if (hierarchy) values.push_back(exact(20));
  values.push_back(exact(16));
  return {method, "*Z", StatusBadParameter, values};
}

// Starts count integers, two for each point, so a contour behind three points starts at 6. The 48
// is the size of the twelve coordinates in bytes.
Row painterRow(const char* method, int bytes, int stride, int thickness, size_t colors) {
  std::vector<Value> values = {room(bytes),
                               6,
                               5,
                               stride,
                               2,
                               exact(2).of<uint32_t>({0, 1}),
                               exact(2).of<uint32_t>({3}),
                               exact(2).of<uint32_t>({0, 6}),
                               48,
                               exact(12).of<int32_t>({0, 0, 7, 1, 2, 4, 2, 1, 4, 2, 2, 3}),
                               exact(8).of<int32_t>({-1, -1, 1, -1, -1, -1, -1, 0}),
                               1,
                               thickness};
  values.resize(values.size() + colors, 9);
  return {method, "*C", StatusBadArgument, values};
}

// Image sizes are stride times rows: 20 · 5 = 100 interleaved, and 7 · 5 · 3 = 105 for three
// planes. A gray painter takes one colour for outer borders and one for holes; the others take
// three channels of each.
const CallTable kCalls({
    finderRow("orvFindContoursExternalu8Z", false, true),
    finderRow("orvFindContoursListu8Z", false, false),
    finderRow("orvFindContoursCcompu8Z", true, true),
    finderRow("orvFindContoursTreeu8Z", true, true),
    painterRow("orvDrawContouru8Z", 30, 0, -1, 2),
    painterRow("orvDrawContourInterleavedu8Z", 90, 0, 2, 6),
    painterRow("orvDrawContourInterleavedu8Z", 100, 20, -1, 6),
    painterRow("orvDrawContourPlanaru8Z", 105, 7, 1, 6),
});

const Words kHandle(16);

// The lists that pass from a finder to a painter.
struct Contours {
  Words holes, sizes, starts;
  Integers points, hierarchy;

  // Draws on a black image, so pixels that the painter leaves alone read 0.
  Bytes drawn(const char* method, int width, int height, int channels, int level, int thickness, auto... colors) const {
    Bytes image(width * height * channels);
    EXPECT_TRUE(runs(method, image, width, height, 0, sizes.size(), holes, sizes, starts, 4 * points.size(), points,
                     hierarchy, level, thickness, colors...));
    return image;
  }
};

// Runs a finder with room for a number of contours and coordinates, then cuts the lists by contour
// to the count it reports. The coordinates keep their full length, so comparing two results also
// compares what lies behind the last contour.
Contours find(std::string_view method, const Bytes& src, int width, int most = 126, int words = 2000) {
  Contours found{Words(most), Words(most), Words(most, 77), Integers(words), Integers(4 * most)};
  Words count = {99};
  const auto call = [&](auto&... lists) {
    EXPECT_TRUE(runs(method, src, width, src.size() / width, 0, most, count, lists..., kHandle));
  };
  if (method == "orvFindContoursListu8Z") {
    call(found.sizes, found.starts, found.points, words);
  } else if (method == "orvFindContoursExternalu8Z") {
    call(found.sizes, found.starts, found.points, words, found.hierarchy);
  } else {
    call(found.holes, found.sizes, found.starts, found.points, words, found.hierarchy);
  }
  // Starts behind the count must still hold their first value, 77: the finder may not write past
  // what it reports.
  EXPECT_THAT(Words(found.starts.begin() + count[0], found.starts.end()), Each(77));
  for (Words* list : {&found.holes, &found.sizes, &found.starts}) list->resize(count[0]);
  found.hierarchy.resize(4 * count[0]);
  return found;
}

// The links of the hierarchy, by contour.
Integers links(std::initializer_list<std::array<int32_t, 4>> entries) {
  // Each entry reads next, previous, first child, parent, with −1 for none.
  return imageOf<int32_t>(4, entries.size(), [&](int link, int i) { return entries.begin()[i][link]; });
}

TEST(Contours, NestedRings) {
  const Contours tree = find("orvFindContoursTreeu8Z", kRings, 11);
  EXPECT_THAT(tree.holes, ElementsAre(0, 1, 0, 1, 0));
  // A hole's border runs over the ring's own pixels and skips the corners: 24 − 4 = 20 at distance
  // 3. Contours are numbered as a scan by rows meets them, so the dot in row 7 comes last.
  EXPECT_THAT(tree.sizes, ElementsAre(32, 20, 8, 4, 1));
  // Each start adds twice the size before it: 2 · 32 = 64, then 64 + 2 · 20 = 104.
  EXPECT_THAT(tree.starts, ElementsAre(0, 64, 104, 120, 128));
  EXPECT_THAT(Integers(&tree.points[120], &tree.points[130]), ElementsAre(3, 4, 4, 3, 5, 4, 4, 5, 10, 7));
  EXPECT_EQ(tree.hierarchy, links({{4, -1, 1, -1}, {-1, -1, 2, 0}, {-1, -1, 3, 1}, {-1, -1, -1, 2}, {-1, 0, -1, -1}}));

  const Contours components = find("orvFindContoursCcompu8Z", kRings, 11);
  EXPECT_EQ(components.holes, tree.holes);
  // Only two levels remain: the inner ring is a neighbour of the outer one, not a child of its
  // hole, and each hole hangs below its own component.
  EXPECT_EQ(components.hierarchy,
            links({{2, -1, 1, -1}, {-1, -1, -1, 0}, {4, 0, 3, -1}, {-1, -1, -1, 2}, {-1, 2, -1, -1}}));

  const Contours list = find("orvFindContoursListu8Z", kRings, 11);
  EXPECT_EQ(std::tie(list.sizes, list.starts, list.points), std::tie(tree.sizes, tree.starts, tree.points));

  const Contours external = find("orvFindContoursExternalu8Z", kRings, 11);
  // The inner ring lies within the outer one and is left out, so the dot follows directly at 64.
  EXPECT_THAT(external.sizes, ElementsAre(32, 1));
  EXPECT_THAT(external.starts, ElementsAre(0, 64));
  EXPECT_EQ(external.hierarchy, links({{1, -1, -1, -1}, {-1, 0, -1, -1}}));
}

TEST(Contours, AFinderStopsWhereItsListsAreFull) {
  // The third contour needs integers 104 to 119. A list of 104 is full after the second, and one
  // of 119 is a single integer short; a contour is dropped whole, never cut.
  for (const auto& [most, words] : {std::pair(2, 200), std::pair(5, 104), std::pair(5, 119)}) {
    const Contours found = find("orvFindContoursTreeu8Z", kRings, 11, most, words);
    EXPECT_THAT(found.sizes, ElementsAre(32, 20));
    // Links to contours that were dropped have to read −1, or a painter would follow them out of
    // the lists.
    EXPECT_EQ(found.hierarchy, links({{-1, -1, 1, -1}, {-1, -1, -1, 0}}));
  }
  EXPECT_THAT(find("orvFindContoursExternalu8Z", Bytes(12), 4, 127).sizes, ElementsAre());

  Words count(1), list(127), hierarchy(4 * 127);
  // The call above passes with room for 126 contours and 127 integers; room for 127 contours is
  // refused.
  EXPECT_TRUE(refuses(StatusBadParameter, "orvFindContoursCcompu8Z", kRings, 11, 9, 0, 127, count, list, list, list,
                      list, 127, hierarchy, kHandle));
}

TEST(Contours, FillingWhatWasFoundGivesTheImageBack) {
  for (const char* finder : {"orvFindContoursTreeu8Z", "orvFindContoursCcompu8Z"}) {
    // Level 3 reaches the innermost hole. Hole borders lie on pixels of the ring, so filling a
    // hole with 0 has to spare its border.
    EXPECT_EQ(find(finder, kRings, 11).drawn("orvDrawContouru8Z", 11, 9, 1, 3, -1, 200, 0), kRings);
    for (int seed = 0; seed < 40; ++seed) {
      Bytes image = noise(20 * 18, seed);
      // The threshold rises from 80 to 197 with the seed, so the images range from scattered dots
      // to dense areas with holes. Nesting in 20×18 pixels can't come near level 99.
      for (uint8_t& pixel : image) pixel = pixel < 80 + 3 * seed;
      EXPECT_EQ(find(finder, image, 20).drawn("orvDrawContouru8Z", 20, 18, 1, 99, -1, 1, 0), image) << seed;
    }
  }
}

TEST(Contours, PaintersFollowLevelsAndColorsAndKeepTheIndexes) {
  const Contours tree = find("orvFindContoursTreeu8Z", kRings, 11);
  // Levels 0 and 1 are the outer ring's two borders and the dot. A hole's border cuts its corners.
  const auto pixel = [](int x, int y, int channel) {
    const int far = std::max(std::abs(x - 4), std::abs(y - 4)), near = std::min(std::abs(x - 4), std::abs(y - 4));
    // Outer borders take colours 1 to 3 and holes 4 to 6, by channel. The gray call passes 1 and 4
    // to match channel 0.
    return far == 4 || (x == 10 && y == 7) ? 1 + channel : far == 3 && near < 3 ? 4 + channel : 0;
  };
  EXPECT_EQ(tree.drawn("orvDrawContouru8Z", 11, 9, 1, 1, 1, 1, 4),
            imageOf(11, 9, [&](int x, int y) { return pixel(x, y, 0); }));
  EXPECT_EQ(tree.drawn("orvDrawContourInterleavedu8Z", 11, 9, 3, 1, 1, 1, 2, 3, 4, 5, 6),
            imageOf(33, 9, [&](int x, int y) { return pixel(x / 3, y, x % 3); }));
  EXPECT_EQ(tree.drawn("orvDrawContourPlanaru8Z", 11, 9, 3, 1, 1, 1, 2, 3, 4, 5, 6),
            imageOf(11, 27, [&](int x, int y) { return pixel(x, y % 9, y / 9); }));
  // Drawing must not have changed the caller's starts.
  EXPECT_THAT(tree.starts, ElementsAre(0, 64, 104, 120, 128));
}

TEST(Contours, LinesJoinPointsWhereverTheyLie) {
  // One line from (6, 0) to (0, 2). Each column takes the nearest row: at x = 4 the height is
  // 0.67, so row 1.
  Contours line{{0}, {2}, {0}, {6, 0, 0, 2}, Integers(4)};
  EXPECT_EQ(line.drawn("orvDrawContouru8Z", 7, 3, 1, 0, 1, 1, 0),
            imageOf(7, 3, [](int x, int y) { return y == (7 - x) / 3; }));
  // The coordinate differences are 2^32 − 1, more than 32 signed bits hold, yet the diagonal must
  // cross the image exactly.
  line.points = {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
  // Pixels two off the diagonal are 1.41 away from it, within half the thickness of 3; three off
  // is 2.12.
  EXPECT_EQ(line.drawn("orvDrawContouru8Z", 7, 6, 1, 0, 3, 1, 0),
            imageOf(7, 6, [](int x, int y) { return std::abs(x - y) <= 2; }));
  EXPECT_THAT(line.drawn("orvDrawContouru8Z", 7, 6, 1, 0, INT32_MAX, 1, 0), Each(1));
}

// A client that changes its lists once they are checked cannot move the painter, and never sees them rewritten.
TEST(Contours, APainterDrawsTheContoursThatWereChecked) {
  Contours line{{0}, {2}, {0}, {6, 0, 0, 2}, Integers(4)};
  Words seen;
  const BeforeKernel change([&] {
    // Taken after the checks and before the kernel, so starts rewritten in the caller's own list
    // would show here.
    seen = line.starts;
    line.sizes[0] = 1u << 30;
    line.starts[0] = 1u << 29;
  });
  EXPECT_EQ(line.drawn("orvDrawContouru8Z", 7, 3, 1, 0, 1, 1, 0),
            imageOf(7, 3, [](int x, int y) { return y == (7 - x) / 3; }));
  EXPECT_THAT(seen, ElementsAre(0));
}

TEST(Contours, ACycleInTheHierarchyIsLeftOut) {
  const Contours dots{{0, 0, 0, 0},
                      {1, 1, 1, 1},
                      {0, 2, 4, 6},
                      {0, 0, 1, 0, 2, 0, 3, 0},
                      links({{0, 0, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 3}, {0, 0, 0, 4}})};
  // Contours 0 and 1 name each other as parent and are never drawn. Contour 3 names a parent 4
  // that doesn't exist and counts as level 0, which puts its child 2 at level 1. Level −1 draws
  // both.
  EXPECT_THAT(dots.drawn("orvDrawContouru8Z", 4, 1, 1, -1, 1, 1, 0), ElementsAre(0, 0, 1, 1));
  EXPECT_THAT(dots.drawn("orvDrawContouru8Z", 4, 1, 1, 0, 1, 1, 0), ElementsAre(0, 0, 0, 1));
}

TEST(Contours, APainterRefusesPointsOutsideTheBuffer) {
  // Of the 27 bytes, 24 hold whole integers, six in all. A start of 2 with two points ends exactly
  // at 6, and a start of 3 ends at 7. The others come to 0 in 32 bits: 2^30 · 4 bytes, −2 + 2
  // integers, and 2 · 2^31 integers.
  const std::tuple<uint32_t, uint32_t, Status> kCases[] = {{2, 2, StatusOk},
                                                           {3, 2, StatusBadArgument},
                                                           {1u << 30, 1, StatusBadArgument},
                                                           {-2u, 1, StatusBadArgument},
                                                           {0, 1u << 31, StatusBadArgument}};
  for (const auto& [start, size, status] : kCases) {
    Bytes image(4);
    const Words starts = {0, start}, sizes = {1, size}, points(6), hierarchy(8);
    EXPECT_TRUE(endsWith(status, "orvDrawContouru8Z",
                         session().prepare("orvDrawContouru8Z", image, 2, 2, 0, 2, nullptr, sizes, starts, 27, points,
                                           hierarchy, 0, 1, 1, 0)));
    EXPECT_THAT(starts, ElementsAre(0, start));
  }
}

}  // namespace
}  // namespace orv::test
