// Makes calls from their data. Every buffer is an allocation of its own, no larger than its length says.
#pragma once

#include <functional>
#include <optional>

#include "host/client/session.h"
#include "tests/support/call.h"

namespace orv::test {

// The one session of a test program or of the fuzzer.
const client::Session& session();

// How many objects the kernel library holds, by its leak report.
int liveObjects();

// Repeats each kernel call `loops` times under measurement, for as long as it lives.
struct Profiling {
  explicit Profiling(int loops);
  ~Profiling();
};

struct Outcome {
  Status status;
  std::optional<uint32_t> funcResult;
};

class Player {
 public:
  Player() = default;
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Releases the objects that its calls made.
  ~Player();

  // `tamper` may change the call in its wire form.
  Outcome play(const Call& call, const std::function<void(client::Request&)>& tamper = {});

 private:
  struct Object {
    uint32_t handle;
    std::string_view releaser;
  };
  std::vector<Object> objects_;
};

}  // namespace orv::test
