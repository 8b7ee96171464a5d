// A call in its wire form, marshalled from the method's descriptor.
#pragma once

#include <deque>
#include <span>

#include "host/client/argument.h"
#include "host/client/module.h"

namespace orv::client {

class Request {
 public:
  // Throws an Error that names the method and the parameter if an argument does not fit.
  Request(const Method& method, std::span<const Argument> arguments);
  Request(Request&&) = default;

  // Copies the results of a successful call to the addresses that the arguments gave.
  void deliverResults() const;

  uint32_t scalars = 0;
  std::vector<RemoteArg> args;

 private:
  using Block = std::vector<uint8_t>;
  struct Result {
    const Block* block;
    size_t offset;
    void* destination;
    size_t size;
  };
  class Builder;

  std::deque<Block> blocks_;  // The primary blocks and the element records.
  std::vector<Result> results_;
};

}  // namespace orv::client
