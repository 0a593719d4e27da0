#pragma once
// On the preview's tank: the camera follows it and its gun hits hard.
#include "engine/core/component.h"

class PreviewPlayer : public engine::Component {
  TREADFIRE_COMPONENT(PreviewPlayer)
 public:
  static constexpr int kGunDamage = 80;
  void on_start() override;
};
