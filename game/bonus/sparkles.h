#pragma once
// A glint that shows now and then at a random spot on its parent pickup.
#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/weak.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

class Sparkles : public engine::Component {
  TREADFIRE_COMPONENT(Sparkles)
 public:
  static constexpr float kRadius = 0.1f;

  float m_min = 2;
  float m_max = 30;
  engine::Weak<engine::Animator> m_animator;
  engine::Weak<engine::SpriteRenderer> m_sprite_render;
  engine::Vec3 m_position;  // last offset from the parent

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

  static void fields(engine::Fields<Sparkles>& f) { f.add("m_min", &Sparkles::m_min).add("m_max", &Sparkles::m_max); }

 private:
  engine::Routine glint();
  void play(const char* state);

  // The first life runs the creation's loop beside the enable's one.
  engine::RoutineId created_loop_;
  engine::RoutineId enabled_loop_;
};
