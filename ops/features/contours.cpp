/*
 * Finds contours in an image and draws contours onto one, through kernels whose buffers are
 * checked first. findFlat and findNested validate the call and hand the kernel to runFinder, which
 * turns the addresses in the start list into word indices; findExternal only reorders arguments
 * for findFlat. draw goes the other way: it takes starts as indices, the form that the finders
 * report, and turns them into addresses for its kernel.
 */
#include "kernels/features/contours.h"

#include "frame/heap.h"
#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

// Upper bound of maxNumContours in findNested; findFlat sets no such limit.
constexpr uint32_t kMaxNestedContours = 126;

// A kernel knows a contour's start by its address, and the caller by its word index in the point buffer.
Status runFinder(const Wrapper& w, Out<uint32_t> numContours, Out<uint32_t> starts, Out<int32_t> pointBuffer,
                 auto kernelCall) {
  const Status status = w.run(kernelCall);
  // Entries past the reported count stay as they are, and a count above the list's length stops at
  // its end.
  for (uint32_t i = 0; i < numContours.data[0] && i < starts.length; ++i) {
    // The difference is in bytes and a point word has 4: a start 16 bytes past the buffer's
    // address becomes index 4. The cast makes the shift keep the sign of the 32-bit difference.
    starts.data[i] = static_cast<int32_t>(starts.data[i] - addressWord(pointBuffer.data)) >> 2;
  }
  return status;
}

// `hierarchy` is one sequence, or none.
Status findFlat(const Wrapper& w, auto kernel, In<uint8_t> src, uint32_t srcWidth, uint32_t srcHeight,
                uint32_t srcStride, uint32_t maxNumContours, Out<uint32_t> numContours, Out<uint32_t> numContourPoints,
                Out<uint32_t> starts, Out<int32_t> pointBuffer, uint32_t pointBufferSize, In<uint32_t> contourHandle,
                auto... hierarchy) {
  const Plane image = plane(src, srcWidth, srcHeight, srcStride);
  if (!wellFormed(image) || anyNull(numContours, numContourPoints, starts, pointBuffer, hierarchy..., contourHandle)) {
    return w.badParameter();
  }
  // The lists must match their counts exactly, and each contour has four hierarchy entries: 100
  // contours need 400. Without a hierarchy the fold over || is false and adds no condition.
  if (!holds(image) || !holdsExactly(numContours, 1) || !holdsExactly(numContourPoints, maxNumContours) ||
      !holdsExactly(starts, maxNumContours) || !holdsExactly(pointBuffer, pointBufferSize) ||
      (!holdsExactly(hierarchy, Count(maxNumContours) * 4) || ...) ||
      !holdsExactly(contourHandle, kContourHandleWords)) {
    return w.badParameter();
  }
  return runFinder(w, numContours, starts, pointBuffer, [&] {
    kernel(src.data, srcWidth, srcHeight, srcStride, maxNumContours, numContours.data, numContourPoints.data,
           starts.data, pointBuffer.data, pointBufferSize, hierarchy.data..., contourHandle.data);
  });
}

// A parameter pack is deduced only at the end of the list, so hierarchy moves behind contourHandle
// here, and findFlat puts it back in front for the kernel.
Status findExternal(const Wrapper& w, ExternalContoursKernel* kernel, In<uint8_t> src, uint32_t srcWidth,
                    uint32_t srcHeight, uint32_t srcStride, uint32_t maxNumContours, Out<uint32_t> numContours,
                    Out<uint32_t> numContourPoints, Out<uint32_t> starts, Out<int32_t> pointBuffer,
                    uint32_t pointBufferSize, Out<int32_t> hierarchy, In<uint32_t> contourHandle) {
  return findFlat(w, kernel, src, srcWidth, srcHeight, srcStride, maxNumContours, numContours, numContourPoints, starts,
                  pointBuffer, pointBufferSize, contourHandle, hierarchy);
}

