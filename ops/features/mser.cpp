/*
 * Checks the arguments of the region detector's calls and runs their kernels on a detector that
 * the table of live handles holds. A create call records the new detector there, and the release
 * call retires it. In between, an extraction call first checks its own output lists, then goes
 * through extract, which checks the image and makes the kernel call under useObject. So a bad list
 * or image is refused before the handle is looked at. The lists come as pointer and length, and
 * the kernels get bare pointers, so these length checks must agree with the sizes passed on.
 */
#include "kernels/features/mser.h"

#include <algorithm>

#include "ops/features/objects.h"
#include "ops/sizes.h"

namespace orv {
namespace {

// Both init kernels share this body, and detectors from either are released by orvMserRelease.
// createObject supplies the address that the kernel writes the new detector to, and sets
// `*detector` itself once the object is recorded.
Status initDetector(const Wrapper& w, MserInitKernel* kernel, uint32_t width, uint32_t height, uint32_t delta,
                    uint32_t minArea, uint32_t maxArea, float maxVariation, float minDiversity, uint32_t* detector,
                    int32_t* funcResult) {
  // In a timed loop this runs repeatedly and overwrites `*funcResult`, so the result left there
  // belongs to the last detector, which is also the one that is kept.
  const auto create = [&](uint32_t* made) {
    *funcResult = kernel(width, height, delta, minArea, maxArea, maxVariation, minDiversity, made);
  };
  // False means that the record found no memory. A kernel that makes no detector still gives
  // StatusOk here: the caller sees that from `*funcResult` and from a handle of 0.
  return createObject(w, HandleKind::Mser, create, orvMserRelease, detector) ? StatusOk : w.mallocFailure();
}

// Every list has an address, even an empty one, and exactly `count` elements.
bool listsHold(Count count, auto... lists) { return !anyNull(lists...) && (holdsExactly(lists, count) && ...); }

// What all extractions share, once their lists are checked. `outputs` are the kernel's arguments after the image.
Status extract(const Wrapper& w, auto kernel, uint32_t detector, In<uint8_t> src, uint32_t width, uint32_t height,
               uint32_t stride, auto... outputs) {
  // An image without an address is refused whatever its size, even when width or height is 0.
  if (anyNull(src)) return w.badArgument();
  // Rows are counted at full stride, the last one too. A stride below the width, such as 0, counts
  // as the width: 640 x 480 with stride 0 needs 307200 bytes, and with stride 704 it needs 337920.
  // The kernel still gets the stride as the caller gave it.
  if (!holds(src, Count(std::max(stride, width)) * height)) return w.badArgument();
  // What the kernel returns is dropped here. A kernel whose result the caller wants must therefore
  // come wrapped by resultInto. The handle stays in use until the run is over, so a release cannot
  // pull the detector away from under the kernel.
  return useObject(w, HandleKind::Mser, detector,
                   [&] { kernel(detector, src.data, width, height, stride, outputs...); });
}

// The variant with the fewest lists. It has no funcResult, so the kernel is passed on unwrapped.
Status findPoints(const Wrapper& w, MserPointsKernel* kernel, uint32_t detector, In<uint8_t> src, uint32_t width,
                  uint32_t height, uint32_t stride, uint32_t maxContours, uint32_t* numContours, InOut<uint32_t> areas,
                  uint32_t pointsSize, InOut<uint32_t> points) {
  if (!listsHold(pointsSize, points)) return w.badArgument();
  if (!listsHold(maxContours, areas)) return w.badArgument();
  return extract(w, kernel, detector, src, width, height, stride, maxContours, numContours, areas.data, pointsSize,
                 points.data);
}

// The kernel takes the points before their size here, while findPoints has the size first. Several
// of these lists have the same element type, so the compiler would not notice if two of them were
// swapped in the call.
Status findPointsExt(const Wrapper& w, MserPointsExtKernel* kernel, uint32_t detector, In<uint8_t> src, uint32_t width,
                     uint32_t height, uint32_t stride, uint32_t maxContours, uint32_t* numContours,
                     InOut<uint32_t> areas, InOut<uint32_t> points, uint32_t pointsSize, InOut<float> variations,
                     InOut<int32_t> polarities, InOut<uint32_t> nodeIds, InOut<uint32_t> nodeCounters) {
  if (!listsHold(pointsSize, points)) return w.badArgument();
  // These five lists run in parallel, with one element for a contour in each. The polarities are
  // 32 bits wide here and 8 bits wide in the variants with boxes.
  if (!listsHold(maxContours, areas, variations, polarities, nodeIds, nodeCounters)) return w.badArgument();
  return extract(w, kernel, detector, src, width, height, stride, maxContours, numContours, areas.data, points.data,
                 pointsSize, variations.data, polarities.data, nodeIds.data, nodeCounters.data);
}

// `details` are further lists with an element for each contour.
Status findBoxesWith(const Wrapper& w, auto kernel, uint32_t detector, In<uint8_t> src, uint32_t width, uint32_t height,
                     uint32_t stride, uint32_t maxContours, uint32_t* numContours, InOut<uint16_t> boxes,
                     InOut<uint32_t> areas, uint32_t pointsSize, InOut<uint16_t> points, auto... details) {
  // A box takes four elements, so 100 contours need exactly 400. The conversion comes before the
  // multiplication, so the product is formed as a Count.
  if (!listsHold(Count(maxContours) * 4, boxes)) return w.badArgument();
  if (!listsHold(pointsSize, points)) return w.badArgument();
  // With no `details`, as from findBoxes, this checks the areas alone.
  if (!listsHold(maxContours, areas, details...)) return w.badArgument();
  // The pack is expanded at the end, so callers must give the further lists in the order of the
  // kernel's last parameters.
  return extract(w, kernel, detector, src, width, height, stride, maxContours, numContours, boxes.data, areas.data,
                 pointsSize, points.data, details.data...);
}

Status findBoxes(const Wrapper& w, MserBoxesKernel* kernel, uint32_t detector, In<uint8_t> src, uint32_t width,
                 uint32_t height, uint32_t stride, uint32_t maxContours, uint32_t* numContours, InOut<uint16_t> boxes,
                 InOut<uint32_t> areas, uint32_t pointsSize, InOut<uint16_t> points, int32_t* funcResult) {
  // resultInto stands between the kernel and extract, which would otherwise lose the result.
  return findBoxesWith(w, resultInto(funcResult, kernel), detector, src, width, height, stride, maxContours,
                       numContours, boxes, areas, pointsSize, points);
}

Status findBoxesExt(const Wrapper& w, MserBoxesExtKernel* kernel, uint32_t detector, In<uint8_t> src, uint32_t width,
                    uint32_t height, uint32_t stride, uint32_t maxContours, uint32_t* numContours,
                    InOut<uint16_t> boxes, InOut<uint32_t> areas, uint32_t pointsSize, InOut<uint16_t> points,
                    InOut<float> variations, InOut<int8_t> polarities, InOut<uint32_t> nodeIds,
                    InOut<uint32_t> nodeCounters, int32_t* funcResult) {
  // The last four lists become `details`: they are checked against maxContours and handed on in
  // this order.
  return findBoxesWith(w, resultInto(funcResult, kernel), detector, src, width, height, stride, maxContours,
                       numContours, boxes, areas, pointsSize, points, variations, polarities, nodeIds, nodeCounters);
}

// Here `starts` sits between the boxes and the areas in the kernel's arguments. findBoxesWith can
// only add lists at the end, so this variant makes its own checks and call.
Status findPath(const Wrapper& w, MserPathKernel* kernel, uint32_t detector, In<uint8_t> src, uint32_t width,
                uint32_t height, uint32_t stride, uint32_t maxContours, uint32_t* numContours, InOut<uint16_t> boxes,
                InOut<uint32_t> starts, InOut<uint32_t> areas, uint32_t pathSize, InOut<uint16_t> path,
                InOut<float> variations, InOut<int8_t> polarities, InOut<uint32_t> nodeIds,
                InOut<uint32_t> nodeCounters, int32_t* funcResult) {
  if (!listsHold(Count(maxContours) * 4, boxes)) return w.badArgument();
  if (!listsHold(pathSize, path)) return w.badArgument();
  // `starts` is checked last but passed second among the lists. The order of the checks has no
  // bearing on the order of the call.
  if (!listsHold(maxContours, areas, variations, polarities, nodeIds, nodeCounters, starts)) return w.badArgument();
  return extract(w, resultInto(funcResult, kernel), detector, src, width, height, stride, maxContours, numContours,
                 boxes.data, starts.data, areas.data, pathSize, path.data, variations.data, polarities.data,
                 nodeIds.data, nodeCounters.data);
}

// Fills two sets of results in one kernel call, a minus and a plus set. Both have the same
// capacity, from pointsSize and maxContours, but each has its own count of contours. Unlike in the
// other extractions, the points come before maxContours in the kernel's arguments.
Status findSplit(const Wrapper& w, MserSplitKernel* kernel, uint32_t detector, In<uint8_t> src, uint32_t width,
                 uint32_t height, uint32_t stride, uint32_t pointsSize, InOut<uint16_t> pointsMinus,
                 InOut<uint16_t> pointsPlus, uint32_t maxContours, uint32_t* numMinus, InOut<uint32_t> areasMinus,
                 InOut<uint16_t> boxesMinus, InOut<float> variationsMinus, InOut<uint32_t> idsMinus,
                 InOut<uint32_t> countersMinus, uint32_t* numPlus, InOut<uint32_t> areasPlus, InOut<uint16_t> boxesPlus,
                 InOut<float> variationsPlus, InOut<uint32_t> idsPlus, InOut<uint32_t> countersPlus,
                 int32_t* funcResult) {
  if (!listsHold(pointsSize, pointsMinus, pointsPlus)) return w.badArgument();
  // The limit holds for each set by itself: with maxContours 50, boxesMinus and boxesPlus need
  // exactly 200 elements each.
  if (!listsHold(Count(maxContours) * 4, boxesMinus, boxesPlus)) return w.badArgument();
  if (!listsHold(maxContours, areasMinus, variationsMinus, idsMinus, countersMinus)) return w.badArgument();
  if (!listsHold(maxContours, areasPlus, variationsPlus, idsPlus, countersPlus)) return w.badArgument();
  return extract(w, resultInto(funcResult, kernel), detector, src, width, height, stride, pointsSize, pointsMinus.data,
                 pointsPlus.data, maxContours, numMinus, areasMinus.data, boxesMinus.data, variationsMinus.data,
                 idsMinus.data, countersMinus.data, numPlus, areasPlus.data, boxesPlus.data, variationsPlus.data,
                 idsPlus.data, countersPlus.data);
}

}  // namespace

ORV_WRAP(orvMserInitZ, Method, initDetector, orvMserInit);
ORV_WRAP(orvMserNN8InitZ, Method, initDetector, orvMserNN8Init);
// The kind must be the one used in initDetector and extract, or the table would not find the
// detector. A handle of 0 passes and is still given to the kernel.
ORV_WRAP(orvMserReleaseZ, Method, retireObject, orvMserRelease, HandleKind::Mser);

ORV_WRAP(orvMseru8Z, Method, findPoints, orvMseru8);
ORV_WRAP(orvMserExtu8Z, Method, findPointsExt, orvMserExtu8);
ORV_WRAP(orvMseru8_v2Z, Method, findBoxes, orvMseru8_v2);
ORV_WRAP(orvMserNN8u8Z, Method, findBoxes, orvMserNN8u8);
ORV_WRAP(orvMserExtu8_v2Z, Method, findBoxesExt, orvMserExtu8_v2);
ORV_WRAP(orvMserExtNN8u8Z, Method, findBoxesExt, orvMserExtNN8u8);
ORV_WRAP(orvMserExtu8_v3Z, Method, findPath, orvMserExtu8_v3);
ORV_WRAP(orvMserSplitExtu8Z, Method, findSplit, orvMserSplitExtu8);

}  // namespace orv
