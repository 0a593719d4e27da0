#pragma once
// Runs the built game executable and captures what it printed, for end-to-end tests.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace test {

struct GameRun {
  int exit_code = -1;
  std::string out;  // stdout and stderr together
  // The last line that looks like the run summary.
  std::string summary() const {
    auto pos = out.rfind("{\"scene\"");
    if (pos == std::string::npos) return "";
    auto end = out.find('\n', pos);
    return out.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
  }
};

// The whole file, empty when it cannot be read.
inline std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

inline GameRun run_game(const std::string& args) {
  GameRun r;
  std::string command = std::string(TREADFIRE_EXE) + " " + args + " 2>&1";
  FILE* p = popen(command.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), p)) > 0) r.out.append(buffer.data(), n);
  int status = pclose(p);
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace test
