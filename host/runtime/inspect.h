// What a program can see and steer of the host runtime, beyond the entries that the module uses.
// With RUVUZIDOZ_LOG set in the environment, every message also goes to stderr.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "runtime/runtime.h"

namespace orv::host {

enum class LogEntry { Debug, DebugV2, DebugRuntime };

struct Message {
  LogEntry entry;
  int level;
  std::string file;
  int line;
  std::string text;
};

// Collects the messages of its own thread for as long as it lives.
class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

  std::vector<std::string> texts() const;

  std::vector<Message> messages;

 private:
  LogCapture* outer_;
};

// Calls `watcher` with each message of its own thread as it is logged, for as long as it lives.
class MessageWatch {
 public:
  explicit MessageWatch(std::function<void(const Message&)> watcher);
  MessageWatch(const MessageWatch&) = delete;
  MessageWatch& operator=(const MessageWatch&) = delete;
  ~MessageWatch();

  const std::function<void(const Message&)> watcher;

 private:
  MessageWatch* outer_;
};

// The blocks of `__wrap_malloc` that have not been freed, and all that it has been asked for.
long liveBlocks();
long allocationCount();

// Makes one allocation of this thread fail, after `successes` that do not. A negative number calls it off.
void failAllocationAfter(int successes);

// Returns the last few power requests, oldest first, and forgets them.
std::deque<PowerRequest> takePowerRequests();

// The results for the next power requests. Those after them are accepted.
void answerPowerRequests(std::deque<int32_t> results);

}  // namespace orv::host
