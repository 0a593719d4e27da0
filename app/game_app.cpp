#include "app/game_app.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "app/input_script.h"
#include "game/autoplay/autoplay.h"
#include "app/page_status.h"
#include "app/run_summary.h"
#include "engine/assets/scene_file.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/platform.h"
#include "engine/store/key_value_store.h"
#include "game/core/constants.h"
#include "game/core/run_report.h"
#include "game/level/level_checker.h"
#include "game/level_tools/tiled_project_export.h"
#include "game/level_tools/level_report.h"
#include "game/level_tools/level_reloader.h"
#include "game/level/level_scene.h"
#include "game/core/interface_language.h"
#include "game/register_game.h"
#include "game/sound/sound_manager.h"
#include "game/reset_game_statics.h"

namespace app {

namespace {

// "--set KEY=VALUE": an int when VALUE is a whole number that fits, else a string.
void apply_store_setting(const std::string& key, const std::string& value) {
  char* end = nullptr;
  errno = 0;
  long long v = value.empty() ? 0 : std::strtoll(value.c_str(), &end, 10);
  bool whole = !value.empty() && end && *end == '\0' && errno == 0 && v >= INT32_MIN && v <= INT32_MAX;
  if (whole) engine::global_store().set_int(key, int32_t(v));
  else engine::global_store().set_string(key, value);
}

}  // namespace

bool end_run(std::unique_ptr<engine::Runtime> runtime) {
  runtime.reset();
  return engine::global_store().save();
}

void install_scene_resolver(engine::Runtime& runtime) {
  // A level's map file wins over a scene file of the same name.
  runtime.set_scene_resolver([&runtime](std::string_view name) {
    if (engine::SceneBuilder level = level_scene_builder(runtime, name)) return level;
    return engine::scene_file_builder(runtime, name);
  });
  // A scene that does not exist never strands the player: back to the menu (or the title
  // while there is no menu).
  runtime.set_missing_scene_handler([&runtime](std::string_view name) {
    if (name == "menu" || name == kLaunchScene) return;
    runtime.load_scene(engine::scene_file_builder(runtime, "menu") ? "menu" : kLaunchScene);
  });
}

namespace {

// Everything a running game uses between frames. It lives on the heap: a page's frames run from
// the browser's animation callback, long after the stack that set them up has gone.
struct PlaySession {
  Options options;
  std::unique_ptr<engine::Platform> platform;
  std::unique_ptr<engine::Runtime> runtime;  // ends before the last save (its destroy handlers write)
  InputScript script;
  bool has_script = false;
  std::unique_ptr<autoplay::Autoplay> autoplayer;
  InputRecorder recorder;
  std::optional<LevelReloader> reloader;
  int64_t frame_cap = -1;
  int64_t frames = 0;
  int code = 0;
  bool saved = true;
  bool until_scene_ran = false;  // the scene --until-scene names has run a frame

  // One frame; false when the run is over.
  bool frame() {
    engine::Runtime& rt = *runtime;
    if (frame_cap >= 0 && frames >= frame_cap) return false;
    if (options.seconds >= 0 && rt.time().time() + 1e-9 >= options.seconds) return false;
    if (options.until_result && options.headless && run_outcome().result != RunResult::kPlaying) return false;
    if (until_scene_ran) return false;
    if (rt.device().quit_requested()) return false;
    if (!platform->pump_events(rt)) return false;
    if (platform->take_arrived_assets()) SoundManager::instance(rt).LoadNewClips();
    if (autoplayer) autoplayer->apply(rt);
    // A script beside the automated player has the last word: its presses (Submit on the result
    // screen or in the shop, where the automated player presses nothing) reach the game.
    if (has_script) script.apply_due(rt);
    // Input takes effect in the tick; it is stamped with the time the frame started from, which
    // is the time playback compares with (unscaled, so it runs on through pauses).
    int64_t frame_start_us = rt.time().real_us();
    const bool in_until_scene = !options.until_scene.empty() && options.headless && rt.scene().name() == options.until_scene;
    rt.tick(platform->wait_next_frame());
    until_scene_ran = in_until_scene && rt.scene().name() == options.until_scene;
    recorder.capture(rt, frame_start_us);
    if (reloader) reloader->update(rt);
    platform->draw(rt);
    ++frames;
    if (platform->wants_status() && frames % 10 == 1) platform->publish_status(frames, page_status_json(rt));
    return true;
  }

