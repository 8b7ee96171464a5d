/*
 * Runs upsampling kernels through `scaleByFactor` alone. After the kernel come `channels` and the
 * factors across and down, so `1, kept, doubled` sizes the destination of a 100 by 50 source as
 * 100 by 100.
 */
#include "kernels/filter/upsample.h"

#include "ops/filter/fixed_factor.h"

namespace orv {

ORV_WRAP(orvUpsampleVerticalu8Z, MethodWithC, scaleByFactor, orvUpsampleVerticalu8, 1, kept, doubled);
ORV_WRAP(orvUpsampleHorizontalu8Z, MethodWithC, scaleByFactor, orvUpsampleHorizontalu8, 1, doubled, kept);
ORV_WRAP(orvUpsample2Du8Z, MethodWithC, scaleByFactor, orvUpsample2Du8, 1, doubled, doubled);

// With two channels, `doubled` across turns a source 100 wide into rows of 400 elements.
ORV_WRAP(orvUpsampleVerticalInterleavedu8Z, MethodWithC, scaleByFactor, orvUpsampleVerticalInterleavedu8, 2, kept,
         doubled);
ORV_WRAP(orvUpsampleHorizontalInterleavedu8Z, MethodWithC, scaleByFactor, orvUpsampleHorizontalInterleavedu8, 2,
         doubled, kept);
ORV_WRAP(orvUpsample2DInterleavedu8Z, MethodWithC, scaleByFactor, orvUpsample2DInterleavedu8, 2, doubled, doubled);

}  // namespace orv
