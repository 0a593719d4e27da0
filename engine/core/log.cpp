/*
 * Sends lines to the installed sink or, without one, to stderr. The sink and the log_once keys are
 * function-local statics, created on first use, so logging also works during static
 * initialisation.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <set>
#include <string>

namespace engine {
namespace {
LogSink& sink() {
  static LogSink s;
  return s;
}
std::set<std::string, std::less<>>& once_keys() {
  static std::set<std::string, std::less<>> keys;
  return keys;
}
}  // namespace

void log(std::string_view line) {
  if (sink()) {
    sink()(line);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void log_once(std::string_view key, std::string_view line) {
  auto& keys = once_keys();
  if (keys.find(key) != keys.end()) return;
  // Stored before logging, so a sink that calls log_once with the same key does not recurse.
  keys.emplace(key);
  log(line);
}

LogSink set_log_sink(LogSink s) {
  LogSink previous = std::move(sink());
  sink() = std::move(s);
  return previous;
}

void reset_log_once() { once_keys().clear(); }

}  // namespace engine
