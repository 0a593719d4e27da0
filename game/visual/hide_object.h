#pragma once
// A pooled leftover (a wreck, a crater): fully visible for m_time_life seconds, then fading
// out over m_time_hide seconds, then back to the pool. Every spawn starts afresh.
#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class SpriteRenderer;
}

class HideObject : public engine::Component {
  TREADFIRE_COMPONENT(HideObject)
 public:
  float m_time_life = 30;
  float m_time_hide = 5;
  engine::Weak<engine::SpriteRenderer> m_sprite;

  static void fields(engine::Fields<HideObject>& f) {
    f.add("m_time_life", &HideObject::m_time_life).add("m_time_hide", &HideObject::m_time_hide);
  }

  void on_enable() override;

 private:
  engine::Routine live();
  void set_alpha(float a);
};
