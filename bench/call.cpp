// What the frame adds to a call. This program's own empty kernel takes the place of the library's.
#include <benchmark/benchmark.h>

#include "bench/targets.h"
#include "host/client/session.h"
#include "kernels/color/repack.h"

namespace orv {

// With noipa the compiler can't inline this or drop calls to it on seeing an empty body, so a call
// stays a real call.
[[gnu::noipa]] void orvColorRGB888ToBGR565u8(const uint8_t*, uint32_t, uint32_t, uint32_t, uint8_t*, uint32_t) {}

namespace {

std::vector<uint8_t> gSrc(3 * 8 * 8), gDst(2 * 8 * 8);

[[gnu::noipa]] Status checkAndCall(const uint8_t* src, uint32_t srcLength, uint32_t width, uint32_t height,
                                   uint32_t srcStride, uint8_t* dst, uint32_t dstLength, uint32_t dstStride) {
  if (!src || !dst) return StatusBadArgument;
  // A stride of 0 means packed rows. The uint64_t operand widens the product, which could wrap in
  // 32 bits for a large image. Here 3 * 8 * 8 = 192, exactly the size of gSrc.
  if ((srcStride ? srcStride : uint64_t{3} * width) * height > srcLength) return StatusBadArgument;
  if ((dstStride ? dstStride : uint64_t{2} * width) * height > dstLength) return StatusBadArgument;
  orvColorRGB888ToBGR565u8(src, width, height, srcStride, dst, dstStride);
  return StatusOk;
}

void direct(benchmark::State& state) {
  for (auto _ : state) checkAndCall(gSrc.data(), gSrc.size(), 8, 8, 0, gDst.data(), gDst.size(), 0);
}
BENCHMARK(direct);

void throughTheEntry(benchmark::State& state) {
  const client::Session session;
  client::Request request = session.prepare("orvColorRGB888ToBGR565u8Z", gSrc, 8, 8, 0, gDst, 0);
  // One send outside the loop shows that the request is accepted. Otherwise the loop, which
  // ignores the status, could time a refusal.
  if (session.send(request) != StatusOk) state.SkipWithError("refused");
  InvokeEntry* const entry = session.module().entry();
  // The request is built once, above, so its preparation stays out of the measured time.
  for (auto _ : state) entry(0, request.scalars, request.args.data());
}
BENCHMARK(throughTheEntry);

}  // namespace
}  // namespace orv

int main(int argc, char** argv) {
  return orv::bench::runAgainst(
      {{"Method 100 with an empty kernel, in direct calls", {"throughTheEntry"}, "direct", 6}}, argc, argv);
}
