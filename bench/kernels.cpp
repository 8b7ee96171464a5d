// The host kernels, called through the module.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/targets.h"
#include "host/client/session.h"
#include "tests/support/images.h"

namespace orv::bench {
namespace {

using namespace test;

constexpr uint32_t kWidth = 1280, kHeight = 720, kArea = kWidth * kHeight;

const client::Session gSession;
std::vector<Target> gTargets;

// Times one call, whose arguments it keeps. Returns `name`.
std::string timed(const std::string& name, const std::string& method, auto... arguments) {
  // The captures are copies, because the benchmark runs long after timed has returned. With
  // mutable they aren't const, so a call may have outputs among them.
  benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) mutable {
    client::Request request = gSession.prepare(method, arguments...);
    // This send checks the status once, before the clock starts. After SkipWithError the loop
    // below runs no iterations, so a refused call leaves no time behind.
    if (gSession.send(request) != StatusOk) state.SkipWithError("refused");
    for (auto _ : state) gSession.send(request);
  });
  return name;
}

void copyPlane(benchmark::State& state) {
  Bytes from = noise(kArea), to(kArea);
  for (auto _ : state) {
    // Nothing reads the copy, so without these two calls the compiler could remove it. Its time is
    // the unit for targets stated in copies of a plane, each 921,600 bytes.
    benchmark::DoNotOptimize(std::memcpy(to.data(), from.data(), kArea));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(copyPlane);

// A smooth scene with a bright square every 32 pixels, whose corners FAST finds.
Bytes scene(uint32_t width, uint32_t height, int dx = 0, int dy = 0) {
  const Bytes smooth = texture(width, height, dx, dy);
  return imageOf(width, height, [&](int x, int y) {
    // Halving leaves at most 127, so a square reaches at most 227 and still fits a byte. Adding 32
    // before the remainder keeps the operand from going negative for shifts up to 32. With dx = 3,
    // x = 3 gives 32 % 32 = 0 and starts a square, while x = 2 gives 31 and lies outside.
    return smooth[y * width + x] / 2 + ((x + 32 - dx) % 32 < 12 && (y + 32 - dy) % 32 < 12 ? 100 : 0);
  });
}

std::vector<Level> pyramidOf(const Bytes& image, uint32_t width, uint32_t height) {
  // Both levels get the room that the larger one needs: for 1280x720 that is 640 * 360 = 230,400
  // bytes, and the smaller fills only 57,600 of them.
  std::vector<Level> levels(2, {Bytes(image.size() / 4)});
  gSession.call("orvPyramidCreateu8Z", image, width, height, 3, levels, nullptr);
  // The count of 3 in the call includes the image itself, which is no output. It joins the list
  // only afterwards, as level 0.
  levels.insert(levels.begin(), {image, width, height});
  return levels;
}

// The steps from a camera frame to its corners, whose work goes with the pixels.
std::vector<std::string> frameSteps(uint32_t w, uint32_t h) {
  const std::string size = std::string(" ") + std::to_string(w) + "x" + std::to_string(h);
  const Bytes gray = scene(w, h), rgb = noise(3 * w * h);
  return {
      timed("72" + size, "orvColorYCbCr420PseudoPlanarToRGB888u8Z", gray, noise(w * h / 2), w, h, 0, 0, rgb, 0),
      timed("100" + size, "orvColorRGB888ToBGR565u8Z", rgb, w, h, 0, Bytes(2 * w * h), 0),
      timed("278" + size, "orvFilterGaussian5x5u8Z", gray, w, h, 0, gray, 0, 1),
      timed("362" + size, "orvCornerFast9u8Z", gray, w, h, 0, 20, 3, Words(w * h / 2), w * h / 4, nullptr),
      timed("pyramid" + size, "orvPyramidCreateu8Z", gray, w, h, 3, std::vector<Level>(2, {Bytes(w * h / 4)}), nullptr),
  };
}

void addMainRoad() {
  // Both lists come from frameSteps in the same order, so index i names the same step at both
  // sizes.
  std::vector<std::string> steps = frameSteps(kWidth, kHeight);
  const std::vector<std::string> quarter = frameSteps(kWidth / 2, kHeight / 2);
  for (size_t i = 0; i < steps.size(); ++i) {
    // 640x360 has a quarter of the pixels, so a cost that is linear in pixels gives a ratio of 4.
    // The limit of 5 leaves a little for overhead and cache effects.
    gTargets.push_back({steps[i] + ", against a quarter of the pixels", {steps[i]}, quarter[i], 5});
  }

  const Bytes first = scene(kWidth, kHeight), second = scene(kWidth, kHeight, 3, 2);
  // A grid of 25 by 20 points, 32 pixels apart, stored as x, y pairs. Point 27 has x = 32 * (1 +
  // 2) = 96 and y = 32 * (1 + 1) = 64. The last is at (800, 640), well inside the frame.
  const Floats points = imageOf<float>(2, 500, [](int axis, int i) { return 32 * (1 + (axis ? i / 25 : i % 25)); });
  // Flow joins the steps after the loop above, since it has no run at a quarter of the size to be
  // compared with. The second scene is the first moved by (3, 2).
  steps.push_back(timed("flow", "orvTrackLKOpticalFlowu8Z", first, second, kWidth, kHeight,
                        pyramidOf(first, kWidth, kHeight), pyramidOf(second, kWidth, kHeight), points, points,
                        Words(500), 500, 9, 9, 10, 3));
  gTargets.push_back(
      {"Methods 72, 100, 278 and 362, a pyramid and flow, in copies of a plane", steps, "copyPlane", 1000});
}

void addColor() {
  // The sizes suit the largest format: two bytes a pixel for interleaved chroma at full
  // resolution, and four for RGBA8888. The smaller formats use part of the same buffers.
  const Bytes plane = noise(2 * kArea), rgb = noise(4 * kArea);
  const auto add = [](const std::string& from, const std::string& to, auto... arguments) {
    // The one string serves as benchmark name and as the middle of the method name:
    // YCbCr444PlanarToRGB565 calls orvColorYCbCr444PlanarToRGB565u8Z.
    const std::string name = from + "To" + to;
    timed(name, "orvColor" + name + "u8Z", arguments...);
    // The unit is a benchmark that frameSteps registers, so this string must match the name built
    // there, size included.
    gTargets.push_back({name + ", against method 72", {name}, "72 1280x720", 3});
  };
  for (const std::string packed : {"RGB565", "RGB888", "RGBA8888"}) {
    for (const std::string ycbcr : {"YCbCr444", "YCbCr422", "YCbCr420"}) {
      add(ycbcr + "Planar", packed, plane, plane, plane, kWidth, kHeight, 0, 0, 0, rgb, 0);
      add(ycbcr + "PseudoPlanar", packed, plane, plane, kWidth, kHeight, 0, 0, rgb, 0);
      add(packed, ycbcr + "Planar", rgb, kWidth, kHeight, 0, plane, plane, plane, 0, 0, 0);
      add(packed, ycbcr + "PseudoPlanar", rgb, kWidth, kHeight, 0, plane, plane, 0, 0);
    }
  }
}

void addArithmetic() {
  const Bytes plane = noise(kArea);
  timed("add", "orvAddu8Z", plane, kWidth, kHeight, 0, plane, 0, 1, plane, 0, nullptr);
  gTargets.push_back({"Saturating add, in copies of a plane", {"add"}, "copyPlane", 5});

  // With 16 times the points, n·log n grows 16·18/14 = 21 times, and n·√n would grow 64 times.
  for (const uint32_t side : {128, 512}) {
    // Each point of the spectrum takes two floats, its real and imaginary parts, which is why the
    // inverse below is given rows of 2 * side.
    const Floats spectrum = noise<float>(2 * side * side);
    timed("FFT " + std::to_string(side), "orvFFTu8Z", plane, side, side, 0, spectrum, 0, nullptr);
    timed("IFFT " + std::to_string(side), "orvIFFTf32Z", spectrum, 2 * side, side, 0, plane, 0, nullptr);
  }
  for (const std::string name : {"FFT", "IFFT"}) {
    // The limit of 32 lies between the growth of 21 and that of 64, so it tells the two apart.
    gTargets.push_back({name + " of 512x512, against 128x128", {name + " 512"}, name + " 128", 32});
  }
}

// How the cost of a filter grows from a 5×5 window to one of 31×31, which has 6.2 times the side and 38 times the area.
void addWindows() {
  const Bytes plane = noise(kArea);
  const Floats reals = noise<float>(kArea);
  const auto shorts = noise<int16_t>(kArea);
  for (const uint32_t n : {5, 31}) {
    // These names must match the ones put together from kLimits below, such as "Box 31" and "Box
    // 5". A name without a recorded time drops its target from the printed table.
    const auto named = [n](const std::string& filter) { return filter + " " + std::to_string(n); };
    const std::vector<int16_t> taps(n, 1);
    timed(named("Box"), "orvBoxFilterNxNf32Z", reals, kWidth, kHeight, 0, n, reals, 0, 0);
    timed(named("Normalisation"), "orvNormalizeLocalBoxu8Z", plane, kWidth, kHeight, 0, n, n, 1, plane, 0, nullptr);
    timed(named("Dilation"), "orvFilterDilateNxNu8Z", plane, kWidth, kHeight, 0, n, plane, 0, nullptr);
    timed(named("Separable"), "orvFilterCorrSepNxNs16Z", taps, n, shorts, kWidth, kHeight, 0, shorts, shorts, 0);
  }
  // A limit of 1.5 demands a cost that hardly depends on the window, and 6.2 is 31 / 5, growth
  // with the side. Work on the whole window would give 961 / 25, about 38, and miss them all.
  const std::pair<std::string, double> kLimits[] = {
      {"Box", 1.5}, {"Normalisation", 1.5}, {"Dilation", 6.2}, {"Separable", 8}};
  for (const auto& [name, most] : kLimits)
    gTargets.push_back({name + " 31x31, against 5x5", {name + " 31"}, name + " 5", most});
}

}  // namespace
}  // namespace orv::bench

int main(int argc, char** argv) {
  using namespace orv::bench;
  addMainRoad();
  addColor();
  addArithmetic();
  addWindows();
  return runAgainst(gTargets, argc, argv);
}
