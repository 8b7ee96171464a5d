// The one stub: checks a call against an implementation's parameter list, unpacks it, runs it and packs its results.
#pragma once

#include <array>
#include <utility>

#include "frame/complex_slots.h"
#include "frame/dispatch.h"
#include "frame/slots.h"

namespace orv {

template <size_t N>
struct CallLayout {
  std::array<uint32_t, N> inOffsets{};
  std::array<uint32_t, N> outOffsets{};
  Footprint total;  // With the primary input and output among its buffers.

  constexpr CallLayout(bool extended, const std::array<Footprint, N>& parameters) {
    if (extended) total.inBytes = sizeof(ExtendedMethodId);
    for (size_t i = 0; i != N; ++i) {
      const Footprint& parameter = parameters[i];
      inOffsets[i] = append(total.inBytes, parameter.inBytes, parameter.alignment);
      outOffsets[i] = append(total.outBytes, parameter.outBytes, parameter.alignment);
      total.inBuffers += parameter.inBuffers;
      total.outBuffers += parameter.outBuffers;
      total.complex |= parameter.complex;
    }
    total.inBuffers += total.inBytes > 0;
    total.outBuffers += total.outBytes > 0;
  }

  static constexpr uint32_t append(uint32_t& blockSize, uint32_t fieldSize, uint32_t alignment) {
    if (fieldSize > 0) blockSize = alignUp(blockSize, alignment) + fieldSize;
    return blockSize - fieldSize;
  }
};

template <bool kExtended, class... Parameters>
class Stub {
 public:
  using Implementation = Status (*)(SessionHandle, Parameters...);

  static Status invoke(SessionHandle handle, uint32_t scalars, RemoteArg* args, const void* implementation) {
    return run(handle, scalars, args, *static_cast<const Implementation*>(implementation),
               std::index_sequence_for<Parameters...>(), Slot<Parameters>()...);
  }

 private:
  static constexpr CallLayout<sizeof...(Parameters)> kLayout{kExtended, {Slot<Parameters>::kFootprint...}};
  static constexpr Footprint kTotal = kLayout.total;

  // A call with a complex sequence may bring more buffers than it needs; any other brings exactly its own.
  static bool countsCover(uint32_t scalars, BufferCounts needed) {
    if (!kTotal.complex) return hasCounts(scalars, {0, kTotal.inBuffers, kTotal.outBuffers});
    const ScalarsWord word = ScalarsWord::unpack(scalars);
    return word.numInHandles == 0 && word.numOutHandles == 0 && word.numInBuffers >= needed.in &&
           word.numOutBuffers >= needed.out;
  }

  template <size_t... I>
  [[gnu::always_inline]] static Status run(SessionHandle handle, uint32_t scalars, const RemoteArg* args,
                                           Implementation implementation, std::index_sequence<I...>,
                                           Slot<Parameters>&&... slots) {
    BufferCounts needed{kTotal.inBuffers, kTotal.outBuffers};
    if (!countsCover(scalars, needed)) return StatusBadArgument;
    BufferCursor buffers(args, args + (kTotal.complex ? ScalarsWord::unpack(scalars).numInBuffers : needed.in));
    const RemoteBuffer primaryInput = kTotal.inBytes ? buffers.nextInput() : RemoteBuffer{};
    const RemoteBuffer primaryOutput = kTotal.outBytes ? buffers.nextOutput() : RemoteBuffer{};
    if (!hasRoom(primaryInput, kTotal.inBytes) || !hasRoom(primaryOutput, kTotal.outBytes)) return StatusBadArgument;

    (slots.read(primaryInput.address, kLayout.inOffsets[I]), ...);
    (slots.countNested(needed), ...);
    if (!countsCover(scalars, needed)) return StatusBadArgument;

    Status status = StatusOk;
    if (!(((status = slots.bind(buffers)) == StatusOk) && ...)) return status;
    if (!(slots.copyIn() && ...)) return StatusBadArgument;

    status = implementation(handle, slots.argument()...);
    if (status == StatusOk) (slots.write(primaryOutput.address, kLayout.outOffsets[I]), ...);
    return status;
  }
};

template <bool kExtended, class... Parameters>
constexpr MethodEntry entryFor(Status (*const* implementation)(SessionHandle, Parameters...)) {
  return {&Stub<kExtended, Parameters...>::invoke, implementation};
}

}  // namespace orv
