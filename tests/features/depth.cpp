/*
 * Checks the depth calls against results worked out by hand. The call table holds argument lists
 * whose buffer sizes follow from the strides, and the tests run the same methods on images of a
 * few pixels. The fusion tests share one block and one pinhole and compare whole volumes, so a
 * write outside the block shows up.
 */
#include "generated/records.h"
#include "tests/features/geometry.h"

namespace orv::test {
namespace {

using Blocks = std::vector<DepthFusionBlockConfig>;
using Volumes = std::vector<int16_t>;

// With the pinhole below, the cells with x from 0 to 3 see pixel (0, 0), and the others pixel (1, 0).
constexpr DepthFusionBlockConfig kBlock = {0, 2, {-3.5f, 0, 7}, {1, 0, 0}, {0, 0.1f, 0}, {0, 0, 1}, 1};
const Floats kPinhole = {1, 1, 0.5f, 0};
// The two must stay inverses: column 3 becomes (3 - 1) / 2 = 1, and 2 · 1 + 1 = 3 leads back.
const Floats kCamera = {2, 0, 1, 0, 4, 0, 0, 0, 1}, kInverseCamera = {0.5f, 0, -0.5f, 0, 0.25f, 0, 0, 0, 1};
const Floats kHalfTurn = {-1, 0, 0, 0, -1, 0, 0, 0, 1};

Value depths(int length) { return room(length).of<float>({10, 12, 0, 9}); }

// Image strides are in bytes and 0 means packed rows: 16 bytes over rows of 3 floats take 4 + 3 =
// 7 values. A volume stride of 0 stands for 1458 values, so two volumes take 2916.
const CallTable kCalls({
    {"orvDepthFusion8x8x8xNs16Z",
     "*Z",
     StatusBadParameter,
     {room(2).of<DepthFusionBlockConfig>({kBlock}), room(2916), 2, 0, depths(6), 2, 2, 12, room(4).of(kPinhole), 9}},
    {"orvDepthFusion8x8x8xNs16Z",
     "*Z",
     StatusBadParameter,
     {room(1).of<DepthFusionBlockConfig>({kBlock}), room(2048), 1, 1024, depths(4), 2, 2, 0, room(4).of(kPinhole), 9}},
    {"orvUndistortDisparityConvertDepthf32Z",
     "*C",
     StatusBadArgument,
     {depths(7), 3, 2, 16, room(8).orNull(), 5, room(6), 0, 1, room(2), room(2).of<float>({1}), room(8), 20}},
    {"orvRegisterDepthImagef32Z",
     "*C",
     StatusBadArgument,
     {depths(6), 3, 2, 0, room(9).of(kInverseCamera), room(9).of(kCamera), room(9).of(kHalfTurn), room(3), room(7),
      16}},
    {"orvConvertDepthImageToPointCloudf32Z",
     "*C",
     StatusBadArgument,
     {depths(7), 3, 2, 16, room(9).of(kInverseCamera), room(18), 0}},
});

TEST(DepthFusion, AveragesTruncatedDistancesIntoItsOwnBlock) {
  Volumes volumes(2 * 1458, 5);
  const auto fuse = [&](uint32_t flags, float depth) {
    Blocks blocks = {kBlock};
    blocks[0].flags = flags;
    return runs("orvDepthFusion8x8x8xNs16Z", blocks, volumes, 1, 0, Floats{depth, 0}, 2, 1, 0, kPinhole, 2, nullptr);
  };
  // Distance and weight alternate with x running fastest, so i / 2 % 8 is x and i / 128 the layer
  // in z. Cells with x from 4 up see depth 0 and get no weight.
  const auto expected = [](const Volumes& distances, const Volumes& weights) {
    return imageOf<int16_t>(1458, 2, [&](int i, int block) {
      if (block == 0 || i >= 1024) return 5;
      return i / 2 % 8 >= 4 ? 0 : (i % 2 ? weights : distances)[i / 128];
    });
  };
  ASSERT_TRUE(fuse(1, 10));
  // Layers lie at depths 7 to 14 and the ramp is 2, so layer 2 gets (10 - 9) / 2 of 32767. Layer 6
  // is 3 behind the surface, past the ramp, and stays empty.
  EXPECT_EQ(volumes, expected({32767, 32767, 16384, 0, -16384, -32767, 0, 0}, {1, 1, 1, 1, 1, 1, 0, 0}));
  ASSERT_TRUE(fuse(0, 10));
  ASSERT_TRUE(fuse(0, 11));  // A third of the way to 32767, 32767, 32767, 16383.5, 0, -16383.5, and the first -32767.
  // The weight stops at 2, so the new distance counts for a third: 16384 + (32767 - 16384) / 3 =
  // 21845.
  EXPECT_EQ(volumes, expected({32767, 32767, 21845, 5461, -10923, -27306, -32767, 0}, {2, 2, 2, 2, 2, 2, 1, 0}));
}

TEST(DepthFusion, LeavesTheVolumesAloneForABadRampOrWeight) {
  for (const auto& [ramp, maxWeight] : {std::pair(0.f, 2), {NAN, 2}, {1.f, -1}}) {
    Blocks blocks = {kBlock};
    blocks[0].ramp = ramp;
    Volumes volumes(2 * 1458, 5);
    uint32_t result = 0;
    ASSERT_TRUE(
        runs("orvDepthFusion8x8x8xNs16Z", blocks, volumes, 1, 0, Floats{10}, 1, 1, 0, kPinhole, maxWeight, &result));
    EXPECT_EQ(result, 1);
    EXPECT_THAT(volumes, Each(5));
  }
}

TEST(DepthFusion, RefusesABlockOutsideTheVolumes) {
  // In turn: past the second volume, one value too far (1893 + 1024 = 2917), a product that is 0
  // in 32 bits, and a stride below the 1024 values of a block.
  const std::pair<uint32_t, uint32_t> kPlaces[] = {{2, 0}, {1, 1893}, {1 << 22, 1024}, {0, 1023}};  // Index, stride.
  for (const auto& [index, stride] : kPlaces) {
    Blocks blocks = {kBlock, kBlock};
    blocks[1].volumeIndex = index;
    Volumes volumes(2 * 1458);
    EXPECT_TRUE(refuses(StatusBadParameter, "orvDepthFusion8x8x8xNs16Z", blocks, volumes, 2, stride, Floats{10}, 1, 1,
                        0, kPinhole, 2, nullptr));
  }
}

TEST(Depth, CorrectsDisparitiesAndConvertsThem) {
  // The correction is src + distortion · 4 / 2^src, so 1 becomes 1 + 1 · 2 = 3.
  const Floats src = {1, 2, 3, 9}, pixelDistortion = {1, 2, 4, 0}, halvings = {std::log(4.f), std::log(2.f)};
  Floats dst(4, 7);
  ASSERT_TRUE(runs("orvUndistortDisparityConvertDepthf32Z", src, 2, 2, 0, nullptr, 0, pixelDistortion, 0, 0, halvings,
                   nullptr, dst, 0, nullptr));
  EXPECT_THAT(dst, IsNear({3, 4, 5, 9}));
  ASSERT_TRUE(runs("orvUndistortDisparityConvertDepthf32Z", src, 2, 2, 0, Bytes{1, 0, 9, 1}, 0, pixelDistortion, 0, 1,
                   halvings, Floats{3.5f, -0.5f}, dst, 0, nullptr));
  // Depth is 1 / (3.5 - 0.5 · disparity): 3 gives 0.5. The masked pixel and the negative depth
  // from 9 both become 0.
  EXPECT_THAT(dst, IsNear({0.5f, 0, 1, 0}));
}

TEST(Depth, BecomesAPointCloud) {
  Floats cloud(12, 7);
  ASSERT_TRUE(
      runs("orvConvertDepthImageToPointCloudf32Z", Floats{2, NAN, 8, 4}, 2, 2, 0, kInverseCamera, cloud, 0, nullptr));
  // Pixel (0, 1) at depth 8 gives 8 · (-0.5, 0.25, 1). NAN becomes the origin.
  EXPECT_THAT(cloud, ElementsAre(-1, 0, 2, 0, 0, 0, -4, 2, 8, 0, 1, 4));
}

// Pixel x at depth d goes to 1 + (8 - (x - 1)·d) / (d + 1): to 3, 2, 1, 1.2, nowhere, 1 and -3.
TEST(Depth, RegistrationKeepsTheNearestPoint) {
  const Floats src = {6, 7, 8, 3.5f, 0, 2, 12};
  Floats dst(7, 5);
  ASSERT_TRUE(runs("orvRegisterDepthImagef32Z", src, 7, 1, 0, kInverseCamera, kCamera, kHalfTurn, Floats{4, 0, 1}, dst,
                   0, nullptr));
  // Pixels 2, 3 and 5 meet at 1 with new depths 9, 4.5 and 3, of which 3 stays. Pixels that
  // nothing reaches are cleared to 0.
  EXPECT_THAT(dst, ElementsAre(0, 3, 8, 7, 0, 0, 0));
}

}  // namespace
}  // namespace orv::test
