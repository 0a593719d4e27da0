#pragma once
// Builds a headless game in a few lines: a runtime with every component registered, a scene
// loaded by name, virtual input held or pressed, frames stepped.
//
//   test::Scenario s;
//   s.load_level("level_1");
//   s.hold("Vertical", 1);
//   s.step_seconds(2);
#include <memory>
#include <string>

#include "app/game_app.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/input/virtual_input.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/button.h"
#include "game/core/constants.h"
#include "game/core/interface_language.h"
#include "game/register_game.h"
#include "game/reset_game_statics.h"

namespace test {

class Scenario {
 public:
  explicit Scenario(uint64_t seed = 1) {
    game::register_game_components();
    engine::global_store().reset_in_memory();
    game::reset_game_statics();
    runtime_ = std::make_unique<engine::Runtime>();
    runtime_->set_device(&device_);
    runtime_->random().set_seed(seed);
    app::install_scene_resolver(*runtime_);
  }
  engine::Runtime& runtime() { return *runtime_; }
  // The device the game sees: English, its clock standing at 2026-01-01 00:00 UTC.
  engine::FakeDevice& device() { return device_; }
  // The device's language, and the interface texts chosen from it as at the game's start.
  void set_device_language(const std::string& language) {
    device_.set_language(language);
    game::apply_language(*runtime_);
  }
  engine::Scene& scene() { return runtime_->scene(); }

  bool load(const std::string& scene) { return runtime_->load_scene_now(scene); }
  // Loads a level and starts it as a player would: the briefing comes up on the first frame
  // and its start button sends it away (game time stands still until it is gone).
  bool load_level(const std::string& scene) {
    if (!load(scene)) return false;
    step();
    for (const char* canvas : {"Canvas", "CanvasTwo"})
      if (auto* b = find(std::string("Interface/") + canvas + "/PanelText/Panel/ButtonStart"); b && b->active_in_hierarchy())
        submit(b);
    for (int i = 0; i < 120 && runtime_->time().time_scale() == 0; ++i) step();
    return true;
  }
  static void submit(engine::Object* button_object) {
    if (auto* b = button_object->get_component<engine::Button>()) b->click();
  }
  engine::Object* find(const std::string& path) { return runtime_->scene().find(path); }

  // Input from the scenario uses its own source, like a played-back file.
  void hold(const std::string& axis, float value) { runtime_->input().set_axis(axis, value, engine::input_source::kPlayback); }
  void press(const std::string& button) { runtime_->input().set_button(button, true, engine::input_source::kPlayback); }
  void release(const std::string& button) { runtime_->input().set_button(button, false, engine::input_source::kPlayback); }

  void step(int frames = 1) { runtime_->run_frames(frames); }
  void step_seconds(double seconds) { runtime_->run_frames(int(seconds * 60.0 + 0.5)); }

 private:
  engine::FakeDevice device_;  // outlives the runtime
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace test
