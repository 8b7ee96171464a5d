/*
 * Checks and runs the conversions between YCbCr images that differ in chroma sampling, in chroma
 * layout, or in both. There is one body for each pairing of layouts, where chroma is either two
 * separate planes or one plane of CbCr pairs. A body builds one YCbCrRules for the source and one
 * for the destination, tests each plane against them, and then calls the kernel. The ORV_WRAP
 * entries supply the two samplings, source first, which is how a body serves several conversions.
 */
#include "kernels/color/resample.h"

#include "frame/wrapper.h"
#include "ops/color/formats.h"

namespace orv {
namespace {

// Handles separate Cb and Cr planes on both sides. The order of the buffers and strides follows
// the public signature, with the two samplings placed after the kernel by the ORV_WRAP entry.
Status planarToPlanar(const Wrapper& w, PlanarToPlanarKernel* kernel, Subsampling from, Subsampling to,
                      In<uint8_t> srcY, In<uint8_t> srcCb, In<uint8_t> srcCr, uint32_t srcWidth, uint32_t srcHeight,
                      uint32_t srcYStride, uint32_t srcCbStride, uint32_t srcCrStride, InOut<uint8_t> dstY,
                      InOut<uint8_t> dstCb, InOut<uint8_t> dstCr, uint32_t dstYStride, uint32_t dstCbStride,
                      uint32_t dstCrStride) {
  // Both rules share one width and height, because only the chroma resolution changes. Swapping
  // from and to would measure the chroma planes of each side with the other's sampling.
  const YCbCrRules in{from, srcWidth, srcHeight}, out{to, srcWidth, srcHeight};
  if (anyNull(srcY, srcCb, srcCr, dstY, dstCb, dstCr)) return w.badArgument();
  if (!in.holdsY(srcY, srcYStride)) return w.badArgument();
  // Odd sizes round up here: a width of 641 under k422 needs 321 samples per chroma row.
  if (!in.holdsChroma(srcCb, srcCbStride)) return w.badArgument();
  if (!in.holdsChroma(srcCr, srcCrStride)) return w.badArgument();
  if (!out.holdsY(dstY, dstYStride)) return w.badArgument();
  // For k420Spare the chroma plane needs half a row more when the height is even. A pitch of 320
  // and a height of 480 ask for 320 * 481 / 2 = 76960 bytes, not 76800. At height 481 both ways of
  // counting give 77120.
  if (!out.holdsChroma(dstCb, dstCbStride)) return w.badArgument();
  if (!out.holdsChroma(dstCr, dstCrStride)) return w.badArgument();
  return w.run([&] {
    kernel(srcY.data, srcCb.data, srcCr.data, srcWidth, srcHeight, srcYStride, srcCbStride, srcCrStride, dstY.data,
           dstCb.data, dstCr.data, dstYStride, dstCbStride, dstCrStride);
  });
}

// Reads Cb and Cr from separate planes and writes them to one, so the source goes through
// holdsChroma and the destination through holdsPairs.
Status planarToPairs(const Wrapper& w, PlanarToPairsKernel* kernel, Subsampling from, Subsampling to, In<uint8_t> srcY,
                     In<uint8_t> srcCb, In<uint8_t> srcCr, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcYStride,
                     uint32_t srcCbStride, uint32_t srcCrStride, InOut<uint8_t> dstY, InOut<uint8_t> dstC,
                     uint32_t dstYStride, uint32_t dstCStride) {
  const YCbCrRules in{from, srcWidth, srcHeight}, out{to, srcWidth, srcHeight};
  if (anyNull(srcY, srcCb, srcCr, dstY, dstC)) return w.badArgument();
  if (!in.holdsY(srcY, srcYStride)) return w.badArgument();
  if (!in.holdsChroma(srcCb, srcCbStride)) return w.badArgument();
  if (!in.holdsChroma(srcCr, srcCrStride)) return w.badArgument();
  if (!out.holdsY(dstY, dstYStride)) return w.badArgument();
  // A subsampled pair row drops an odd last pixel: width 641 gives 640 bytes, where k444 gives
  // 1282. With a stride of 0 a subsampled plane takes the image width as its pitch, so here 641.
  if (!out.holdsPairs(dstC, dstCStride)) return w.badArgument();
  return w.run([&] {
    kernel(srcY.data, srcCb.data, srcCr.data, srcWidth, srcHeight, srcYStride, srcCbStride, srcCrStride, dstY.data,
           dstC.data, dstYStride, dstCStride);
  });
}

// The one dstC or srcC buffer stands for both chroma channels, so each side has two planes to
// check instead of three.
Status pairsToPairs(const Wrapper& w, PairsToPairsKernel* kernel, Subsampling from, Subsampling to, In<uint8_t> srcY,
                    In<uint8_t> srcC, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcYStride, uint32_t srcCStride,
                    InOut<uint8_t> dstY, InOut<uint8_t> dstC, uint32_t dstYStride, uint32_t dstCStride) {
  const YCbCrRules in{from, srcWidth, srcHeight}, out{to, srcWidth, srcHeight};
  if (anyNull(srcY, srcC, dstY, dstC)) return w.badArgument();
  if (!in.holdsY(srcY, srcYStride)) return w.badArgument();
  // The pair plane is measured with the source sampling and dstC below with the destination's.
  // From k444 to k422 at width 640, a row shrinks from 1280 bytes to 640.
  if (!in.holdsPairs(srcC, srcCStride)) return w.badArgument();
  if (!out.holdsY(dstY, dstYStride)) return w.badArgument();
  if (!out.holdsPairs(dstC, dstCStride)) return w.badArgument();
  return w.run([&] {
    kernel(srcY.data, srcC.data, srcWidth, srcHeight, srcYStride, srcCStride, dstY.data, dstC.data, dstYStride,
           dstCStride);
  });
}

// The reverse of planarToPairs: the source is measured as pairs and the two outputs as separate
// planes.
Status pairsToPlanar(const Wrapper& w, PairsToPlanarKernel* kernel, Subsampling from, Subsampling to, In<uint8_t> srcY,
                     In<uint8_t> srcC, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcYStride, uint32_t srcCStride,
                     InOut<uint8_t> dstY, InOut<uint8_t> dstCb, InOut<uint8_t> dstCr, uint32_t dstYStride,
                     uint32_t dstCbStride, uint32_t dstCrStride) {
  const YCbCrRules in{from, srcWidth, srcHeight}, out{to, srcWidth, srcHeight};
  if (anyNull(srcY, srcC, dstY, dstCb, dstCr)) return w.badArgument();
  if (!in.holdsY(srcY, srcYStride)) return w.badArgument();
  if (!in.holdsPairs(srcC, srcCStride)) return w.badArgument();
  if (!out.holdsY(dstY, dstYStride)) return w.badArgument();
  // Cb and Cr have the same dimensions but their own strides, so passing one check says nothing
  // about the other plane.
  if (!out.holdsChroma(dstCb, dstCbStride)) return w.badArgument();
  if (!out.holdsChroma(dstCr, dstCrStride)) return w.badArgument();
  return w.run([&] {
    kernel(srcY.data, srcC.data, srcWidth, srcHeight, srcYStride, srcCStride, dstY.data, dstCb.data, dstCr.data,
           dstYStride, dstCbStride, dstCrStride);
  });
}

}  // namespace

// Entries from separate planes to separate planes. At width 640 the destination chroma rows here
// need 320 samples, half of those in the source.
ORV_WRAP(orvColorYCbCr444PlanarToYCbCr422Planaru8Z, MethodWithC, planarToPlanar,
         orvColorYCbCr444PlanarToYCbCr422Planaru8, k444, k422);
// k420Spare applies to whichever side is 4:2:0, so here the larger size is asked of the
// destination and in the entries that start from 4:2:0 it is asked of the source.
ORV_WRAP(orvColorYCbCr444PlanarToYCbCr420Planaru8Z, MethodWithC, planarToPlanar,
         orvColorYCbCr444PlanarToYCbCr420Planaru8, k444, k420Spare);
ORV_WRAP(orvColorYCbCr422PlanarToYCbCr444Planaru8Z, MethodWithC, planarToPlanar,
         orvColorYCbCr422PlanarToYCbCr444Planaru8, k422, k444);
ORV_WRAP(orvColorYCbCr422PlanarToYCbCr420Planaru8Z, MethodWithC, planarToPlanar,
         orvColorYCbCr422PlanarToYCbCr420Planaru8, k422, k420Spare);
ORV_WRAP(orvColorYCbCr420PlanarToYCbCr444Planaru8Z, MethodWithC, planarToPlanar,
         orvColorYCbCr420PlanarToYCbCr444Planaru8, k420Spare, k444);
ORV_WRAP(orvColorYCbCr420PlanarToYCbCr422Planaru8Z, MethodWithC, planarToPlanar,
         orvColorYCbCr420PlanarToYCbCr422Planaru8, k420Spare, k422);

// Entries from separate planes to pairs. Equal samplings, as here, mean that only the chroma
// layout changes.
ORV_WRAP(orvColorYCbCr444PlanarToYCbCr444PseudoPlanaru8Z, MethodWithC, planarToPairs,
         orvColorYCbCr444PlanarToYCbCr444PseudoPlanaru8, k444, k444);
ORV_WRAP(orvColorYCbCr444PlanarToYCbCr422PseudoPlanaru8Z, MethodWithC, planarToPairs,
         orvColorYCbCr444PlanarToYCbCr422PseudoPlanaru8, k444, k422);
ORV_WRAP(orvColorYCbCr444PlanarToYCbCr420PseudoPlanaru8Z, MethodWithC, planarToPairs,
         orvColorYCbCr444PlanarToYCbCr420PseudoPlanaru8, k444, k420Spare);
ORV_WRAP(orvColorYCbCr422PlanarToYCbCr444PseudoPlanaru8Z, MethodWithC, planarToPairs,
         orvColorYCbCr422PlanarToYCbCr444PseudoPlanaru8, k422, k444);
ORV_WRAP(orvColorYCbCr422PlanarToYCbCr422PseudoPlanaru8Z, MethodWithC, planarToPairs,
         orvColorYCbCr422PlanarToYCbCr422PseudoPlanaru8, k422, k422);
ORV_WRAP(orvColorYCbCr422PlanarToYCbCr420PseudoPlanaru8Z, MethodWithC, planarToPairs,
         orvColorYCbCr422PlanarToYCbCr420PseudoPlanaru8, k422, k420Spare);
ORV_WRAP(orvColorYCbCr420PlanarToYCbCr444PseudoPlanaru8Z, MethodWithC, planarToPairs,
         orvColorYCbCr420PlanarToYCbCr444PseudoPlanaru8, k420Spare, k444);
ORV_WRAP(orvColorYCbCr420PlanarToYCbCr422PseudoPlanaru8Z, MethodWithC, planarToPairs,
         orvColorYCbCr420PlanarToYCbCr422PseudoPlanaru8, k420Spare, k422);
// Both sides are 4:2:0, so both chroma sizes include the spare half row.
ORV_WRAP(orvColorYCbCr420PlanarToYCbCr420PseudoPlanaru8Z, MethodWithC, planarToPairs,
         orvColorYCbCr420PlanarToYCbCr420PseudoPlanaru8, k420Spare, k420Spare);

// Entries from pairs to pairs, which exist only for two different samplings.
ORV_WRAP(orvColorYCbCr444PseudoPlanarToYCbCr422PseudoPlanaru8Z, MethodWithC, pairsToPairs,
         orvColorYCbCr444PseudoPlanarToYCbCr422PseudoPlanaru8, k444, k422);
ORV_WRAP(orvColorYCbCr444PseudoPlanarToYCbCr420PseudoPlanaru8Z, MethodWithC, pairsToPairs,
         orvColorYCbCr444PseudoPlanarToYCbCr420PseudoPlanaru8, k444, k420Spare);
ORV_WRAP(orvColorYCbCr422PseudoPlanarToYCbCr444PseudoPlanaru8Z, MethodWithC, pairsToPairs,
         orvColorYCbCr422PseudoPlanarToYCbCr444PseudoPlanaru8, k422, k444);
// The destination is plain k420, unlike the other 4:2:0 entries here. At a pitch of 640 and a
// height of 480 it asks for 153600 bytes, where k420Spare would ask for 153920 and refuse callers
// who allocate just the 240 rows.
ORV_WRAP(orvColorYCbCr422PseudoPlanarToYCbCr420PseudoPlanaru8Z, MethodWithC, pairsToPairs,
         orvColorYCbCr422PseudoPlanarToYCbCr420PseudoPlanaru8, k422, k420);
ORV_WRAP(orvColorYCbCr420PseudoPlanarToYCbCr444PseudoPlanaru8Z, MethodWithC, pairsToPairs,
         orvColorYCbCr420PseudoPlanarToYCbCr444PseudoPlanaru8, k420Spare, k444);
ORV_WRAP(orvColorYCbCr420PseudoPlanarToYCbCr422PseudoPlanaru8Z, MethodWithC, pairsToPairs,
         orvColorYCbCr420PseudoPlanarToYCbCr422PseudoPlanaru8, k420Spare, k422);

// Entries from pairs to separate planes. The three with a 4:4:4 destination use
// PrefixedMethodWithC, the others MethodWithC, so keep the tag when copying an entry.
ORV_WRAP(orvColorYCbCr444PseudoPlanarToYCbCr444Planaru8Z, PrefixedMethodWithC, pairsToPlanar,
         orvColorYCbCr444PseudoPlanarToYCbCr444Planaru8, k444, k444);
ORV_WRAP(orvColorYCbCr444PseudoPlanarToYCbCr422Planaru8Z, MethodWithC, pairsToPlanar,
         orvColorYCbCr444PseudoPlanarToYCbCr422Planaru8, k444, k422);
ORV_WRAP(orvColorYCbCr444PseudoPlanarToYCbCr420Planaru8Z, MethodWithC, pairsToPlanar,
         orvColorYCbCr444PseudoPlanarToYCbCr420Planaru8, k444, k420Spare);
ORV_WRAP(orvColorYCbCr422PseudoPlanarToYCbCr444Planaru8Z, PrefixedMethodWithC, pairsToPlanar,
         orvColorYCbCr422PseudoPlanarToYCbCr444Planaru8, k422, k444);
ORV_WRAP(orvColorYCbCr422PseudoPlanarToYCbCr422Planaru8Z, MethodWithC, pairsToPlanar,
         orvColorYCbCr422PseudoPlanarToYCbCr422Planaru8, k422, k422);
ORV_WRAP(orvColorYCbCr422PseudoPlanarToYCbCr420Planaru8Z, MethodWithC, pairsToPlanar,
         orvColorYCbCr422PseudoPlanarToYCbCr420Planaru8, k422, k420Spare);
ORV_WRAP(orvColorYCbCr420PseudoPlanarToYCbCr444Planaru8Z, PrefixedMethodWithC, pairsToPlanar,
         orvColorYCbCr420PseudoPlanarToYCbCr444Planaru8, k420Spare, k444);
ORV_WRAP(orvColorYCbCr420PseudoPlanarToYCbCr422Planaru8Z, MethodWithC, pairsToPlanar,
         orvColorYCbCr420PseudoPlanarToYCbCr422Planaru8, k420Spare, k422);
// Sampling stays the same and the pairs are split. The source is measured as one pair plane, the
// destination as two chroma planes, all with the spare half row.
ORV_WRAP(orvColorYCbCr420PseudoPlanarToYCbCr420Planaru8Z, MethodWithC, pairsToPlanar,
         orvColorYCbCr420PseudoPlanarToYCbCr420Planaru8, k420Spare, k420Spare);

}  // namespace orv
