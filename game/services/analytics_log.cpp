/*
 * Keeps events in a process-wide list and, when the global store is backed by a file, also appends
 * them to a text file in the store's folder. An empty path from log_path() stands for a
 * memory-only store, and both the status check and record() accept it as a normal case. A forced
 * status changes only the check; record() does not look at it.
 */
#include "game/services/analytics_log.h"

#include <fstream>
#include <optional>

#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "game/core/save_catalogue.h"

namespace analytics_log {

namespace {

std::vector<std::string> g_recorded;
std::optional<Status> g_forced;

std::filesystem::path log_path() {
  const auto& store = engine::global_store();
  if (!store.is_file_backed()) return {};
  return store.file_path().parent_path() / "analytics.log";
}

}  // namespace

Status check_dependencies() {
  if (g_forced) return *g_forced;
  std::filesystem::path path = log_path();
  if (path.empty()) return Status::AVAILABLE;
  std::error_code ec;
  auto folder = path.parent_path();
  return std::filesystem::is_directory(folder, ec) ? Status::AVAILABLE : Status::UNAVAILABLE;
}

bool record(std::string_view event_name, uint64_t utc_ticks) {
  if (SaveCatalogue::gdpr_sdk_declined() > 0) return false;
  g_recorded.emplace_back(event_name);
  std::filesystem::path path = log_path();
  if (path.empty()) return true;
  std::ofstream out(path, std::ios::app);
  // The event is already in g_recorded by now, so a file that cannot be opened still counts as
  // recorded.
  if (!out) {
    engine::log_once("analytics-log-write", "analytics: cannot write " + path.string());
    return true;
  }
  out << utc_ticks << ' ' << event_name << '\n';
  return true;
}

const std::vector<std::string>& recorded() { return g_recorded; }

void reset() {
  g_recorded.clear();
  g_forced.reset();
}

void force_status(Status status) { g_forced = status; }

}  // namespace analytics_log
