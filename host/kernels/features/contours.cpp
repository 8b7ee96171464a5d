/*
 * Turns the borders of a binary image into contour lists, and paints such lists back into images.
 * The finding side takes borders one at a time from BorderFollower, packs their points into one
 * buffer and links them into a hierarchy at the end. The drawing side reads the same arrays, picks
 * contours by their depth in that hierarchy and paints them with Canvas, in list order.
 */
#include "kernels/features/contours.h"

#include <utility>

#include "host/kernels/features/border_following.h"
#include "host/kernels/features/canvas.h"

namespace orv {
namespace {

constexpr int32_t kNone = -1;

// One contour's entry in a hierarchy.
struct Links {
  // The order of these fields is the output layout; withinLevel reads the parent as word 3 of each
  // entry.
  int32_t next = kNone, previous = kNone, firstChild = kNone, parent = kNone;
};

// Runs backwards and puts each contour at the front of its parent's list, so siblings end up in
// rising order. Parents {-1, 0, 0, -1} give contour 0 next 3 and first child 1, and contour 1 next
// 2.
void writeHierarchy(const std::vector<int32_t>& parents, int32_t* hierarchy) {
  std::vector<Links> links(parents.size());
  int32_t firstRoot = kNone;
  for (int32_t i = parents.size(); i-- > 0;) {
    int32_t& first = parents[i] == kNone ? firstRoot : links[parents[i]].firstChild;
    if (first != kNone) links[first].previous = i;
    links[i].next = first;
    links[i].parent = parents[i];
    first = i;
  }
  std::memcpy(hierarchy, links.data(), links.size() * sizeof(Links));
}

// External keeps only borders without a parent. TwoLevels keeps all, but makes every outer border
// a root with its holes as children. Tree keeps the full nesting.
enum class Nesting { External, TwoLevels, Tree };

// `holeFlag` and `hierarchy` may be null.
template <Nesting kNesting>
void findContours(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t maxNumContours,
                  uint32_t* numContours, uint32_t* holeFlag, uint32_t* numContourPoints, uint32_t* starts,
                  int32_t* pointBuffer, uint32_t pointBufferSize, int32_t* hierarchy, const uint32_t* /*handle*/) {
  *numContours = 0;
  std::vector<int32_t> parents;
  size_t usedWords = 0;
  BorderFollower(Image(src, width, height, stride)).scan([&](ShapeBorder border, std::span<const GridPoint> points) {
    // Skipping breaks the match between border numbers and contour numbers, which is harmless here
    // because the kept ones have no parent. The other modes skip nothing and rely on that match.
    if (kNesting == Nesting::External && border.parent != kNone) return true;
    const size_t i = parents.size();
    // Stops the scan at the first contour that does not fit, and keeps those before it. The size
    // counts 32-bit words here, two to a point: with 10 words and 6 used, 2 points fit. usedWords
    // never exceeds the size, so the subtraction cannot wrap.
    if (i == maxNumContours || points.size() > (pointBufferSize - usedWords) / 2) return false;
    parents.push_back(kNesting == Nesting::Tree || border.hole ? border.parent : kNone);
    if (holeFlag) holeFlag[i] = border.hole;
    numContourPoints[i] = points.size();
    starts[i] = addressWord(pointBuffer + usedWords);
    writeGridPoints(points, pointBuffer + usedWords);
    usedWords += 2 * points.size();
    return true;
  });
  if (hierarchy && !parents.empty()) writeHierarchy(parents, hierarchy);
  *numContours = parents.size();
}

void findExternal(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t maxNumContours,
                  uint32_t* numContours, auto... rest) {
  findContours<Nesting::External>(src, width, height, stride, maxNumContours, numContours, nullptr, rest...);
}

// Lists all borders; with a null hierarchy the parents are collected but not written.
void findList(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t maxNumContours,
              uint32_t* numContours, uint32_t* numContourPoints, uint32_t* starts, int32_t* pointBuffer,
              uint32_t pointBufferSize, const uint32_t* handle) {
  findContours<Nesting::Tree>(src, width, height, stride, maxNumContours, numContours, nullptr, numContourPoints,
                              starts, pointBuffer, pointBufferSize, nullptr, handle);
}

// Which contours have at most `maxLevel` ancestors. Those in or below a cycle have no end of them.
std::vector<bool> withinLevel(const int32_t* hierarchy, uint32_t count, uint32_t maxLevel) {
  std::vector<std::vector<uint32_t>> children(count);
  std::vector<uint32_t> generation;
  for (uint32_t i = 0; i < count; ++i) {
    // As unsigned, -1 becomes larger than any count, so roots, parents out of range and contours
    // that name themselves all start in generation 0.
    const uint32_t parent = hierarchy[4 * i + 3];
    (parent < count && parent != i ? children[parent] : generation).push_back(i);
  }
  std::vector<bool> within(count);
  for (uint32_t level = 0; level <= maxLevel && !generation.empty(); ++level) {
    // Takes the current generation out before the loop refills it with the children. Each contour
    // has one parent, so it is queued at most once, and a cycle is never entered.
    for (const uint32_t i : std::exchange(generation, {})) {
      within[i] = true;
      generation.insert(generation.end(), children[i].begin(), children[i].end());
    }
  }
  return within;
}

template <int kChannels, int kPlanes>
void drawContours(uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t nContours,
                  const uint32_t* holeFlag, const uint32_t* numContourPoints, const uint32_t* starts,
                  uint32_t pointBufferSize, const int32_t* pointBuffer, const int32_t* hierarchy, uint32_t maxLevel,
                  int32_t thickness, auto... colorChannels) {
  // Planes lie below one another, and a row is measured in bytes.
  const Image planes(src, uint64_t{width} * kChannels, uint64_t{height} * kPlanes, stride);
  std::vector<std::span<const int32_t>> contours;
  for (uint32_t i = 0; i < nContours; ++i) {
    const uint64_t first = wordIndexOf(starts[i], pointBuffer), words = uint64_t{numContourPoints[i]} * 2;
    // All contours are checked before the first is painted, so a refusal leaves the image as it
    // was. Here the size is in bytes, hence the division.
    require(first + words <= pointBufferSize / 4);
    contours.emplace_back(pointBuffer + first, words);
  }

  const uint8_t colors[] = {colorChannels...};
  const std::vector<bool> shown = withinLevel(hierarchy, nContours, maxLevel);
  for (uint32_t i = 0; i < nContours; ++i) {
    if (!shown[i]) continue;
    const std::vector<GridPoint> polygon = readGridPoints(contours[i].data(), contours[i].size() / 2);
    for (int plane = 0; plane < kPlanes; ++plane) {
      const Canvas canvas(planes.part(0, plane * height, planes.width(), height), kChannels);
      // The shape's colour comes first in `colors`, then the one for holes, each kChannels *
      // kPlanes bytes long.
      const uint8_t* shapeColor = colors + plane;
      const uint8_t* color = holeFlag && holeFlag[i] ? shapeColor + kChannels * kPlanes : shapeColor;
      if (thickness < 0) canvas.fillInside(polygon, color);
      // A negative thickness means filled. The outline then covers the pixels that fillInside may
      // leave out; for a hole it takes the shape's colour, since the points of a hole's border
      // belong to the shape.
      canvas.drawOutline(polygon, std::max(thickness, 1), thickness < 0 ? shapeColor : color);
    }
  }
}

}  // namespace

ORV_KERNEL(orvFindContoursExternalu8, findExternal);
ORV_KERNEL(orvFindContoursListu8, findList);
ORV_KERNEL(orvFindContoursCcompu8, findContours<Nesting::TwoLevels>);
ORV_KERNEL(orvFindContoursTreeu8, findContours<Nesting::Tree>);

ORV_KERNEL(orvDrawContouru8, drawContours<1, 1>);
ORV_KERNEL(orvDrawContourInterleavedu8, drawContours<3, 1>);
ORV_KERNEL(orvDrawContourPlanaru8, drawContours<1, 3>);

}  // namespace orv
