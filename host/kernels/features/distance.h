// How far apart, and how alike, two vectors are.
#pragma once

#include "host/kernels/numeric.h"

namespace orv {

template <class A, class B>
double squaredDistanceBetween(const A* a, const B* b, size_t length) {
  double sum = 0;
  for (size_t i = 0; i < length; ++i) sum += square(double(a[i]) - b[i]);
  return sum;
}

template <class T>
double dotProductOf(const T* a, const T* b, size_t length) {
  double sum = 0;
  for (size_t i = 0; i < length; ++i) sum += double(a[i]) * b[i];
  return sum;
}

}  // namespace orv
