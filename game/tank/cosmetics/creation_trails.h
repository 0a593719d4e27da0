#pragma once
// Drops a track mark from the pool behind a player tank every few units of driving. Enemy
// tanks and two-player games leave none.
#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Rigidbody;
}

class CreationTrails : public engine::Component {
  TREADFIRE_COMPONENT(CreationTrails)
 public:
  float Distance = 4;
  engine::AssetPath TrailsTank{"Prefabs/Tank/Trails"};
  engine::Weak<engine::Rigidbody> m_rb2d_root;
  float m_current_distance = 0;

  void on_start() override;
  void fixed_update() override;

  static void fields(engine::Fields<CreationTrails>& f) {
    f.add("Distance", &CreationTrails::Distance).add("TrailsTank", &CreationTrails::TrailsTank, engine::ResourceKind::Template);
  }

 private:
  float mark_z_ = 0;
};
