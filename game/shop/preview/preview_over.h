#pragma once
// The preview's marked zone: the player's first entry unleashes the barrage and, 15 s later,
// the way back to the menu.
#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"
#include "game/shop/preview/preview_rocket_attak.h"

class PreviewOver : public engine::Component {
  TREADFIRE_COMPONENT(PreviewOver)
 public:
  engine::ComponentRef<PreviewRocketAttak> m_rocket_attack;
  bool m_is_activate = false;

  static void fields(engine::Fields<PreviewOver>& f) { f.add("m_rocket_attack", &PreviewOver::m_rocket_attack); }

  void on_trigger_enter(engine::Collider& other) override;

 private:
  engine::Routine back_to_menu();
};
