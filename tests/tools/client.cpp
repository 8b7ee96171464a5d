#include "tests/support/testing.h"

namespace orv::test {
namespace {

std::string errorOf(auto&&... arguments) try {
  session().call(arguments...);
  return "no error";
} catch (const client::Error& error) {
  return error.what();
}

TEST(Client, NamesTheMethodAndTheParameterThatDoesNotFit) {
  constexpr char kMethod[] = "orvFilterMedian3x3u8_v3Z";
  const std::string at = std::string(kMethod) + ", parameter ";
  Bytes image(4);
  uint16_t narrow;
  EXPECT_EQ(errorOf("orvNothingZ"), "no method is named orvNothingZ");
  EXPECT_EQ(errorOf(kMethod, image), "orvFilterMedian3x3u8_v3Z: takes 9 arguments, not 1");
  EXPECT_EQ(errorOf(kMethod, 2, 2, 2, 0, image, 0, 0, 0, nullptr), at + "src: expected a sequence");
  EXPECT_EQ(errorOf(kMethod, Words(4), 2, 2, 0, image, 0, 0, 0, nullptr),
            at + "src: the elements are not of the declared size");
  EXPECT_EQ(errorOf(kMethod, image, 2, 2, 0, std::as_const(image), 0, 0, 0, nullptr),
            at + "dst: an output cannot be const");
  EXPECT_EQ(errorOf(kMethod, image, 2, 2, 0, image, 0, 0, 256, nullptr),
            at + "borderValue: the number is out of range");
  EXPECT_EQ(errorOf(kMethod, image, 2, 2, 0, image, 0, 0, 0, &narrow),
            at + "funcResult: expected the address of a variable of the declared size");
}

TEST(Client, SaysWhyAModuleDoesNotLoad) {
  EXPECT_THROW(client::Session("libruvuzidoz_skel.so"), client::Error);
  EXPECT_THROW(client::Session("file:///libnothing.so?nothing_skel_handle_invoke"), client::Error);
  EXPECT_THROW(client::Session("file:///libruvuzidoz_skel.so?nothing_skel_handle_invoke"), client::Error);
}

}  // namespace
}  // namespace orv::test
