// YCbCr from one layout and subsampling to another. ycbcr_to_rgb.h tells the formats and how much of each plane is
// touched.
#pragma once

#include "kernels/library.h"

namespace orv {

using PlanarToPlanarKernel = void(const uint8_t* srcY, const uint8_t* srcCb, const uint8_t* srcCr, uint32_t srcWidth,
                                  uint32_t srcHeight, uint32_t srcYStride, uint32_t srcCbStride, uint32_t srcCrStride,
                                  uint8_t* dstY, uint8_t* dstCb, uint8_t* dstCr, uint32_t dstYStride,
                                  uint32_t dstCbStride, uint32_t dstCrStride);

using PlanarToPairsKernel = void(const uint8_t* srcY, const uint8_t* srcCb, const uint8_t* srcCr, uint32_t srcWidth,
                                 uint32_t srcHeight, uint32_t srcYStride, uint32_t srcCbStride, uint32_t srcCrStride,
                                 uint8_t* dstY, uint8_t* dstC, uint32_t dstYStride, uint32_t dstCStride);

using PairsToPairsKernel = void(const uint8_t* srcY, const uint8_t* srcC, uint32_t srcWidth, uint32_t srcHeight,
                                uint32_t srcYStride, uint32_t srcCStride, uint8_t* dstY, uint8_t* dstC,
                                uint32_t dstYStride, uint32_t dstCStride);

using PairsToPlanarKernel = void(const uint8_t* srcY, const uint8_t* srcC, uint32_t srcWidth, uint32_t srcHeight,
                                 uint32_t srcYStride, uint32_t srcCStride, uint8_t* dstY, uint8_t* dstCb,
                                 uint8_t* dstCr, uint32_t dstYStride, uint32_t dstCbStride, uint32_t dstCrStride);

// An alias of a function type can declare a kernel but not define it, so a definition has to spell
// out the same parameters in full. Pairs of equal subsampling are absent from this list, since
// both sides would hold identical planes.
ORV_KERNELS_BEGIN
PlanarToPlanarKernel orvColorYCbCr444PlanarToYCbCr422Planaru8, orvColorYCbCr444PlanarToYCbCr420Planaru8,
    orvColorYCbCr422PlanarToYCbCr444Planaru8, orvColorYCbCr422PlanarToYCbCr420Planaru8,
    orvColorYCbCr420PlanarToYCbCr444Planaru8, orvColorYCbCr420PlanarToYCbCr422Planaru8;
// Equal subsampling does appear here, because the chroma still has to be interleaved. Odd widths
// lose a column on the way: with w = 5, a 4:2:0 source row has 3 Cb and 3 Cr bytes, but the
// destination row has 2 pairs, or 4 bytes.
PlanarToPairsKernel orvColorYCbCr444PlanarToYCbCr444PseudoPlanaru8, orvColorYCbCr444PlanarToYCbCr422PseudoPlanaru8,
    orvColorYCbCr444PlanarToYCbCr420PseudoPlanaru8, orvColorYCbCr422PlanarToYCbCr444PseudoPlanaru8,
    orvColorYCbCr422PlanarToYCbCr422PseudoPlanaru8, orvColorYCbCr422PlanarToYCbCr420PseudoPlanaru8,
    orvColorYCbCr420PlanarToYCbCr444PseudoPlanaru8, orvColorYCbCr420PlanarToYCbCr422PseudoPlanaru8,
    orvColorYCbCr420PlanarToYCbCr420PseudoPlanaru8;
// A 4:4:4 row of pairs takes 2·w bytes and the others w at even widths, so the two chroma strides
// usually differ. Between 4:2:2 and 4:2:0 only the row count changes: h = 5 means 5 rows against
// 3.
PairsToPairsKernel orvColorYCbCr444PseudoPlanarToYCbCr422PseudoPlanaru8,
    orvColorYCbCr444PseudoPlanarToYCbCr420PseudoPlanaru8, orvColorYCbCr422PseudoPlanarToYCbCr444PseudoPlanaru8,
    orvColorYCbCr422PseudoPlanarToYCbCr420PseudoPlanaru8, orvColorYCbCr420PseudoPlanarToYCbCr444PseudoPlanaru8,
    orvColorYCbCr420PseudoPlanarToYCbCr422PseudoPlanaru8;
// The destination can be wider than the source here: with w = 5, a 4:2:2 row has 2 pairs but each
// plane needs 3 bytes, the third coming from the last pair. With w = 1 there is no pair, and the
// chroma is gray.
PairsToPlanarKernel orvColorYCbCr444PseudoPlanarToYCbCr444Planaru8, orvColorYCbCr444PseudoPlanarToYCbCr422Planaru8,
    orvColorYCbCr444PseudoPlanarToYCbCr420Planaru8, orvColorYCbCr422PseudoPlanarToYCbCr444Planaru8,
    orvColorYCbCr422PseudoPlanarToYCbCr422Planaru8, orvColorYCbCr422PseudoPlanarToYCbCr420Planaru8,
    orvColorYCbCr420PseudoPlanarToYCbCr444Planaru8, orvColorYCbCr420PseudoPlanarToYCbCr422Planaru8,
    orvColorYCbCr420PseudoPlanarToYCbCr420Planaru8;
ORV_KERNELS_END

}  // namespace orv
