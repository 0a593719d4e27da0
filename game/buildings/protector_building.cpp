/*
 * Makes the listed buildings immortal from its start until it is disabled, and shows this with a
 * cable and a mark for each. The component references resolved in on_start serve again in
 * on_disable to lift the protection.
 */
#include "game/buildings/protector_building.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/buildings/object_refs.h"
#include "game/damage/health_stats.h"

void ProtectorBuilding::on_start() {
  for (auto& ref : m_list_protect_building) {
    HealthStats* hs = resolve_ref(ref, object());
    if (!hs) {
      engine::log("ProtectorBuilding '" + object().name() + "': nothing to protect at '" + ref.path + "'");
      // One bad path costs only its own entry; the rest are still protected.
      continue;
    }
    hs->m_is_immortal = true;
    lay_cable(*hs);
    mark(*hs);
  }
}

void ProtectorBuilding::on_disable() {
  // Reads the stored targets without another path lookup.
  for (auto& ref : m_list_protect_building)
    if (HealthStats* hs = ref.get()) hs->m_is_immortal = false;
  // The marks are children of the protected buildings, not of the protector, so they have to be
  // destroyed one by one.
  for (auto& m : marks_)
    if (engine::Object* o = m.get()) engine::destroy(o);
  marks_.clear();
}

void ProtectorBuilding::mark(HealthStats& target) {
  if (m_mark_sprite.empty()) return;
  engine::Object* mark = object().scene().create_object("protected", &target.object());
  mark->set_local_position({0.55f, 0.55f, 0});
  auto* sprite = mark->add_component<engine::SpriteRenderer>();
  sprite->m_sprite = m_mark_sprite;
  sprite->set_sorting_layer("Effects");
  marks_.push_back(mark->handle());
}

void ProtectorBuilding::lay_cable(const HealthStats& target) {
  if (m_cable_sprite.empty()) return;
  engine::Object* cable = object().scene().create_object("cable", &object());
  auto* line = cable->add_component<engine::LineRenderer>();
  line->m_sprite = m_cable_sprite;
  line->set_width(0.16f, 0.16f);
  // Both ends are taken once in world coordinates, so the cable does not follow a building that
  // moves later.
  line->set_positions({object().position(), target.object().position()});
  line->set_sorting_layer("Decals");
  line->set_order_in_layer(5);
}
