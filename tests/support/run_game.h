#pragma once
// Runs the built game executable and captures what it printed, for end-to-end tests.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <stdlib.h>
#include <sys/wait.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

// A test with a fresh save folder of its own, removed afterwards.
struct RunFolderTest : ::testing::Test {
  std::filesystem::path dir;
  void SetUp() override {
    char tmpl[] = "/tmp/treadfire-run-XXXXXX";
    dir = mkdtemp(tmpl);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string save_dir() const { return "--save-dir " + dir.string(); }

  // Plays `scene` headless for `seconds` with the given input lines, after sending the briefing
  // away (its slide takes half a second of unscaled time), and returns the summary line.
  nlohmann::json run_scripted(const std::string& scene, const std::string& input, double seconds,
                              const std::string& extra = "") {
    std::ofstream(dir / "input.txt") << "0 Submit 1\n0.1 Submit 0\n" << input;
    auto r = run_game("--headless --scene " + scene + " --seconds " + std::to_string(seconds) + " --input " +
                      (dir / "input.txt").string() + " " + save_dir() + extra);
    EXPECT_EQ(r.exit_code, 0) << r.out;
    return nlohmann::json::parse(r.summary());
  }
};

}  // namespace test
