#pragma once
// A gun on a bare turret in an empty headless scene, with spawn counts per template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"
#include "engine/render/sprite_renderer.h"
#include "support/scenario.h"

namespace test {

struct GunRig {
  Scenario s;
  engine::Object* gun_object = nullptr;

  // A gun with the first tank's gun sprite (0.6 units long), placed at `at` facing up.
  template <class Gun>
  Gun* make_gun(float rate, engine::Vec2 at = {0, 0}) {
    engine::Object* turret = s.scene().create_object("turret");
    turret->set_position(at);
    gun_object = s.scene().create_object("gun", turret);
    gun_object->set_active(false);
    gun_object->add_component<engine::SpriteRenderer>()->set_sprite("Sprites/Tank/Player_1/gun");
    Gun* gun = gun_object->add_component<Gun>();
    gun->ShootingRate = rate;
    return gun;
  }
  void activate() {
    gun_object->set_active(true);
    s.step();  // first active: cooldowns cleared, bounds read
  }

  int64_t spawned(const std::string& path) {
    auto counts = s.runtime().pool().spawn_counts();
    auto it = counts.find(path);
    return it == counts.end() ? 0 : it->second;
  }

  // Holds the trigger for `seconds` (Shoot() before every frame) and records a spawn count
  // after each frame.
  template <class Gun>
  std::vector<int64_t> hold_fire(Gun* gun, double seconds, const std::string& path) {
    std::vector<int64_t> out;
    for (int f = 0; f < int(seconds * 60 + 0.5); ++f) {
      gun->Shoot();
      s.step();
      out.push_back(spawned(path));
    }
    return out;
  }

  // Active objects spawned from a template, in the scene's roots and under the gun.
  std::vector<engine::Object*> live(const std::string& name) {
    std::vector<engine::Object*> out;
    for (std::size_t i = 0; i < s.scene().root_count(); ++i)
      if (engine::Object* o = s.scene().root(i); o->active_self() && o->name() == name) out.push_back(o);
    return out;
  }
};

// Frames (from 0) at which the count went up.
inline std::vector<int> shot_frames(const std::vector<int64_t>& counts) {
  std::vector<int> out;
  int64_t last = 0;
  for (std::size_t f = 0; f < counts.size(); ++f) {
    if (counts[f] > last) out.push_back(int(f));
    last = counts[f];
  }
  return out;
}

struct GunWorld : ::testing::Test, GunRig {};

}  // namespace test
