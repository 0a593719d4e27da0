#pragma once
// Notices files changing on disk by polling their modification time and size, so an editor's
// save (or a file removed and written anew) shows on the next look.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class FileWatch {
 public:
  // Starts watching these files as they are now.
  void set_files(std::vector<std::string> files);
  const std::vector<std::string>& files() const { return files_; }
  // The files that changed since the last look (or since set_files).
  std::vector<std::string> changed();

 private:
  struct Stamp {
    bool exists = false;
    std::filesystem::file_time_type time;
    std::uintmax_t size = 0;
    bool operator==(const Stamp&) const = default;
  };
  static Stamp stamp_of(const std::string& file);
  std::vector<std::string> files_;
  std::vector<Stamp> stamps_;
};
