#pragma once
// The game's command line, shared by people, tests and benchmarks.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Options {
  std::string scene;             // start here instead of the launch scene
  bool headless = false;
  int64_t frames = -1;           // stop after this many frames
  double seconds = -1;           // stop after this much game time
  std::optional<uint64_t> seed;
  std::string save_dir;
  std::string input_file;        // virtual input played back
  std::string record_file;       // virtual input recorded
  bool autoplay = false;         // the built-in player drives the tanks
  std::vector<std::pair<std::string, std::string>> sets;  // store writes before the run
  std::string screenshot;
  std::string lang;              // "en" or "ru"
  bool check_levels = false;
  std::vector<std::string> level_files;
  std::string export_tiled_project;  // folder the Tiled project is written to
  std::string level_report;          // level whose overview is printed
  bool watch = false;                // reload the level when its files change
  bool fullscreen = false;
  int width = 1280;
  int height = 720;
  int players = 0;               // 1 or 2 starts a one- or two-player game; 0 keeps the default
  bool until_result = false;     // a headless run ends once the level is won or lost
  std::string until_scene;       // a headless run ends once this scene is running
  bool help = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was good
};

ParseResult parse_command_line(const std::vector<std::string>& args);
std::string usage_text();
// Every virtual axis and button an input file may name.
std::string input_names_text();

}  // namespace app
