#pragma once
// The preview's off-screen launcher: once started it fires a rocket every ShootingRate seconds
// at random points around its target, for as long as the scene lives.
#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

class PreviewRocketAttak : public engine::Component {
  TREADFIRE_COMPONENT(PreviewRocketAttak)
 public:
  engine::AssetPath Bullet;
  int Damage = 1000;
  float ShootingRate = 0.2f;
  engine::Weak<engine::Object> m_target_position;
  float m_shoot_cooldown = 0;

  static void fields(engine::Fields<PreviewRocketAttak>& f) {
    f.add("Bullet", &PreviewRocketAttak::Bullet, engine::ResourceKind::Template)
        .add("Damage", &PreviewRocketAttak::Damage)
        .add("ShootingRate", &PreviewRocketAttak::ShootingRate);
  }

  void StartRocketGun(engine::Object* target);

 private:
  engine::Routine barrage();
  void fire();
};
