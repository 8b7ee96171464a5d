#include "kernels/features/fast.h"

#include <optional>

#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

// All that a FAST method may take. Each body fills in what its methods have.
struct Search {
  Plane<const uint8_t> image;
  uint32_t border;
  InOut<uint32_t> xy;
  uint32_t maxCorners;
  std::optional<InOut<uint32_t>> scores;
  std::optional<Plane<const uint8_t>> mask;
  uint32_t nmsEnabled = 0;
  Sequence<uint32_t> tempBuf{};
};

Plane<const uint8_t> bits(In<uint8_t> mask, uint32_t width, uint32_t height) {
  return plane(mask, divideUp(width, 8), height);
}

// The older methods take their scratch buffer as an input.
Sequence<uint32_t> scratch(In<uint32_t> tempBuf) { return {tempBuf.writable(), tempBuf.length}; }
Sequence<uint32_t> scratch(InOut<uint32_t> tempBuf) { return tempBuf; }

Status detect(const Wrapper& w, const Search& s, auto kernelCall) {
  const auto roomy = [&](Count side) { return side >= 7 && side > Count(s.border) * 2; };
  if (!wellFormed(s.image) || !roomy(s.image.rowLength) || !roomy(s.image.rows) || anyNull(s.xy) ||
      (s.scores && anyNull(*s.scores)) || (s.mask && !wellFormed(*s.mask))) {
    return w.badParameter();
  }
  if (!holds(s.image) || !holds(s.xy, Count(s.maxCorners) * 2) || (s.scores && !holds(*s.scores, s.maxCorners)) ||
      (s.mask && !holds(*s.mask))) {
    return w.badParameter();
  }
  if (s.nmsEnabled && !holds(s.tempBuf, (Count(s.maxCorners) * 3 + s.image.rows) * 4 + 4)) return w.badParameter();
  return w.run(kernelCall);
}

Status plain(const Wrapper& w, FastKernel* kernel, In<uint8_t> src, uint32_t width, uint32_t height, uint32_t stride,
             uint32_t barrier, uint32_t border, InOut<uint32_t> xy, uint32_t maxCorners, uint32_t* numCorners) {
  return detect(w, {plane(src, width, height, stride), border, xy, maxCorners},
                [&] { kernel(src.data, width, height, stride, barrier, border, xy.data, maxCorners, numCorners); });
}

Status masked(const Wrapper& w, FastMaskKernel* kernel, In<uint8_t> src, uint32_t width, uint32_t height,
              uint32_t stride, uint32_t barrier, uint32_t border, InOut<uint32_t> xy, uint32_t maxCorners,
              uint32_t* numCorners, In<uint8_t> mask, uint32_t maskWidth, uint32_t maskHeight) {
  const Search search{plane(src, width, height, stride), border, xy, maxCorners, {}, bits(mask, maskWidth, maskHeight)};
  return detect(w, search, [&] {
    kernel(src.data, width, height, stride, barrier, border, xy.data, maxCorners, numCorners, mask.data, maskWidth,
           maskHeight);
  });
}

// The two parameters of suppression, for the methods that end with them.
void addSuppression(Search&) {}
void addSuppression(Search& search, uint32_t nmsEnabled, auto tempBuf) {
  search.nmsEnabled = nmsEnabled;
  search.tempBuf = scratch(tempBuf);
}
uint32_t forKernel(uint32_t nmsEnabled) { return nmsEnabled; }
uint32_t* forKernel(auto tempBuf) { return scratch(tempBuf).data; }

Status scored(const Wrapper& w, auto* kernel, In<uint8_t> src, uint32_t width, uint32_t height, uint32_t stride,
              uint32_t barrier, uint32_t border, InOut<uint32_t> xy, InOut<uint32_t> scores, uint32_t maxCorners,
              uint32_t* numCorners, auto... suppression) {
  Search search{plane(src, width, height, stride), border, xy, maxCorners, scores};
  addSuppression(search, suppression...);
  return detect(w, search, [&] {
    kernel(src.data, width, height, stride, barrier, border, xy.data, scores.data, maxCorners, numCorners,
           forKernel(suppression)...);
  });
}

Status maskedAndScored(const Wrapper& w, auto* kernel, In<uint8_t> src, uint32_t width, uint32_t height,
                       uint32_t stride, uint32_t barrier, uint32_t border, InOut<uint32_t> xy, InOut<uint32_t> scores,
                       uint32_t maxCorners, uint32_t* numCorners, In<uint8_t> mask, uint32_t maskWidth,
                       uint32_t maskHeight, auto... suppression) {
  Search search{plane(src, width, height, stride), border, xy, maxCorners, scores, bits(mask, maskWidth, maskHeight)};
  addSuppression(search, suppression...);
  return detect(w, search, [&] {
    kernel(src.data, width, height, stride, barrier, border, xy.data, scores.data, maxCorners, numCorners, mask.data,
           maskWidth, maskHeight, forKernel(suppression)...);
  });
}

}  // namespace

ORV_WRAP(orvCornerFast9u8Z, Method, plain, orvCornerFast9u8);
ORV_WRAP(orvCornerFast9InMasku8Z, Method, masked, orvCornerFast9InMasku8);
ORV_WRAP(orvCornerFast9Scoreu8Z, Method, scored, orvCornerFast9Scoreu8);
ORV_WRAP(orvCornerFast9Scoreu8_v2Z, Method, scored, orvCornerFast9Scoreu8_v2);
ORV_WRAP(orvCornerFast9InMaskScoreu8Z, Method, maskedAndScored, orvCornerFast9InMaskScoreu8);
ORV_WRAP(orvCornerFast9InMaskScoreu8_v2Z, Method, maskedAndScored, orvCornerFast9InMaskScoreu8_v2);

ORV_WRAP(orvCornerFast10u8Z, Method, plain, orvCornerFast10u8);
ORV_WRAP(orvCornerFast10InMasku8Z, Method, masked, orvCornerFast10InMasku8);
ORV_WRAP(orvCornerFast10Scoreu8Z, Method, scored, orvCornerFast10Scoreu8);
ORV_WRAP(orvCornerFast10InMaskScoreu8Z, Method, maskedAndScored, orvCornerFast10InMaskScoreu8);

}  // namespace orv
