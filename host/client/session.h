// A client's way into the module:
//
//   Session session;
//   Status status = session.call("orvFilterMedian3x3u8Z", src, width, height, 0, dst, 0);
//
// argument.h tells what to pass for each kind of parameter. Any number of threads may call through one session.
#pragma once

#include "host/client/request.h"

namespace orv::client {

class Session {
 public:
  // Loads the module and opens a session on it, or throws an Error.
  explicit Session(const std::string& uri = kModuleUri);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();

  // Returns the method's status. Throws an Error if the arguments do not fit its parameters.
  template <class... Arguments>
  Status call(std::string_view method, Arguments&&... arguments) const {
    Request request = prepare(method, arguments...);
    return send(request);
  }

  // The two halves of `call`. A request refers to its arguments, and can be sent again and again.
  template <class... Arguments>
  Request prepare(std::string_view method, Arguments&&... arguments) const {
    return {module_.method(method), std::vector<Argument>{Argument::of(arguments)...}};
  }
  Status send(Request& request) const;

  const Module& module() const { return module_; }

 private:
  Module module_;
  SessionHandle handle_;
};

}  // namespace orv::client
