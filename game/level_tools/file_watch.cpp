/*
 * Keeps one stamp per file, at the same index in both lists, and compares it with a fresh one on
 * each look.
 */
#include "game/level_tools/file_watch.h"

namespace fs = std::filesystem;

FileWatch::Stamp FileWatch::stamp_of(const std::string& file) {
  Stamp s;
  std::error_code ec;
  s.time = fs::last_write_time(file, ec);
  // A missing file gets the empty stamp, so vanishing and coming back each count as one change.
  if (ec) return {};
  s.size = fs::file_size(file, ec);
  s.exists = !ec;
  return s;
}

void FileWatch::set_files(std::vector<std::string> files) {
  files_ = std::move(files);
  stamps_.clear();
  for (const std::string& f : files_) stamps_.push_back(stamp_of(f));
}

std::vector<std::string> FileWatch::changed() {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < files_.size(); ++i) {
    Stamp now = stamp_of(files_[i]);
    if (now == stamps_[i]) continue;
    // Remembered at once, so a change is reported a single time.
    stamps_[i] = now;
    out.push_back(files_[i]);
  }
  return out;
}
