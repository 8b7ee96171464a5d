// The small methods that serve the module itself.
#include <algorithm>

#include "frame/buffers.h"
#include "frame/wrapper.h"

namespace orv {
namespace {

Status copyBuffer(SessionHandle, In<uint8_t> from, Out<uint8_t> to) {
  return moveBytes(to.data, from.data, std::min(from.length, to.length)) ? StatusOk : StatusBadArgument;
}

Status reportLeaks(SessionHandle) {
  orvShowleak();
  return StatusOk;
}

Status getVersion(const Wrapper& w, decltype(orvGetVersion)* kernel, InOut<uint8_t> version) {
  constexpr int kLine = 8020;  // Fixed: readers of the log know the messages by it.
  if (!version.data && version.length > 0) return w.badArgument();
  return w.run([&] { kernel(reinterpret_cast<char*>(version.data), version.length); }, kLine);
}

}  // namespace

ORV_IMPLEMENT(orvInvalidateOutputBufferZ) = doNothing;
ORV_IMPLEMENT(orvInvalidateOutputBuffer2Z) = doNothing;
ORV_IMPLEMENT(orvInvalidateOutputBuffer3Z) = doNothing;
ORV_IMPLEMENT(orvInvalidateOutputBuffer4Z) = doNothing;
ORV_IMPLEMENT(orvInvalidateOutputBuffer5Z) = doNothing;
ORV_IMPLEMENT(orvInvalidateOutputBuffer6Z) = doNothing;
ORV_IMPLEMENT(cache_flush_invalidateZ) = copyBuffer;
ORV_IMPLEMENT(orvUpdateDSPMsgFlagZ) = doNothing;
ORV_IMPLEMENT(orvCheckMemoryLeaksZ) = reportLeaks;
ORV_WRAP(orvGetVersionZ, Method, getVersion, orvGetVersion);

}  // namespace orv
