/*
 * Turns the arguments after the program name into an Options value and supplies the help text.
 * parse_command_line walks the list once from left to right; an option with a value fetches it
 * through one shared helper, numbers then go through parse_int or parse_real, and the first
 * problem ends the walk with a message in ParseResult::error. Options are merely recorded here:
 * opening files and looking up scene names is left to run(). usage_text ends with
 * input_names_text, so the help lists the names held in InputNames.
 */
#include "app/command_line.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "game/core/input_names.h"

namespace app {

namespace {

// Succeeds when the whole text is one decimal number in min..max, both ends included; out is left
// alone on failure. With 320..8192, "640" passes, "640px" stops at the 'p' and "319" is too small.
bool parse_int(const std::string& s, int64_t min, int64_t max, int64_t& out) {
  // strtoll reads nothing from an empty text and leaves end on its terminating zero, so without
  // this test "" would pass as 0.
  if (s.empty()) return false;
  // strtoll sets errno on overflow but does not clear it on success, so an old value would make a
  // good number fail.
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < min || v > max) return false;
  out = v;
  return true;
}

// Same contract as parse_int, for numbers such as "2.5" and with zero as the lower limit.
bool parse_real(const std::string& s, double& out) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // strtod reads "inf" and "nan" without an error, and a NaN would also slip past v < 0, hence the
  // isfinite test.
  if (errno != 0 || *end != '\0' || !std::isfinite(v) || v < 0) return false;
  out = v;
  return true;
}

}  // namespace

std::string input_names_text() {
  std::string out = "Input names (--input, --record):\n  axes:   ";
  // The axes heading already ends in blanks, so its first name gets no separator; the buttons
  // heading ends at its colon, so there the first name brings its own blank.
  for (std::size_t i = 0; i < InputNames::kAxes.size(); ++i) out += (i ? ", " : "") + std::string(InputNames::kAxes[i]);
  out += "\n  buttons:";
  for (std::size_t i = 0; i < InputNames::kButtons.size(); ++i) out += (i ? ", " : " ") + std::string(InputNames::kButtons[i]);
  out += "\n  Submit presses the focused or default button, Cancel goes back (and pauses in a level),\n"
         "  NavigateX and NavigateY move the focus between buttons.\n";
  return out;
}

