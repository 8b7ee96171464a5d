#include "fuzz/faults.h"

#include "host/runtime/inspect.h"

namespace orv::test {
namespace {

void flipCountBit(client::Request& request, int bit) {
  request.scalars ^= 1u << (bit < 24 ? bit : 29 + bit % 3);
  const ScalarsWord word = ScalarsWord::unpack(request.scalars);
  request.args.resize(word.numInBuffers + word.numOutBuffers + word.numInHandles + word.numOutHandles);
  request.args.shrink_to_fit();
}

// Moves a buffer, with its other part if it is an in-out one, to the start or the end of another.
void overlap(client::Request& request, RemoteBuffer moved, RemoteBuffer host, bool atEnd) {
  if (moved.length > host.length || !moved.address || !host.address) return;
  for (RemoteArg& arg : request.args) {
    if (arg.buffer.address != moved.address) continue;
    arg.buffer.address = static_cast<char*>(host.address) + (atEnd ? host.length - moved.length : 0);
  }
}

}  // namespace

void inflict(Fault fault, const client::Method& method, client::Request& request) {
  if (fault.kind == Fault::FailAllocation) return host::failAllocationAfter(fault.first % 6);
  if (fault.kind == Fault::FlipScalarsBit) return flipCountBit(request, fault.first % 27);
  if (request.args.empty()) return;

  const size_t index = fault.first % request.args.size();
  RemoteBuffer& buffer = request.args[index].buffer;
  // Moving a primary block would change the method or its iteration counts, or lose the handle of a new object.
  const bool primary = index == 0 || (index == ScalarsWord::unpack(request.scalars).numInBuffers &&
                                      method.descriptor.primaryOutputSize > 0);
  if (fault.kind == Fault::Shorten) buffer.length -= std::min<uint32_t>(buffer.length, 1 + fault.second);
  if (fault.kind == Fault::Nullify) buffer.address = nullptr;
  if (fault.kind == Fault::Misalign && buffer.address && buffer.length > 0) {
    buffer = {static_cast<char*>(buffer.address) + 1, buffer.length - 1};
  }
  if (fault.kind == Fault::Overlap && !primary) {
    overlap(request, buffer, request.args[fault.second / 2 % request.args.size()].buffer, fault.second % 2);
  }
}

}  // namespace orv::test
