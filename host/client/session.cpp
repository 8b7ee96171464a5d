/*
 * Opens a session, sends prepared requests through it and closes it, each by one call to the
 * module's entry point. The handle that the constructor stores leads the later calls.
 */
#include "host/client/session.h"

namespace orv::client {

Session::Session(const std::string& uri) : module_(uri) {
  // The extra byte is the terminating null, so the URI arrives as a C string.
  uint32_t bytes = uri.size() + 1;
  RemoteArg args[3] = {{{&bytes, sizeof bytes}}, {{const_cast<char*>(uri.c_str()), bytes}}, {.handle = 0}};
  const ScalarsWord open{.method = module_.method("open").number, .numInBuffers = 2, .numOutHandles = 1};
  const Status status = module_.entry()(0, open.packed(), args);
  if (status != StatusOk) throw Error("open failed with status " + std::to_string(status));
  handle_ = args[2].handle;
}

Session::~Session() {
  RemoteArg slot{.handle = handle_};
  module_.entry()(handle_, ScalarsWord{.method = module_.method("close").number, .numInHandles = 1}.packed(), &slot);
}

Status Session::send(Request& request) const {
  const Status status = module_.entry()(handle_, request.scalars, request.args.data());
  if (status == StatusOk) request.deliverResults();
  return status;
}

}  // namespace orv::client
