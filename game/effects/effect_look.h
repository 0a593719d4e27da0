#pragma once
// The burning, freezing and dissolving looks of a tank: a particle child switched by a
// FlamethrowerScript. Templates may bring their own child; otherwise a plain one is made.
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Object;
}
class FlamethrowerScript;

struct EffectLookStyle {
  std::string_view child;  // "burning", "freezing", "dissolve"
  engine::Color start;
  engine::Color end;
  float speed;  // flames rise fast, frost drifts
};

// The toggle under tank/<child>/ParticleFlames, made when the template has none.
FlamethrowerScript* ensure_effect_look(engine::Object& tank, const EffectLookStyle& style);
