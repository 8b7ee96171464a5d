// track [FIRST SECOND]: finds corners in one frame, follows them into the next, and draws their tracks in tracks.png.
#include <algorithm>
#include <cstdio>

#include "examples/picture.h"
#include "generated/records.h"
#include "host/client/session.h"

namespace {

using orv::client::Session;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t kLevels = 3, kWindow = 15, kBarrier = 12, kLeastSide = 2 * kWindow + 1, kMostTracks = 1000;

// An element of a pyramid argument.
struct Level {
  Bytes ptr;
  uint32_t width, height, stride;

  auto members() { return std::tie(ptr, width, height, stride); }
};

void call(const Session& session, const std::string& method, auto&&... arguments) {
  const orv::Status status = session.call(method, arguments...);
  if (status != orv::StatusOk) throw std::runtime_error(method + " failed with status " + std::to_string(status));
}

// Makes a call under the module's own profiling, and prints the time that its kernel took.
void step(const Session& session, const std::string& method, auto&&... arguments) {
  uint64_t microseconds = 0;
  call(session, "probeZnTime", 0, 1, nullptr);  // Reset the sum; measure one run of each kernel.
  call(session, method, arguments...);
  call(session, "probeZnTime", 1, 0, &microseconds);  // Read the sum; stop measuring.
  std::printf("  %-44s %7.2f ms\n", method.c_str(), microseconds / 1000.0);
}

// The smoothed brightness of a frame, and above it the same at half and a quarter of the size.
std::vector<Level> pyramidOf(const Session& session, const Picture& frame) {
  const uint32_t width = frame.width, height = frame.height;
  Bytes luma(width * height), chroma(luma.size()), smooth(luma.size());
  step(session, "orvColorRGB888ToYCbCr420PseudoPlanaru8Z", frame.rgb, width, height, 0, luma, chroma, 0, 0);
  step(session, "orvFilterGaussian3x3u8Z", luma, width, height, 0, smooth, 0, 1);

  std::vector<Level> levels;
  for (uint32_t i = 1; i < kLevels; ++i) levels.push_back({Bytes((width >> i) * (height >> i))});
  step(session, "orvPyramidCreateu8_v2Z", smooth, width, height, 0, kLevels, levels, nullptr);
  levels.insert(levels.begin(), {smooth, width, height, 0});
  return levels;
}

// The x and y of corners, thinned evenly if there are more than can be drawn.
std::vector<float> cornersOf(const Session& session, const Level& image) {
  const uint32_t room = image.ptr.size() / 4;
  std::vector<uint32_t> xy(2 * room), scores(room), scratch(4 * (image.height + 3 * room) + 4);
  uint32_t count = 0;
  step(session, "orvCornerFast9Scoreu8_v2Z", image.ptr, image.width, image.height, 0, kBarrier, kWindow, xy, scores,
       room, &count, 1, scratch);
  std::vector<float> points;
  for (uint32_t i = 0; i < count; i += count / kMostTracks + 1) points.insert(points.end(), &xy[2 * i], &xy[2 * i] + 2);
  return points;
}

void track(const Picture& first, Picture second) {
  if (first.width != second.width || first.height != second.height)
    throw std::runtime_error("the frames differ in size");
  if (std::min(first.width, first.height) < kLeastSide) {
    throw std::runtime_error("the frames must be at least " + std::to_string(kLeastSide) + " pixels each way");
  }

  const Session session;
  constexpr uint32_t kPreset = 3, kFastest = 2;
  call(session, "initZn_with_attributes", std::vector<orv::PowerAttribute>{{kPreset, kFastest}});
  char version[64] = "";
  call(session, "orvGetVersionZ", version);
  std::printf("%s, frames of %u x %u\n", version, first.width, first.height);

  const std::vector<Level> before = pyramidOf(session, first), after = pyramidOf(session, second);
  const std::vector<float> from = cornersOf(session, before[0]);
  std::vector<float> to(from.size());
  std::vector<int32_t> found(from.size() / 2);
  step(session, "orvTrackLKOpticalFlowu8_v2Z", before[0].ptr, after[0].ptr, first.width, first.height, 0, before, after,
       from, to, found, found.size(), kWindow, kWindow, 10, kLevels);

  for (size_t i = 0; i < found.size(); ++i) {
    if (!found[i]) continue;
    second.drawLine(from[2 * i], from[2 * i + 1], to[2 * i], to[2 * i + 1], {255, 255, 255});
    second.drawDot(to[2 * i], to[2 * i + 1], {60, 255, 60});
  }
  Bytes forDisplay(2 * second.width * second.height);
  step(session, "orvColorRGB888ToBGR565u8Z", second.rgb, second.width, second.height, 0, forDisplay, 0);
  call(session, "deinitZn");

  second.write("tracks.png");
  std::printf("Tracked %td of %zu corners: see tracks.png\n", std::count(found.begin(), found.end(), 1), found.size());
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc == 1) {
    track(Picture::scene(0), Picture::scene(1));
  } else if (argc == 3) {
    const Picture first = Picture::read(argv[1]);
    track(first, Picture::read(argv[2]));
  } else {
    throw std::runtime_error("give two frames, as PNG or JPEG files, or none");
  }
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "track: %s\n", error.what());
  return 1;
}
