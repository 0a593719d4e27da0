#pragma once
// A headless game with one interface prefab built into the scene, stepped in 1/60 s frames.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "support/scenario.h"

namespace paneltest {

struct PanelFixture : ::testing::Test {
  test::Scenario game;
  engine::Runtime& rt() { return game.runtime(); }

  // Builds the prefab under a fresh canvas; null when it does not load.
  engine::Object* build(const std::string& prefab) {
    engine::Object* canvas = rt().scene().create_object("Canvas");
    canvas->add_component<engine::Canvas>();
    auto t = rt().assets().load_template(prefab);
    if (!t) return nullptr;
    engine::InstantiateOptions options;
    options.parent = canvas;
    return engine::instantiate(*t, rt().scene(), options);
  }
  template <class T>
  T* part(engine::Object* root, const std::string& path) {
    engine::Object* o = root->find(path);
    return o ? o->get_component<T>() : nullptr;
  }
  void click(engine::Object* root, const std::string& path) {
    if (auto* b = part<engine::Button>(root, path)) b->click();
    else ADD_FAILURE() << "no button at " << path;
  }
  float time_scale() { return rt().time().time_scale(); }
};

}  // namespace paneltest
