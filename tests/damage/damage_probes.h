#pragma once
// Listeners that remember what the damage code announced, and a damage receiver built in code.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/damage/damage_script.h"

namespace test {

struct IntEvents {
  std::vector<int> values;
  void take(int v) { values.push_back(v); }
};

struct TextEvents {
  std::vector<std::string> texts;
  void take(engine::Vec3, std::string text) { texts.push_back(std::move(text)); }
};

struct HealthEvents {
  std::vector<float> health;
  void take(float h, float) { health.push_back(h); }
};

// Every hit a receiver passed on.
struct Hits {
  std::vector<float> damage;
  std::vector<Dravo::TypeObjectDamage> classes;
  void listen(DamageScript& ds) {
    ds.add_DelegateOnDamage([this](float d, Dravo::TypeObjectDamage t, Dravo::TypeDamage) {
      damage.push_back(d);
      classes.push_back(t);
    });
  }
};

// An inactive object to fill with components; activate it to create them.
inline engine::Object* inactive_object(engine::Scene& scene, const char* name, engine::Vec2 at = {}) {
  engine::Object* o = scene.create_object(name);
  o->set_active(false);
  o->set_position(at);
  return o;
}

}  // namespace test
