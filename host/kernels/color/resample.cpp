/*
 * Changes how densely a YCbCr image samples its chroma, how it stores it, or both, while luma is
 * copied unchanged. Each wrapper describes the caller's planes as two views and hands them to
 * convert, which keeps at most two rows in scratch. The source repeats its chroma to one sample a
 * pixel, and the destination averages that down to its own density. Any two layouts therefore meet
 * in the full-resolution row, and the kernels differ only in their wrapper and template arguments.
 */
#include "kernels/color/resample.h"

#include "host/kernels/color/ycbcr.h"

namespace orv {
namespace {

// Planes round an odd size up: 5 pixels at two to a sample give (5 - 1) / 2 + 1 = 3 columns. The
// third averages the last pixel with the copy of it that writeMeans puts in the spare place.
template <class From, class To>
void planarToPlanar(const uint8_t* srcY, const uint8_t* srcCb, const uint8_t* srcCr, uint32_t srcWidth,
                    uint32_t srcHeight, uint32_t srcYStride, uint32_t srcCbStride, uint32_t srcCrStride, uint8_t* dstY,
                    uint8_t* dstCb, uint8_t* dstCr, uint32_t dstYStride, uint32_t dstCbStride, uint32_t dstCrStride) {
  // One size serves both views, since only the density of chroma changes, but each plane keeps its
  // own stride.
  convert(planarImage<From>(srcY, srcCb, srcCr, srcWidth, srcHeight, srcYStride, srcCbStride, srcCrStride),
          planarImage<To>(dstY, dstCb, dstCr, srcWidth, srcHeight, dstYStride, dstCbStride, dstCrStride));
}

// Cb goes to the even bytes of `dstC` and Cr to the odd ones. Pairs round an odd width down,
// unlike planes: at two pixels to a pair, 5 pixels fill 2 pairs, and a width of 1 leaves none, so
// just luma is written.
template <class From, class To>
void planarToPairs(const uint8_t* srcY, const uint8_t* srcCb, const uint8_t* srcCr, uint32_t srcWidth,
                   uint32_t srcHeight, uint32_t srcYStride, uint32_t srcCbStride, uint32_t srcCrStride, uint8_t* dstY,
                   uint8_t* dstC, uint32_t dstYStride, uint32_t dstCStride) {
  convert(planarImage<From>(srcY, srcCb, srcCr, srcWidth, srcHeight, srcYStride, srcCbStride, srcCrStride),
          pairsImage<To>(dstY, dstC, srcWidth, srcHeight, dstYStride, dstCStride));
}

// A last pixel without a pair of its own reads the chroma of its left neighbour. With no pairs at
// all chroma reads as 128, which is neutral.
template <class From, class To>
void pairsToPairs(const uint8_t* srcY, const uint8_t* srcC, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcYStride,
                  uint32_t srcCStride, uint8_t* dstY, uint8_t* dstC, uint32_t dstYStride, uint32_t dstCStride) {
  convert(pairsImage<From>(srcY, srcC, srcWidth, srcHeight, srcYStride, srcCStride),
          pairsImage<To>(dstY, dstC, srcWidth, srcHeight, dstYStride, dstCStride));
}

// A zero `srcCStride` stands for width * 2 bytes with Chroma444 and for width with the others, so
// 5 pixels then have 4 bytes of pairs in a pitch of 5.
template <class From, class To>
void pairsToPlanar(const uint8_t* srcY, const uint8_t* srcC, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcYStride,
                   uint32_t srcCStride, uint8_t* dstY, uint8_t* dstCb, uint8_t* dstCr, uint32_t dstYStride,
                   uint32_t dstCbStride, uint32_t dstCrStride) {
  convert(pairsImage<From>(srcY, srcC, srcWidth, srcHeight, srcYStride, srcCStride),
          planarImage<To>(dstY, dstCb, dstCr, srcWidth, srcHeight, dstYStride, dstCbStride, dstCrStride));
}

}  // namespace

// The mean of two neighbours rounds halves up: 10 and 13 give (10 + 13 + 1) >> 1 = 12.
ORV_KERNEL(orvColorYCbCr444PlanarToYCbCr422Planaru8, planarToPlanar<Chroma444, Chroma422>);
ORV_KERNEL(orvColorYCbCr444PlanarToYCbCr420Planaru8, planarToPlanar<Chroma444, Chroma420>);
// Extra samples are plain copies of the nearest stored one; nothing is interpolated.
ORV_KERNEL(orvColorYCbCr422PlanarToYCbCr444Planaru8, planarToPlanar<Chroma422, Chroma444>);
// The source has doubled its samples across, so the mean of four is that of two rows: 10 above 13
// gives (10 + 10 + 13 + 13 + 2) >> 2 = 12.
ORV_KERNEL(orvColorYCbCr422PlanarToYCbCr420Planaru8, planarToPlanar<Chroma422, Chroma420>);
ORV_KERNEL(orvColorYCbCr420PlanarToYCbCr444Planaru8, planarToPlanar<Chroma420, Chroma444>);
ORV_KERNEL(orvColorYCbCr420PlanarToYCbCr422Planaru8, planarToPlanar<Chroma420, Chroma422>);

ORV_KERNEL(orvColorYCbCr444PlanarToYCbCr444PseudoPlanaru8, planarToPairs<Chroma444, Chroma444>);
ORV_KERNEL(orvColorYCbCr444PlanarToYCbCr422PseudoPlanaru8, planarToPairs<Chroma444, Chroma422>);
ORV_KERNEL(orvColorYCbCr444PlanarToYCbCr420PseudoPlanaru8, planarToPairs<Chroma444, Chroma420>);
ORV_KERNEL(orvColorYCbCr422PlanarToYCbCr444PseudoPlanaru8, planarToPairs<Chroma422, Chroma444>);
ORV_KERNEL(orvColorYCbCr422PlanarToYCbCr422PseudoPlanaru8, planarToPairs<Chroma422, Chroma422>);
ORV_KERNEL(orvColorYCbCr422PlanarToYCbCr420PseudoPlanaru8, planarToPairs<Chroma422, Chroma420>);
ORV_KERNEL(orvColorYCbCr420PlanarToYCbCr444PseudoPlanaru8, planarToPairs<Chroma420, Chroma444>);
ORV_KERNEL(orvColorYCbCr420PlanarToYCbCr422PseudoPlanaru8, planarToPairs<Chroma420, Chroma422>);
// At equal density the mean is over copies of one sample, (4 * s + 2) >> 2 = s, so this only
// interleaves and rounding changes nothing.
ORV_KERNEL(orvColorYCbCr420PlanarToYCbCr420PseudoPlanaru8, planarToPairs<Chroma420, Chroma420>);

ORV_KERNEL(orvColorYCbCr444PseudoPlanarToYCbCr422PseudoPlanaru8, pairsToPairs<Chroma444, Chroma422>);
ORV_KERNEL(orvColorYCbCr444PseudoPlanarToYCbCr420PseudoPlanaru8, pairsToPairs<Chroma444, Chroma420>);
ORV_KERNEL(orvColorYCbCr422PseudoPlanarToYCbCr444PseudoPlanaru8, pairsToPairs<Chroma422, Chroma444>);
ORV_KERNEL(orvColorYCbCr422PseudoPlanarToYCbCr420PseudoPlanaru8, pairsToPairs<Chroma422, Chroma420>);
ORV_KERNEL(orvColorYCbCr420PseudoPlanarToYCbCr444PseudoPlanaru8, pairsToPairs<Chroma420, Chroma444>);
ORV_KERNEL(orvColorYCbCr420PseudoPlanarToYCbCr422PseudoPlanaru8, pairsToPairs<Chroma420, Chroma422>);

ORV_KERNEL(orvColorYCbCr444PseudoPlanarToYCbCr444Planaru8, pairsToPlanar<Chroma444, Chroma444>);
ORV_KERNEL(orvColorYCbCr444PseudoPlanarToYCbCr422Planaru8, pairsToPlanar<Chroma444, Chroma422>);
// Under an odd height the last row has no partner, and convert passes it as both rows, so it is
// averaged with itself.
ORV_KERNEL(orvColorYCbCr444PseudoPlanarToYCbCr420Planaru8, pairsToPlanar<Chroma444, Chroma420>);
ORV_KERNEL(orvColorYCbCr422PseudoPlanarToYCbCr444Planaru8, pairsToPlanar<Chroma422, Chroma444>);
ORV_KERNEL(orvColorYCbCr422PseudoPlanarToYCbCr422Planaru8, pairsToPlanar<Chroma422, Chroma422>);
ORV_KERNEL(orvColorYCbCr422PseudoPlanarToYCbCr420Planaru8, pairsToPlanar<Chroma422, Chroma420>);
ORV_KERNEL(orvColorYCbCr420PseudoPlanarToYCbCr444Planaru8, pairsToPlanar<Chroma420, Chroma444>);
ORV_KERNEL(orvColorYCbCr420PseudoPlanarToYCbCr422Planaru8, pairsToPlanar<Chroma420, Chroma422>);
ORV_KERNEL(orvColorYCbCr420PseudoPlanarToYCbCr420Planaru8, pairsToPlanar<Chroma420, Chroma420>);

}  // namespace orv
