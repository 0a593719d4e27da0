#pragma once
// A row of step images: the first n show the enabled sprite, the rest the disabled one.
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/component.h"

namespace engine {
class Image;
}

class ProgressBarStateTank : public engine::Component {
  TREADFIRE_COMPONENT(ProgressBarStateTank)
 public:
  std::string m_sprite_enabled;
  std::string m_sprite_disable;
  int m_progress = 0;
  std::vector<engine::Image*> m_images;

  static void fields(engine::Fields<ProgressBarStateTank>& f) {
    f.add("m_sprite_enabled", &ProgressBarStateTank::m_sprite_enabled, engine::ResourceKind::Sprite)
        .add("m_sprite_disable", &ProgressBarStateTank::m_sprite_disable, engine::ResourceKind::Sprite)
        .add("m_progress", &ProgressBarStateTank::m_progress);
  }

  void on_create() override;
  void on_start() override;

  void set_progress(int progress);
};
