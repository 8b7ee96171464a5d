/*
 * Checks the interface descriptor that the loaded module exposes, as tables of methods, parameter
 * types and names. The helpers index those tables by method number, and the expectations compare
 * whole structures field by field, with pointers skipped where only the target matters. Further
 * checks follow such pointers down to nested elements and structures. Names are kept in a separate
 * pool that methods reach through an index.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

using testing::_;
using testing::FieldsAre;

const InterfaceDescriptor& slim() { return session().module().descriptor(); }
const MethodDescriptor& method(int number) { return *slim().methods[number]; }

std::string names(int number, int count) {
  std::string list;
  for (int i = 0; i < count; ++i) {
    // methodNameStart gives a method's first entry in nameIndex, and each entry is an offset to a
    // terminated string in namePool. No count is stored here, so asking for too many names runs on
    // into the following entries.
    list += std::string(i ? " " : "") + (slim().namePool + slim().nameIndex[slim().methodNameStart[number] + i]);
  }
  return list;
}

TEST(Descriptor, ComesWithItsCompanions) {
  const client::Module& module = session().module();
  // The URI symbol is the text itself, whereas the version symbol is the address of a number and
  // has to be dereferenced.
  EXPECT_STREQ(static_cast<char*>(module.symbol("ruvuzidoz_skel_handle_invoke_uri")), client::kModuleUri);
  EXPECT_EQ(*static_cast<uint32_t*>(module.symbol("ruvuzidoz_skel_handle_invoke_ridl_version")), 10047);
  EXPECT_THAT(slim(), FieldsAre(514, _, 0, nullptr, _, _, _));
}

TEST(Descriptor, SumsUpEachMethod) {
  // Scalars, the two primary sizes, slots, parameters, and the two alignments.
  EXPECT_THAT(method(0), FieldsAre(0x00020001, 4, 0, 2, 2, _, 4, 1, 0));
  EXPECT_THAT(method(1), FieldsAre(0x00000010, 0, 0, 1, 1, _, 1, 0, 0));
  EXPECT_THAT(method(2), FieldsAre(0x00020000, 4, 0, 2, 1, _, 4, 0, 0));
  EXPECT_THAT(method(3), FieldsAre(0, 0, 0, 0, 0, nullptr, 0, 0, 0));
  EXPECT_THAT(method(4), FieldsAre(0x00000100, 0, 8, 1, 1, _, 1, 8, 0));
  EXPECT_THAT(method(195), FieldsAre(0x000C0400, 84, 4, 32, 18, _, 4, 4, 0));
  EXPECT_THAT(method(310), FieldsAre(0x00FFFFFF, 16, 4, 10, 5, _, 4, 4, 0));
  EXPECT_THAT(method(372), FieldsAre(0x00030300, 20, 8, 10, 6, _, 4, 4, 0));
  EXPECT_THAT(method(416), FieldsAre(0x00020100, 17, 72, 7, 6, _, 4, 4, 0));
  // These compare addresses, not contents: methods of the same shape share one descriptor. A
  // descriptor therefore cannot identify its method, and names have to be looked up by number.
  EXPECT_EQ(&method(3), &method(512));
  EXPECT_EQ(&method(362), &method(387));
}

TEST(Descriptor, DescribesEachKindOfType) {
  const auto Is = [](uint32_t size, uint32_t second, int code, int alignment, int mode) {
    return FieldsAre(size, _, second, TypeCode(code), alignment, ParameterMode(mode), 0);
  };
  EXPECT_THAT(*method(0).parameters[0], Is(8, 0, 4, 4, 0));
  EXPECT_THAT(*method(0).parameters[1], Is(4, 0, 0, 4, 3));
  EXPECT_EQ(method(0).parameters[1]->first.word, 0xDEADC0DE);
  EXPECT_THAT(*method(5).parameters[0], Is(4, 0, 3, 4, 0));
  EXPECT_THAT(*method(5).parameters[2], Is(8, 1, 2, 8, 3));

  const TypeDescriptor& moments = *method(416).parameters[4];
  // The 72 bytes of this structure are also the second primary size of method 416.
  EXPECT_THAT(moments, Is(72, 0, 6, 4, 3));
  EXPECT_THAT(*moments.first.structure, FieldsAre(18, _, 72, 0, 72, 4, 1, 4, 0));

  const TypeDescriptor &corrs = *method(372).parameters[0], &inliers = *method(372).parameters[3];
  EXPECT_THAT(inliers, Is(8, 0, 9, 4, 4));
  EXPECT_THAT(*inliers.first.element, Is(2, 1, 2, 2, 0));
  // 0x19 and 0x16 are 9 and 6 with bit 0x10 set. The code decides which member of `first` to read:
  // 9 leads to element, 0x19 to complexSequence.
  EXPECT_THAT(corrs, Is(8, 0, 0x19, 4, 0));
  EXPECT_THAT(*corrs.first.complexSequence, FieldsAre(testing::Pointee(Is(40, 0, 0x16, 4, 0)), 0, 28, 12, 16));

  const TypeDescriptor& vector = *method(258).parameters[2]->first.complexSequence->element;
  EXPECT_THAT(*vector.first.structure, FieldsAre(1, _, 4, 4, 0, 4, 4, 1, 0));
  EXPECT_THAT(*method(503).parameters[0]->first.element->first.structure->members[2], Is(12, 3, 8, 4, 0));
}

TEST(Descriptor, ListsNamesLongestListFirst) {
  EXPECT_EQ(names(2, 4), "initZn_with_attributes attrib ID value");
  EXPECT_THAT(names(220, 24), testing::EndsWith("indexBuffer lineSegments_in start end normal nPoints pointsStartIndex "
                                                "sumMag x y x y"));
  // Method 512 shares its descriptor with method 3 and so has no parameters; the second name
  // already lies past its own list.
  EXPECT_EQ(names(512, 2), "orvCheckMemoryLeaksZ deinitZn");
  EXPECT_EQ(slim().methodNameStart[220], 0);

  const std::string_view numcorners = session().module().method("orvCornerFast9u8Z").parameters.back().name;
  // One name may be the tail of another in the pool. Stepping back three characters is valid only
  // because "max" stands directly before this one.
  EXPECT_STREQ(numcorners.data() - 3, "maxnumcorners");
}

}  // namespace
}  // namespace orv::test