  void finish() {
    engine::Runtime& rt = *runtime;
    if (options.seconds >= 0 && rt.time().time() + 1e-9 < options.seconds && frame_cap >= 0 && frames >= frame_cap &&
        options.frames < 0)
      engine::log("treadfire: stopped after " + std::to_string(frames) + " frames; game time was paused");

    if (!options.screenshot.empty() && !platform->screenshot(rt, options.screenshot)) code = 1;
    std::string record_error;
    bool recorded = recorder.close(record_error);
    if (options.headless) std::cout << run_summary_json(rt) << std::endl;
    engine::KeyValueStore& store = engine::global_store();
    saved = end_run(std::move(runtime)) && saved;
    platform->close();
    // Said last, where a person reading the end of the output sees it.
    if (!recorded) {
      std::cerr << "treadfire: " << record_error << "\n";
      code = 1;
    }
    if (!saved) {
      std::cerr << "treadfire: the progress could not be saved to " << store.file_path().string()
                << " (see above)\n";
      code = 1;
    }
  }
};

}  // namespace

int run(const Options& options) {
  if (options.help) {
    std::cout << usage_text();
    return 0;
  }
  game::register_game_components();
  if (options.check_levels) return check_levels(options.level_files, std::cout);
  if (!options.level_report.empty()) return level_report(options.level_report, std::cout, std::cerr);
  if (!options.export_tiled_project.empty()) return export_tiled_project(options.export_tiled_project, std::cout, std::cerr);

  auto session = std::make_shared<PlaySession>();
  session->options = options;
  engine::PlatformOptions popts;
  popts.headless = options.headless;
  popts.width = options.width;
  popts.height = options.height;
  popts.fullscreen = options.fullscreen;
  popts.screenshot_path = options.screenshot;
  session->platform =
      options.headless && options.screenshot.empty() ? engine::make_headless_platform() : engine::make_platform(popts);
  std::unique_ptr<engine::Platform>& platform = session->platform;
  if (!platform->open(popts)) {
    engine::log("treadfire: no window could be opened; running headless");
    platform = engine::make_headless_platform();
    popts.headless = true;
    platform->open(popts);
  }

  // Bad files are moved aside (and said so) by the store itself; only saves fail the run.
  engine::KeyValueStore& store = engine::global_store();
  store.open(options.save_dir.empty() ? platform->preference_path() : options.save_dir);
  if (!options.sets.empty()) {
    for (auto& [key, value] : options.sets) apply_store_setting(key, value);
    session->saved = store.save();
  }
  game::reset_game_statics();
  if (options.players) Dravo::Constants::is_two_player = options.players == 2;

  session->runtime = std::make_unique<engine::Runtime>();
  engine::Runtime& runtime = *session->runtime;
  runtime.set_device(&platform->device());
  game::apply_language(runtime, options.lang);
  runtime.random().set_seed(options.seed ? *options.seed
                                         : options.headless ? 12345u
                                                            : uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
  install_scene_resolver(runtime);

  session->has_script = !options.input_file.empty();
  if (session->has_script) {
    std::string error;
    if (!session->script.load(options.input_file, error)) {
      std::cerr << "treadfire: " << error << "\n";
      return 2;
    }
  }
  if (options.autoplay) session->autoplayer = std::make_unique<autoplay::Autoplay>(options.players == 2 ? 2 : 1);
  if (!options.record_file.empty()) {
    std::string error;
    if (!session->recorder.open(options.record_file, error)) {
      std::cerr << "treadfire: " << error << "\n";
      return 2;
    }
  }

  std::string start = options.scene.empty() ? kLaunchScene : options.scene;
  if (!runtime.has_scene(start)) {
    std::cerr << "treadfire: no scene named '" << start << "'\n";
    return 2;
  }
  if (!runtime.load_scene_now(start)) {
    // What could be built runs; the messages above say what was left out.
    std::cerr << "treadfire: scene '" << start << "' has errors (see above)\n";
    session->code = 1;
  }

  // A paused game (time scale 0) never reaches a game-time limit; cap the frames too.
  int64_t& frame_cap = session->frame_cap;
  frame_cap = options.frames;
  if (frame_cap < 0 && options.seconds >= 0) {
    double cap = options.seconds * 60.0 * 4.0 + 600;
    frame_cap = cap < 9e18 ? int64_t(cap) : INT64_MAX;
  }
  if (options.headless && frame_cap < 0 && options.seconds < 0) {
    engine::log("treadfire: a headless run without --frames or --seconds stops after 600 frames");
    frame_cap = 600;
  }

  if (options.watch) session->reloader.emplace();
  platform->run_frames([session] { return session->frame(); }, [session] { session->finish(); });
  return session->code;
}

int run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = parse_command_line(args);
  if (!parsed.error.empty()) {
    std::cerr << "treadfire: " << parsed.error << "\n";
    return 2;
  }
  return run(parsed.options);
}

}  // namespace app
