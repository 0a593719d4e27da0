#pragma once
// A dropped track mark: fades out over TimeLeft seconds, then goes back to the pool.
#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class SpriteRenderer;
}

class Trails : public engine::Component {
  TREADFIRE_COMPONENT(Trails)
 public:
  float TimeLeft = 5;
  engine::Weak<engine::SpriteRenderer> m_sprite_renderer;
  float m_color = 1;  // the mark's opacity; the template's tint is kept

  void on_create() override;
  void on_enable() override;
  void update() override;

  static void fields(engine::Fields<Trails>& f) { f.add("TimeLeft", &Trails::TimeLeft); }
};
