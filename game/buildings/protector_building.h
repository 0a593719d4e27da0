#pragma once
// A protector makes the buildings it is cabled to immortal while it stands (they blink blue
// when hit); its death makes them vulnerable again.
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

class HealthStats;

class ProtectorBuilding : public engine::Component {
  TREADFIRE_COMPONENT(ProtectorBuilding)
 public:
  std::vector<engine::ComponentRef<HealthStats>> m_list_protect_building;
  // The cable drawn to each protected building (a stretched sprite, under the buildings).
  std::string m_cable_sprite = "Sprites/Building/cable";
  // Shown over each protected building while it is protected.
  std::string m_mark_sprite = "Sprites/Building/shield_mark";

  void on_start() override;
  void on_disable() override;

  static void fields(engine::Fields<ProtectorBuilding>& f) {
    f.add("m_list_protect_building", &ProtectorBuilding::m_list_protect_building)
        .add("m_cable_sprite", &ProtectorBuilding::m_cable_sprite, engine::ResourceKind::Sprite)
        .add("m_mark_sprite", &ProtectorBuilding::m_mark_sprite, engine::ResourceKind::Sprite);
  }

 private:
  void lay_cable(const HealthStats& target);
  void mark(HealthStats& target);

  std::vector<engine::Weak<engine::Object>> marks_;
};