std::string usage_text() {
  // A raw string: line breaks and indentation are printed exactly as typed. An option added to
  // parse_command_line has to be described here by hand.
  return R"(Usage: treadfire [options]

  --scene NAME        start in scene NAME instead of the launch scene (e.g. level_1)
  --headless          no window and no audio device; fixed 1/60 s frames as fast as possible
  --frames N          stop after N frames
  --seconds S         stop after S seconds of game time
  --seed N            seed the random source
  --save-dir DIR      keep the saved progress in DIR instead of the user's data folder
  --input FILE        play virtual input from FILE: lines "TIME NAME VALUE" (seconds since
                      the run began, in unscaled time, so a script acts while a briefing or a
                      pause stops the game; an axis or button name; its value: a button is
                      held while its value is 1)
  --record FILE       write the virtual input of this run to FILE in that same format
  --autoplay          the built-in player drives player 1 (and player 2 in a two-player
                      game) through the same virtual input a person uses
  --set KEY=VALUE     write a key of the saved progress before the run (an int when VALUE
                      is a whole number, else a string); may be repeated
  --screenshot FILE   write the last frame as PNG when the run ends
  --lang en|ru        interface language instead of the device's
  --size WxH          window size (default 1280x720)
  --fullscreen        start in fullscreen
  --players 1|2       a one- or two-player game (split screen; player 2's tank from
                      "TANK_SELECTED_2")
  --until-result      end a headless run as soon as the result is won or lost (or when
                      --frames/--seconds run out); the exit code is 0 either way
  --until-scene NAME  end a headless run once scene NAME has run its first frame (a chain
                      of levels: --until-scene level_2 after level 1's result and shop)
  --check-levels [FILE...]
                      check level maps and the templates they reach (with none given:
                      every shipped map, scene and template) and exit: 0 when all are
                      good, 1 otherwise
  --export-tiled-project DIR
                      write DIR/treadfire.tiled-project (the game's templates as Tiled
                      classes, their settings as typed members) and exit
  --level-report NAME print one JSON object about level NAME (level_3, or a .tmj file):
                      enemies by kind, buildings, pickups, coins, mission, estimated money
  --watch             reload the running level when its map or a template it places
                      changes on disk
  --help              this text

A headless run prints one line of JSON at exit: scene, frames, time, result ("won" once a
mission was accomplished, "lost" once the game-over panel showed, else "playing"; the first
won or lost is kept), continues (continues used), players (name, x, y, health, armor,
min_health: the lowest health it had), score, money, kills (the level's counters), enemies,
buildings, events (broadcasts per event name) and spawned (pool spawns per template path).

)" + input_names_text();
}

// After an error, options holds whatever was read before it, so callers must look at error first,
// as run(argc, argv) does. A repeated option overwrites its earlier value, except --set and
// --check-levels, which add to their lists.
ParseResult parse_command_line(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  // Fetches the value of the option at i and moves i onto it, so the loop's own ++i continues
  // behind it: for {"--frames", "60"} i goes 0, 1, 2.
  auto need = [&](std::size_t& i, const std::string& flag, std::string& value) {
    // An argument starting with "--" counts as the next option, so "--scene --headless" is an
    // error and not a scene called "--headless". A single dash passes: "--frames -5" gets as far
    // as parse_int, whose lower limit rejects it.
    if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
      r.error = flag + " needs a value";
      return false;
    }
    value = args[++i];
    return true;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--scene") {
      if (!need(i, a, v)) return r;
      o.scene = v;
    } else if (a == "--frames") {
      int64_t n;
      if (!need(i, a, v)) return r;
      // Negative numbers must stay out, because -1 in Options::frames means that no limit was
      // given.
      if (!parse_int(v, 0, INT64_MAX, n)) { r.error = "--frames needs a whole number >= 0, not '" + v + "'"; return r; }
      o.frames = n;
    } else if (a == "--seconds") {
      if (!need(i, a, v)) return r;
      if (!parse_real(v, o.seconds)) { r.error = "--seconds needs a number of seconds >= 0, not '" + v + "'"; return r; }
    } else if (a == "--seed") {
      int64_t n;
      if (!need(i, a, v)) return r;
      if (!parse_int(v, 0, INT64_MAX, n)) { r.error = "--seed needs a whole number >= 0, not '" + v + "'"; return r; }
      // The optional now holds a value, so --seed 0 is a real seed and differs from giving no
      // seed, where run() picks one.
      o.seed = uint64_t(n);
    } else if (a == "--save-dir") {
      if (!need(i, a, v)) return r;
      // An empty folder name would silently fall back to the player's real progress.
      if (v.empty()) { r.error = "--save-dir needs a folder, not an empty name"; return r; }
      o.save_dir = v;
    } else if (a == "--input") {
      if (!need(i, a, v)) return r;
      o.input_file = v;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--record") {
      if (!need(i, a, v)) return r;
      o.record_file = v;
    } else if (a == "--screenshot") {
      if (!need(i, a, v)) return r;
      o.screenshot = v;
    } else if (a == "--lang") {
      if (!need(i, a, v)) return r;
      if (v != "en" && v != "ru") { r.error = "--lang takes en or ru, not '" + v + "'"; return r; }
      o.lang = v;
    } else if (a == "--size") {
      if (!need(i, a, v)) return r;
      auto x = v.find('x');
      int64_t w, h;
      // Splits at the first 'x': "1280x720" gives "1280" and "720", while "1280x720x2" leaves
      // "720x2", which parse_int refuses.
      if (x == std::string::npos || !parse_int(v.substr(0, x), 320, 8192, w) || !parse_int(v.substr(x + 1), 240, 8192, h)) {
        r.error = "--size takes WIDTHxHEIGHT (at least 320x240), not '" + v + "'";
        return r;
      }
      // The limit of 8192 above makes the narrowing to int lossless.
      o.width = int(w);
      o.height = int(h);
    } else if (a == "--set") {
      if (!need(i, a, v)) return r;
      auto eq = v.find('=');
      // The first '=' splits, so "A=B=C" sets A to "B=C" and "A=" sets an empty value; an empty
      // key is refused.
      if (eq == std::string::npos || eq == 0) { r.error = "--set takes KEY=VALUE, not '" + v + "'"; return r; }
      o.sets.emplace_back(v.substr(0, eq), v.substr(eq + 1));
    } else if (a == "--players") {
      if (!need(i, a, v)) return r;
      if (v != "1" && v != "2") { r.error = "--players takes 1 or 2, not '" + v + "'"; return r; }
      o.players = v == "2" ? 2 : 1;
    } else if (a == "--until-result") {
      o.until_result = true;
    } else if (a == "--until-scene") {
      if (!need(i, a, v)) return r;
      // need() lets an empty argument through, and PlaySession reads an empty until_scene as the
      // option not being given, so it has to be stopped here.
      if (v.empty()) { r.error = "--until-scene needs a scene name, not an empty one"; return r; }
      o.until_scene = v;
    } else if (a == "--export-tiled-project") {
      if (!need(i, a, v)) return r;
      if (v.empty()) { r.error = "--export-tiled-project needs a folder, not an empty name"; return r; }
      o.export_tiled_project = v;
    } else if (a == "--level-report") {
      if (!need(i, a, v)) return r;
      if (v.empty()) { r.error = "--level-report needs a level name, not an empty one"; return r; }
      o.level_report = v;
    } else if (a == "--watch") {
      o.watch = true;
    } else if (a == "--check-levels") {
      // Takes the arguments that follow, up to the next one starting with "--"; finding none is no
      // error.
      o.check_levels = true;
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.level_files.push_back(args[++i]);
    } else {
      r.error = "unknown option '" + a + "' (see --help)";
      return r;
    }
  }
  return r;
}

}  // namespace app
