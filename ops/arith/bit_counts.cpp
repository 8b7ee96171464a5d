/*
 * Counts set bits and Hamming distances of byte vectors, one at a time or four per call. The
 * counts test for null and then ask for exact lengths, while the distances rely on `holds` and,
 * for some kernels, on an address rule too. Kernels of a fixed size are told no length, so the
 * table at the end supplies it for the checks. Single results are returned by the kernel and
 * stored inside the lambda, so a refusal here leaves `funcResult` unwritten.
 */
#include "kernels/arith/bit_counts.h"

#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

// What a Hamming kernel needs of each of its vectors.
struct VectorShape {
  uint32_t length;
  // The default of 1 divides every address, so a shape that names only a length puts no demand on
  // the address.
  uint32_t alignment = 1;

  // With an alignment of 4, address 0x1004 leaves 0 and passes, and 0x1006 leaves 2 and fails. A
  // null address also leaves 0, so refusing null is up to `holds`.
  bool fits(In<uint8_t> vector) const {
    return holds(vector, length) && reinterpret_cast<uintptr_t>(vector.data) % alignment == 0;
  }
};
constexpr VectorShape k32{32}, k64{64}, k32Aligned{32, 4}, k64Aligned{64, 4};

// `kernel` is `auto` so that `countFixed` can pass a lambda where the table passes a plain
// function.
template <class T>
Status countBits(const Wrapper& w, auto kernel, In<T> src, uint32_t len, uint32_t* funcResult) {
  if (anyNull(src)) return w.badArgument();
  if (!holdsExactly(src, len)) return w.badArgument();
  return w.run([&] { *funcResult = kernel(src.data, len); });
}

Status countFixed(const Wrapper& w, FixedBitCountKernel* kernel, uint32_t length, In<uint8_t> src,
                  uint32_t* funcResult) {
  // Drops the length that `countBits` passes to its kernel; the length still serves there to check
  // the source.
  const auto withoutLength = [kernel](const uint8_t* vector, uint32_t) { return kernel(vector); };
  return countBits(w, withoutLength, src, length, funcResult);
}

// The kernel gets bare addresses, so `length` must be the one that the kernel is built for.
Status countFour(const Wrapper& w, FourBitCountsKernel* kernel, uint32_t length, In<uint8_t> A, In<uint8_t> B,
                 In<uint8_t> C, In<uint8_t> D, InOut<uint32_t> count) {
  if (anyNull(A, B, C, D, count)) return w.badArgument();
  if (!holdsExactly(A, length)) return w.badArgument();
  if (!holdsExactly(B, length)) return w.badArgument();
  if (!holdsExactly(C, length)) return w.badArgument();
  if (!holdsExactly(D, length)) return w.badArgument();
  if (!holdsExactly(count, 4)) return w.badArgument();
  return w.run([&] { kernel(A.data, B.data, C.data, D.data, count.data); });
}

// Has no null test of its own: `holds` alone decides whether a vector may reach the kernel.
Status hamming(const Wrapper& w, HammingKernel* kernel, In<uint8_t> a, In<uint8_t> b, uint32_t len,
               uint32_t* funcResult) {
  if (!holds(a, len) || !holds(b, len)) return w.badArgument();
  return w.run([&] { *funcResult = kernel(a.data, b.data, len); });
}

Status hammingFixed(const Wrapper& w, FixedHammingKernel* kernel, VectorShape shape, In<uint8_t> a, In<uint8_t> b,
                    uint32_t* funcResult) {
  if (!shape.fits(a) || !shape.fits(b)) return w.badArgument();
  return w.run([&] { *funcResult = kernel(a.data, b.data); });
}

// The shape, alignment included, is asked of the five byte vectors; `distances` is tested only for
// room for 4 values.
Status hammingFour(const Wrapper& w, FourHammingKernel* kernel, VectorShape shape, In<uint8_t> A, In<uint8_t> B,
                   In<uint8_t> C, In<uint8_t> D, In<uint8_t> E, InOut<uint32_t> distances) {
  if (!shape.fits(A) || !shape.fits(B) || !shape.fits(C) || !shape.fits(D) || !shape.fits(E)) return w.badArgument();
  if (!holds(distances, 4)) return w.badArgument();
  return w.run([&] { kernel(A.data, B.data, C.data, D.data, E.data, distances.data); });
}

}  // namespace

ORV_WRAP(orvBitCountu8Z, Method, countBits, orvBitCountu8);
ORV_WRAP(orvBitCountu32Z, Method, countBits, orvBitCountu32);
// The last argument is bound to `length` and must agree with the size that the kernel works on.
ORV_WRAP(orvBitCount32x1u8Z, Method, countFixed, orvBitCount32x1u8, 32);
ORV_WRAP(orvBitCount64x1u8Z, Method, countFixed, orvBitCount64x1u8, 64);
ORV_WRAP(orvBitCount32x4u8Z, Method, countFour, orvBitCount32x4u8, 32);
ORV_WRAP(orvBitCount64x4u8Z, Method, countFour, orvBitCount64x4u8, 64);

ORV_WRAP(orvHammingDistanceu8Z, Method, hamming, orvHammingDistanceu8);
ORV_WRAP(orvHammingDistance32x1u8Z, Method, hammingFixed, orvHammingDistance32x1u8, k32);
ORV_WRAP(orvHammingDistance64x1u8Z, Method, hammingFixed, orvHammingDistance64x1u8, k64);
// Same length as the plain variant above, but vectors whose address is not a multiple of 4 are
// refused before the kernel runs.
ORV_WRAP(orvHammingDistance32x1u8a4Z, Method, hammingFixed, orvHammingDistance32x1u8a4, k32Aligned);
ORV_WRAP(orvHammingDistance64x1u8a4Z, Method, hammingFixed, orvHammingDistance64x1u8a4, k64Aligned);
ORV_WRAP(orvHammingDistance64x4u8Z, Method, hammingFour, orvHammingDistance64x4u8, k64);
ORV_WRAP(orvHammingDistance32x4u8a4Z, Method, hammingFour, orvHammingDistance32x4u8a4, k32Aligned);
ORV_WRAP(orvHammingDistance64x4u8a4Z, Method, hammingFour, orvHammingDistance64x4u8a4, k64Aligned);

}  // namespace orv
