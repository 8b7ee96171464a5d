// The arithmetic of size rules.
#pragma once

#include <compare>
#include <cstdint>

namespace orv {

// A number of bytes or elements that cannot wrap: a result beyond 64 bits stays larger than any buffer, and a
// difference below 0 is 0. One Count in an expression is enough, if it comes first: Count(width) * height * 3.
class Count {
 public:
  constexpr Count(uint64_t value) : value_(value) {}

  friend constexpr Count operator+(Count a, Count b) {
    uint64_t sum = 0;
    return __builtin_add_overflow(a.value_, b.value_, &sum) ? kTooLarge : sum;
  }
  friend constexpr Count operator*(Count a, Count b) {
    uint64_t product = 0;
    return __builtin_mul_overflow(a.value_, b.value_, &product) ? kTooLarge : product;
  }
  friend constexpr Count operator-(Count a, Count b) {
    return a.value_ == kTooLarge ? kTooLarge : a.value_ > b.value_ ? a.value_ - b.value_ : 0;
  }
  // Rounds down.
  friend constexpr Count operator/(Count a, uint32_t divisor) {
    return a.value_ == kTooLarge ? kTooLarge : a.value_ / divisor;
  }
  friend constexpr auto operator<=>(Count, Count) = default;

 private:
  static constexpr uint64_t kTooLarge = UINT64_MAX;
  uint64_t value_;
};

constexpr Count divideUp(Count count, uint32_t divisor) { return (count + (divisor - 1)) / divisor; }

}  // namespace orv
