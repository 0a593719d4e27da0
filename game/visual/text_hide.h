#pragma once
// A floating text: drifts along its up axis towards a point m_distance away, approaching it
// exponentially, and goes back to the pool when it is nearly there.
#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

class TextHide : public engine::Component {
  TREADFIRE_COMPONENT(TextHide)
 public:
  float m_distance = 1;
  float m_move_speed = 2;
  engine::Vec3 m_begin_pos;
  bool m_is_hide = false;

  static void fields(engine::Fields<TextHide>& f) {
    f.add("m_distance", &TextHide::m_distance).add("m_move_speed", &TextHide::m_move_speed);
  }

  void destroy_object();

  void on_enable() override;
  void update() override;
};
