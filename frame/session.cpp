// Opening and closing a session: the two methods that use handle slots, and so have stubs of their own.
#include "frame/buffers.h"
#include "frame/dispatch.h"
#include "frame/heap.h"
#include "frame/live_handles.h"
#include "frame/method.h"

namespace orv {
namespace {

// A session has no state. Its handle is the address of a one-byte token, which makes it unique.
Status openSession(const char* /*uri*/, SessionHandle* h) {
  HeapArray<char> token;
  if (!token.allocate(1)) return StatusFailed;
  *h = reinterpret_cast<uintptr_t>(token.data());
  if (!recordHandle(HandleKind::Session, *h, token.data())) return StatusFailed;
  token.release();
  return StatusOk;
}

Status closeSession(SessionHandle h) {
  return h == 0 || RetiredHandle(HandleKind::Session, h) ? StatusOk : StatusBadArgument;
}

}  // namespace

ORV_IMPLEMENT(open) = openSession;
ORV_IMPLEMENT(close) = closeSession;

Status openStub(SessionHandle, uint32_t scalars, RemoteArg* args, const void*) {
  if (!hasCounts(scalars, {.numInBuffers = 2, .numOutHandles = 1})) return StatusBadArgument;
  const RemoteBuffer primaryInput = args[0].buffer, uri = args[1].buffer;
  if (!hasRoom(primaryInput, sizeof(uint32_t))) return StatusBadArgument;
  const auto bytes = fetch<uint32_t>(primaryInput.address, 0);
  if (bytes == 0 || !hasRoom(uri, bytes) || fetch<char>(uri.address, bytes - 1) != '\0') return StatusBadArgument;

  SessionHandle h = 0;
  const Status status = ruvuzidoz_open(static_cast<const char*>(uri.address), &h);
  if (status == StatusOk) store(&args[2], 0, h);
  return status;
}

Status closeStub(SessionHandle, uint32_t scalars, RemoteArg* args, const void*) {
  if (!hasCounts(scalars, {.numInHandles = 1})) return StatusBadArgument;
  return ruvuzidoz_close(fetch<SessionHandle>(&args[0], 0));
}

}  // namespace orv
