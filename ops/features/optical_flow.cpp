/*
 * Checks the images, pyramids and feature lists of point tracking between two images, then runs
 * the kernel on level tables built from the caller's pyramid records. The first revision checks
 * its lists itself, because its rules for them differ, and the two strided ones share
 * trackStrided. All of them end in runOnTables, which builds one table per image and keeps both
 * alive during the run. The argument checks come before the tables are allocated, so a refused
 * call allocates none.
 */
#include "kernels/features/optical_flow.h"

#include "frame/wrapper.h"
#include "ops/features/level_table.h"

namespace orv {
namespace {

// One of the two images of a call, with its pyramid.
struct Frame {
  Plane<const uint8_t> image;
  In<PyramidLevelRecord> pyramid;
};

// The feature arguments that the two strided revisions have in common. The second revision leaves
// the last two members at their defaults, which turns the check of the estimates off.
struct Features {
  In<float> xy;
  InOut<float> xyOut;
  InOut<int32_t> status;
  uint32_t count;
  In<float> estimates{};
  bool useEstimates = false;
};

// Gives the status of the first failed check, and the caller must return it at once. Each pyramid
// needs exactly `levels` records, since the kernel is told that one number for both tables.
Status checkFrames(const Wrapper& w, const Frame& first, const Frame& second, uint32_t levels) {
  if (!holds(first.image)) return w.badArgument();
  if (!holds(second.image)) return w.badArgument();
  if (first.pyramid.length != levels) return w.badArgument();
  if (second.pyramid.length != levels) return w.badArgument();
  return StatusOk;
}

// Runs kernelCall(first table, second table).
template <class Level>
Status runOnTables(const Wrapper& w, const Frame& first, const Frame& second, auto kernelCall) {
  // `Level` decides the layout of the tables, and the records are checked against that same type
  // before they are converted.
  if (!coversLevels<Level>(first.pyramid) || !coversLevels<Level>(second.pyramid)) return w.badArgument();

  // The tables are declared outside the lambda, so they are built once and stay in place however
  // often the run repeats the kernel call.
  HeapArray<Level> firstTable, secondTable;
  if (!buildLevelTable(firstTable, first.pyramid)) return w.mallocFailure();
  if (!buildLevelTable(secondTable, second.pyramid)) return w.mallocFailure();
  return w.run([&] { kernelCall(firstTable.data(), secondTable.data()); });
}

// Serves the float and the byte kernel alike. The images have no stride parameter in this
// revision, so their planes are made from width and height alone.
Status trackV1(const Wrapper& w, FlowKernel* kernel, In<uint8_t> src1, In<uint8_t> src2, uint32_t width,
               uint32_t height, In<PyramidLevelRecord> src1Pyr, In<PyramidLevelRecord> src2Pyr, In<float> featureXY,
               InOut<float> featureXY_out, InOut<int32_t> featureStatus, uint32_t featureLen, uint32_t windowWidth,
               uint32_t windowHeight, int32_t maxIterations, uint32_t levels) {
  if (anyNull(src1, src2, src1Pyr, src2Pyr)) return w.badArgument();
  // Without features, this revision wants lists of one element each.
  if (featureXY.length != (featureLen ? Count(featureLen) * 2 : 1)) return w.badArgument();
  // Comparing with the input list carries the rule for no features over: 10 features need 20, 20
  // and 10 elements in the three lists, and 0 features need 1, 1 and 1.
  if (featureXY_out.length != featureXY.length) return w.badArgument();
  if (featureStatus.length != (featureLen ? featureLen : 1)) return w.badArgument();
  // Without features the three lists may be null, as long as each gives its length as 1.
  if (featureLen > 0 && anyNull(featureXY, featureXY_out, featureStatus)) return w.badArgument();
  const Frame first{plane(src1, width, height), src1Pyr}, second{plane(src2, width, height), src2Pyr};
  if (const Status checked = checkFrames(w, first, second, levels); checked != StatusOk) return checked;
  return runOnTables<PyramidLevel>(w, first, second, [&](const PyramidLevel* table1, const PyramidLevel* table2) {
    // The two nulls and the four zeros are fixed: no parameter of this method feeds them.
    kernel(src1.data, src2.data, width, height, table1, table2, nullptr, nullptr, featureXY.data, featureXY_out.data,
           featureStatus.data, featureLen, windowWidth, windowHeight, maxIterations, levels, 0, 0, 0, 0);
  });
}

// Takes no exception for an empty call. With a count of 0 the three feature lists must be empty
// and still have addresses, unlike in trackV1.
Status trackStrided(const Wrapper& w, const Frame& first, const Frame& second, uint32_t levels,
                    const Features& features, auto kernelCall) {
  // The names bind by position, so their order must follow the members of Features.
  const auto& [xy, xyOut, status, count, estimates, useEstimates] = features;
  if (anyNull(first.image.buffer, second.image.buffer, first.pyramid, second.pyramid, xy, xyOut, status)) {
    return w.badArgument();
  }
  if (const Status checked = checkFrames(w, first, second, levels); checked != StatusOk) return checked;
  if (!holdsExactly(xy, Count(count) * 2)) return w.badArgument();
  if (!holdsExactly(xyOut, xy.length)) return w.badArgument();
  if (!holdsExactly(status, count)) return w.badArgument();
  // The estimates are checked only when they are asked for, and otherwise they may even be null.
  // There must be two for each feature, as in `xy`.
  if (useEstimates && !holds(estimates, xy.length)) return w.badArgument();
  return runOnTables<PyramidLevelV2>(w, first, second, kernelCall);
}

Status trackV2(const Wrapper& w, FlowKernelV2* kernel, In<uint8_t> src1, In<uint8_t> src2, uint32_t width,
               uint32_t height, uint32_t stride, In<PyramidLevelRecord> src1Pyr, In<PyramidLevelRecord> src2Pyr,
               In<float> featureXY, InOut<float> featureXY_out, InOut<int32_t> featureStatus, uint32_t featureLen,
               uint32_t windowWidth, uint32_t windowHeight, int32_t maxIterations, uint32_t levels) {
  const Frame first{plane(src1, width, height, stride), src1Pyr}, second{plane(src2, width, height, stride), src2Pyr};
  const Features features{featureXY, featureXY_out, featureStatus, featureLen};
  // The table parameters are `auto` because trackStrided picks the level type, which is
  // PyramidLevelV2.
  return trackStrided(w, first, second, levels, features, [&](const auto* table1, const auto* table2) {
    kernel(src1.data, src2.data, width, height, stride, table1, table2, featureXY.data, featureXY_out.data,
           featureStatus.data, featureLen, windowWidth, windowHeight, maxIterations, levels);
  });
}

Status trackV3(const Wrapper& w, FlowKernelV3* kernel, In<uint8_t> src1, In<uint8_t> src2, uint32_t width,
               uint32_t height, uint32_t stride, In<PyramidLevelRecord> src1Pyr, In<PyramidLevelRecord> src2Pyr,
               In<float> featureXY, In<float> featureXY_estimate, InOut<float> featureXY_out,
               InOut<int32_t> featureStatus, uint32_t featureLen, uint32_t windowWidth, uint32_t windowHeight,
               uint32_t levels, uint32_t termCriteria, int32_t maxIterations, float maxEpsilon, int32_t useEstimate,
               int32_t* funcResult) {
  const Frame first{plane(src1, width, height, stride), src1Pyr}, second{plane(src2, width, height, stride), src2Pyr};
  // Any nonzero useEstimate turns the check on. The kernel gets the number itself and the pointer
  // to the estimates in either case.
  const Features features{featureXY, featureXY_out, featureStatus, featureLen, featureXY_estimate, useEstimate != 0};
  return trackStrided(w, first, second, levels, features, [&](const auto* table1, const auto* table2) {
    *funcResult = kernel(src1.data, src2.data, width, height, stride, table1, table2, featureXY.data,
                         featureXY_estimate.data, featureXY_out.data, featureStatus.data, featureLen, windowWidth,
                         windowHeight, levels, Termination(termCriteria), maxIterations, maxEpsilon, useEstimate);
  });
}

}  // namespace

ORV_WRAP(orvTrackLKOpticalFlowf32Z, Method, trackV1, orvTrackLKOpticalFlowf32);
ORV_WRAP(orvTrackLKOpticalFlowu8Z, Method, trackV1, orvTrackLKOpticalFlowu8);
ORV_WRAP(orvTrackLKOpticalFlowu8_v2Z, Method, trackV2, orvTrackLKOpticalFlowu8_v2);
ORV_WRAP(orvTrackLKOpticalFlowu8_v3Z, Method, trackV3, orvTrackLKOpticalFlowu8_v3);

}  // namespace orv
