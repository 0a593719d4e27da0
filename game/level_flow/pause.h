#pragma once
// The animator-driven pause: "Pause" released toggles it (time stops, the panel shows and
// plays "deployment_pause_menu"), "pause_play" released resumes. The darkening shows exactly
// while paused.
#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Animator;
}

class Pause : public engine::Component {
  TREADFIRE_COMPONENT(Pause)
 public:
  engine::ObjectRef m_transform_panel_pause;  // the pause panel
  engine::ObjectRef m_fade_pause_image;       // a darkening image
  bool m_is_pause = false;
  engine::Weak<engine::Animator> m_panel_pause_animator;

  static void fields(engine::Fields<Pause>& f) {
    f.add("m_transform_panel_pause", &Pause::m_transform_panel_pause).add("m_fade_pause_image", &Pause::m_fade_pause_image);
  }

  void on_pause() {}
  void off_pause() {}

  void on_start() override;
  void update() override;
  void on_destroy() override;

 private:
  void set_paused(bool paused);
};
