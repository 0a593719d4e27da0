#pragma once
// Plain-text log lines. The sink is replaceable so tests can capture what was said.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

// Writes one line (to stderr unless a sink is installed).
void log(std::string_view line);

// Writes the line only the first time this key is seen in the process; for faults that
// would otherwise repeat every frame ("missing part", "unknown sound").
void log_once(std::string_view key, std::string_view line);

// Installs a sink and returns the previous one. An empty sink restores stderr.
LogSink set_log_sink(LogSink sink);

// Forgets the keys of log_once (tests).
void reset_log_once();

}  // namespace engine
