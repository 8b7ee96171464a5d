/*
 * Delivers messages to stderr and to the calling thread's innermost watch and capture. Formatted
 * entries come through logFormatted, while DRT_debug hands its finished text straight to log.
 * Watches and captures each form a stack through outer_, so they must be destroyed in reverse
 * order, on the thread that made them.
 */
#include "host/runtime/log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace orv::host {
namespace {

const bool gToStderr = std::getenv("RUVUZIDOZ_LOG") != nullptr;
thread_local LogCapture* gCapture = nullptr;
thread_local MessageWatch* gWatch = nullptr;

bool anyoneListens() { return gToStderr || gCapture || gWatch; }

void log(LogEntry entry, int level, const char* file, int line, const char* text) {
  if (gToStderr) std::fprintf(stderr, "[%d] %s:%d: %s\n", level, file, line, text);
  if (!gCapture && !gWatch) return;
  const Message message{entry, level, file, line, text};
  // The watcher runs first, so a message that it logs itself is captured before this one, and also
  // calls the watcher again.
  if (gWatch) gWatch->watcher(message);
  if (gCapture) gCapture->messages.push_back(message);
}

}  // namespace

void logFormatted(LogEntry entry, int level, const char* file, int line, const char* format, va_list arguments) {
  // Spares the formatting when nobody would see the text.
  if (!anyoneListens()) return;
  // Longer text is cut to 1023 characters.
  char text[1024];
  std::vsnprintf(text, sizeof text, format, arguments);
  log(entry, level, file, line, text);
}

MessageWatch::MessageWatch(std::function<void(const Message&)> watcher)
    : watcher(std::move(watcher)), outer_(std::exchange(gWatch, this)) {}

MessageWatch::~MessageWatch() { gWatch = outer_; }

LogCapture::LogCapture() : outer_(std::exchange(gCapture, this)) {}

LogCapture::~LogCapture() { gCapture = outer_; }

std::vector<std::string> LogCapture::texts() const {
  std::vector<std::string> all;
  for (const Message& message : messages) all.push_back(message.text);
  return all;
}

}  // namespace orv::host

void DRT_debug(const char* message, int level, const char* file, int line) {
  orv::host::log(orv::host::LogEntry::Debug, level, file, line, message);
}
