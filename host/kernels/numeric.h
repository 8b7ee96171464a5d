// Conversions that are defined for every value.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace orv {

// The value of type To that is nearest to `value`. Halves round away from 0, and as an integer NaN is 0.
template <class To, class From>
constexpr To saturate(From value) {
  using Limits = std::numeric_limits<To>;
  if constexpr (std::floating_point<To>) {
    return static_cast<To>(value);
  } else if constexpr (std::floating_point<From>) {
    // Adding a half to a float could itself round up.
    const double rounded = static_cast<double>(value) + (value < 0 ? -0.5 : 0.5);
    if (rounded >= static_cast<double>(Limits::max())) return Limits::max();
    if (rounded <= static_cast<double>(Limits::min())) return Limits::min();
    return value == value ? static_cast<To>(rounded) : 0;
  } else {
    // Clamping in the source type, by constants, is the form that vectorises.
    using Source = std::numeric_limits<From>;
    constexpr From kLow = std::in_range<From>(Limits::min()) ? From(Limits::min()) : Source::min();
    constexpr From kHigh = std::in_range<From>(Limits::max()) ? From(Limits::max()) : Source::max();
    return static_cast<To>(value < kLow ? kLow : value > kHigh ? kHigh : value);
  }
}

// value / 2^shift, halves rounded up. The caller leaves room for the half in T.
template <std::integral T>
constexpr auto roundingShift(T value, int shift) {
  return (value + (T{1} << shift >> 1)) >> shift;
}

constexpr auto square(auto value) { return value * value; }

}  // namespace orv
