#pragma once
// A headless game in one of the interface scenes, with helpers to press its buttons by path.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "support/scenario.h"

namespace screentest {

struct SceneFixture : ::testing::Test {
  test::Scenario game;
  // Headless runs use the runtime's own fake device.
  engine::FakeDevice& device() { return static_cast<engine::FakeDevice&>(game.runtime().device()); }

  engine::KeyValueStore& store() { return engine::global_store(); }
  bool open(const std::string& scene) {
    if (!game.load(scene)) return false;
    game.step_seconds(1.2);  // the slides and fades settle
    return true;
  }
  template <class T>
  T* part(const std::string& path) {
    engine::Object* o = game.find(path);
    return o ? o->get_component<T>() : nullptr;
  }
  engine::Button* button(const std::string& path) { return part<engine::Button>(path); }
  bool usable(const std::string& path) {
    engine::Button* b = button(path);
    return b && b->is_interactable() && b->object().active_in_hierarchy();
  }
  void click(const std::string& path, double settle = 0.7) {
    if (engine::Button* b = button(path)) b->click();
    else ADD_FAILURE() << "no button at " << path;
    game.step_seconds(settle);
  }
  std::string text(const std::string& path) {
    auto* t = part<engine::Text>(path);
    return t ? t->text : "<no text at " + path + ">";
  }
  bool shown(const std::string& path) {
    engine::Object* o = game.find(path);
    return o && o->active_in_hierarchy();
  }
};

}  // namespace screentest
