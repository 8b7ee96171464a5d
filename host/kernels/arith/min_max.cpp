/*
 * Finds the least and greatest pixel of a one-channel image and where they occur. One pass settles
 * both values, and then a pass for each value lists its locations in row order and counts them
 * all. The kernels that report a single location run the same code with lists of one entry.
 */
#include "kernels/arith/min_max.h"

#include <limits>
#include <tuple>

#include "host/kernels/image.h"

namespace orv {
namespace {

template <class T>
std::pair<T, T> rangeOf(Image<const T> image) {
  using Limits = std::numeric_limits<T>;
  // Infinities let a float image of nothing but infinities give the right answer: starting from
  // the largest finite value, an all +inf image would report that value as its least.
  T least = Limits::has_infinity ? Limits::infinity() : Limits::max();
  T greatest = Limits::has_infinity ? -Limits::infinity() : Limits::min();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // With the pixel second, NaN never wins.
      least = std::min(least, image.at(x, y));
      greatest = std::max(greatest, image.at(x, y));
    }
  }
  // The starting values stay crossed unless some pixel replaced them, so an image of nothing but
  // NaN is refused here.
  require(least <= greatest, KernelNoSolution);
  return {least, greatest};
}

// Lists the first `capacity` locations of `value`, and returns how many there are.
template <class T>
uint32_t locate(Image<const T> image, T value, uint32_t* columns, uint32_t* rows, uint32_t capacity) {
  uint32_t count = 0;
  for (int y = 0; y < image.height(); ++y) {
    const T* row = image.row(y);
    int x = 0;
    // Stops once the list is full, leaving x where the plain count takes over, so no match is
    // counted twice. With capacity 1, searching 5 3 3 for 3 stores column 1 and leaves at x = 2;
    // std::count then adds the last one, giving 2.
    for (; x < image.width() && count < capacity; ++x) {
      if (row[x] != value) continue;
      columns[count] = x;
      rows[count++] = y;
    }
    count += std::count(row + x, row + image.width(), value);
  }
  return count;
}

template <class T>
void listExtremes(const T* src, uint32_t width, uint32_t height, uint32_t stride, T* minVal, T* maxVal,
                  uint32_t* minLocX, uint32_t* minLocY, uint32_t* maxLocX, uint32_t* maxLocY, uint32_t* minCount,
                  uint32_t* maxCount, uint32_t nMinLocSize, uint32_t nMaxLocSize) {
  *minCount = *maxCount = 0;
  const Image image(src, width, height, stride);
  // If rangeOf refuses, the counts are already 0, and no value or location has been written.
  std::tie(*minVal, *maxVal) = rangeOf(image);
  *minCount = locate(image, *minVal, minLocX, minLocY, nMinLocSize);
  *maxCount = locate(image, *maxVal, maxLocX, maxLocY, nMaxLocSize);
}

template <class T>
void findExtremes(const T* src, uint32_t width, uint32_t height, uint32_t stride, T* minVal, T* maxVal,
                  uint32_t* minLocX, uint32_t* minLocY, uint32_t* maxLocX, uint32_t* maxLocY) {
  // The counts are dropped here; a capacity of 1 keeps the topmost location, and the leftmost
  // within that row.
  uint32_t minCount, maxCount;
  listExtremes(src, width, height, stride, minVal, maxVal, minLocX, minLocY, maxLocX, maxLocY, &minCount, &maxCount, 1,
               1);
}

}  // namespace

ORV_KERNEL(orvMinMaxLocu8, findExtremes);
ORV_KERNEL(orvMinMaxLocu16, findExtremes);
ORV_KERNEL(orvMinMaxLocs16, findExtremes);
ORV_KERNEL(orvMinMaxLocu32, findExtremes);
ORV_KERNEL(orvMinMaxLocs32, findExtremes);
ORV_KERNEL(orvMinMaxLocf32, findExtremes);

ORV_KERNEL(orvMinMaxLocu8_v2, listExtremes);
ORV_KERNEL(orvMinMaxLocu16_v2, listExtremes);
ORV_KERNEL(orvMinMaxLocs16_v2, listExtremes);
ORV_KERNEL(orvMinMaxLocu32_v2, listExtremes);
ORV_KERNEL(orvMinMaxLocs32_v2, listExtremes);
ORV_KERNEL(orvMinMaxLocf32_v2, listExtremes);

}  // namespace orv
