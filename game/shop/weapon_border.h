#pragma once
// The frame around a weapon picture of the two-tank screen, shown on the active weapon.
#include "engine/core/component.h"

namespace engine {
class Image;
}

class WeaponBorder : public engine::Component {
  TREADFIRE_COMPONENT(WeaponBorder)
 public:
  engine::Image* m_image_border = nullptr;

  void on_create() override;
  bool visible() const;
  void set_visible(bool value);
};