Status findNested(const Wrapper& w, NestedContoursKernel* kernel, In<uint8_t> src, uint32_t srcWidth,
                  uint32_t srcHeight, uint32_t srcStride, uint32_t maxNumContours, Out<uint32_t> numContours,
                  Out<uint32_t> holeFlag, Out<uint32_t> numContourPoints, Out<uint32_t> starts,
                  Out<int32_t> pointBuffer, uint32_t pointBufferSize, Out<int32_t> hierarchy,
                  In<uint32_t> contourHandle) {
  const Plane image = plane(src, srcWidth, srcHeight, srcStride);
  if (!wellFormed(image) || maxNumContours > kMaxNestedContours ||
      anyNull(numContours, holeFlag, numContourPoints, starts, pointBuffer, hierarchy, contourHandle)) {
    return w.badParameter();
  }
  if (!holds(image)) return w.badParameter();
  if (!holdsExactly(numContours, 1)) return w.badParameter();
  if (!holdsExactly(numContourPoints, maxNumContours)) return w.badParameter();
  if (!holdsExactly(starts, maxNumContours)) return w.badParameter();
  if (!holdsExactly(pointBuffer, pointBufferSize)) return w.badParameter();
  if (!holdsExactly(hierarchy, Count(maxNumContours) * 4)) return w.badParameter();
  if (!holdsExactly(contourHandle, kContourHandleWords)) return w.badParameter();
  // holeFlag may be longer than maxNumContours, unlike the lists above.
  if (!holds(holeFlag, maxNumContours)) return w.badParameter();
  return runFinder(w, numContours, starts, pointBuffer, [&] {
    kernel(src.data, srcWidth, srcHeight, srcStride, maxNumContours, numContours.data, holeFlag.data,
           numContourPoints.data, starts.data, pointBuffer.data, pointBufferSize, hierarchy.data, contourHandle.data);
  });
}

struct CanvasLayout {
  uint32_t bytesPerPixel, planes;
};
// Planes lie below each other, so they multiply the rows: a 640x480 canvas is 1920 bytes by 480
// rows in kInterleaved and 640 by 1440 in kPlanar.
constexpr CanvasLayout kGray{1, 1}, kInterleaved{3, 1}, kPlanar{1, 3};

Status draw(const Wrapper& w, auto kernel, CanvasLayout layout, InOut<uint8_t> src, uint32_t srcWidth,
            uint32_t srcHeight, uint32_t srcStride, uint32_t nContours, In<uint32_t> holeFlag,
            In<uint32_t> numContourPoints, In<uint32_t> starts, uint32_t pointBufferSize, In<int32_t> pointBuffer,
            In<int32_t> hierarchy, uint32_t max_level, int32_t thickness, auto... colors) {
  if (anyNull(src, numContourPoints, starts, pointBuffer, hierarchy)) return w.badArgument();
  if (!holds(plane(src, Count(srcWidth) * layout.bytesPerPixel, Count(srcHeight) * layout.planes, srcStride))) {
    return w.badArgument();
  }
  // The hole flags are optional, but a null pointer must come with a length of 0.
  if (!holdsExactly(holeFlag, holeFlag.data ? nContours : 0)) return w.badArgument();
  if (!holdsExactly(numContourPoints, nContours)) return w.badArgument();
  if (!holdsExactly(starts, nContours)) return w.badArgument();
  // pointBufferSize counts bytes here and elements in the finders: 4096 asks for exactly 1024
  // values.
  if (!holdsExactly(pointBuffer, pointBufferSize / 4)) return w.badArgument();
  if (!holdsExactly(hierarchy, Count(nContours) * 4)) return w.badArgument();

  // The kernel gets the counts and the starts that were checked, in the module's heap, where the caller cannot change
  // them. It knows a start by its address.
  HeapArray<uint32_t> points, start;
  if (!points.copy(numContourPoints.data, nContours) || !start.copy(starts.data, nContours)) return w.mallocFailure();
  for (uint32_t i = 0; i < nContours; ++i) {
    // A point takes two values, so 50 points from index 100 need 200 elements. The test must
    // precede the next line, which replaces the index by an address.
    if (!holds(pointBuffer, Count(points[i]) * 2 + start[i])) return w.badArgument();
    // The exact length required above is below 2^30, so 4 * start[i] fits in 32 bits.
    start[i] = addressWord(pointBuffer.data) + 4 * start[i];
  }
  return w.run([&] {
    kernel(src.data, srcWidth, srcHeight, srcStride, nContours, holeFlag.data, points.data(), start.data(),
           pointBufferSize, pointBuffer.data, hierarchy.data, max_level, thickness, colors...);
  });
}

}  // namespace

ORV_WRAP(orvFindContoursExternalu8Z, Method, findExternal, orvFindContoursExternalu8);
ORV_WRAP(orvFindContoursListu8Z, Method, findFlat, orvFindContoursListu8);
ORV_WRAP(orvFindContoursCcompu8Z, Method, findNested, orvFindContoursCcompu8);
ORV_WRAP(orvFindContoursTreeu8Z, Method, findNested, orvFindContoursTreeu8);

ORV_WRAP(orvDrawContouru8Z, MethodWithC, draw, orvDrawContouru8, kGray);
ORV_WRAP(orvDrawContourInterleavedu8Z, MethodWithC, draw, orvDrawContourInterleavedu8, kInterleaved);
ORV_WRAP(orvDrawContourPlanaru8Z, MethodWithC, draw, orvDrawContourPlanaru8, kPlanar);

}  // namespace orv
