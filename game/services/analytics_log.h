#pragma once
// The analytics service of this game: a local log of named events, one line each
// ("<UTC ticks> <name>"), kept beside the saved progress ("analytics.log"). Nothing leaves the
// device, and nothing at all is recorded once the player declined personalised use.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace analytics_log {

enum class Status { AVAILABLE, UNAVAILABLE };

// The start-up check: the log can be written (a store kept in memory only counts as available;
// its events stay in memory).
Status check_dependencies();
// Appends one event, stamped with utc_ticks (100 ns ticks since 0001-01-01 UTC, from the
// device's clock), unless consent was declined; false when nothing was recorded.
bool record(std::string_view event_name, uint64_t utc_ticks);
// What was recorded in this run (tests, the run summary).
const std::vector<std::string>& recorded();
void reset();

// Overrides the outcome of the start-up check (tests).
void force_status(Status status);

}  // namespace analytics_log
