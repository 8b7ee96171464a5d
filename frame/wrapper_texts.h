// The texts in which a wrapper speaks of itself, put together at compile time.
#pragma once

#include <array>
#include <string_view>

namespace orv {

// The name in a wrapper's messages. The forms differ for no reason, but readers of the log search for them.
enum class LogName {
  Method,               // orvScaleu8Z
  MethodWithC,          // orvScaleu8C
  PrefixedMethod,       // ruvuzidoz_orvScaleu8Z
  PrefixedMethodWithC,  // ruvuzidoz_orvScaleu8C
  Kernel,               // orvScaleu8_v2
  KernelWithZ,          // orvScaleu8_v2Z
};

// Four NUL-terminated texts, one after another in `chars`, which begins with the report name.
struct WrapperTexts {
  std::array<char, 512> chars{};
  size_t size = 0;
  size_t entry, exit, timing;  // Where the formats of the three messages begin.

  constexpr WrapperTexts(LogName form, std::string_view method, std::string_view kernel) {
    const bool prefixed = form == LogName::PrefixedMethod || form == LogName::PrefixedMethodWithC;
    const bool withC = form == LogName::MethodWithC || form == LogName::PrefixedMethodWithC;
    const bool ofKernel = form == LogName::Kernel || form == LogName::KernelWithZ;
    const std::string_view prefix = prefixed ? "ruvuzidoz_" : "";
    const std::string_view stem = ofKernel ? kernel : method.substr(0, method.size() - 1);
    const std::string_view suffix = withC ? "C" : form == LogName::Kernel ? "" : "Z";

    add({"ruvuzidoz_", method});
    entry = add({"Entering ", prefix, stem, suffix});
    exit = add({"Leaving ", prefix, stem, suffix});
    timing = add({prefix, stem, suffix, " time: %d, gOrvTime: %d, cycles: %d, loops: %d"});
  }

  // The part of `chars` that is in use, which alone goes into the module.
  template <size_t kSize>
  constexpr std::array<char, kSize> trimmed() const {
    std::array<char, kSize> used{};
    for (size_t i = 0; i < kSize; ++i) used[i] = chars[i];
    return used;
  }

 private:
  constexpr size_t add(std::initializer_list<std::string_view> pieces) {
    const size_t start = size;
    for (const std::string_view piece : pieces) {
      for (const char c : piece) chars[size++] = c;
    }
    ++size;
    return start;
  }
};

}  // namespace orv
