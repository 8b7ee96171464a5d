#include <gtest/gtest.h>

#include "ridl/parser.h"

namespace {

std::string mistakeIn(const std::string& text) try {
  ridl::Parser parser;
  parser.read({"a.ridl", text});
  parser.finish();
  return "none";
} catch (const std::runtime_error& error) {
  return error.what();
}

TEST(Ridl, SaysWhereAndWhatIsWrong) {
  const std::pair<const char*, const char*> kCases[] = {
      {"struct V<T> { T[] data; } // 0 x\n0 a<u8> 1 b<f32> (V<T>[] v) counts 1 0;", "none"},
      {"0 a\n\n (u24 x);", "a.ridl:3: unknown type 'u24'"},
      {"0 a<u8> 1 b\n (T x);", "a.ridl:2: unknown type 'T'"},
      {"0 a (u8 x\n u8 y);", "a.ridl:2: expected ')', found 'u8'"},
      {"0 a (u8 x)", "a.ridl:1: expected ';', found the end of the file"},
      {"0 a ();\n0 b ();", "a.ridl:2: the number 0 is taken by a"},
      {"0 a (u8 x, u16 x);", "a.ridl:1: 'x' is declared twice"},
      {"0 a (); 2 b ();", "no method has the number 1"},
      {"struct S { u8 x; }", "a.ridl:1: a member must be made of 32-bit words, or be a plain sequence"},
      {"struct S { u8[] x; }\n0 a (S[] s);",
       "a.ridl:2: 'counts' goes with exactly those methods whose complex sequences are all inputs"},
  };
  for (const auto& [text, expected] : kCases) EXPECT_EQ(mistakeIn(text), expected);
}

}  // namespace
