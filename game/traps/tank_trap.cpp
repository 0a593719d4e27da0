/*
 * Gathers a trap's child objects, then turns a template and a point into a TeleportOrder that runs
 * as a routine of the trap. pending_ covers the time that routine waits before its tank exists, so
 * live_tanks() does not miss it.
 */
#include "game/traps/tank_trap.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/buildings/object_refs.h"
#include "game/buildings/spawn_tank.h"
#include "game/traps/teleport_tank.h"

void TankTrap::find_parts(bool with_tanks, bool with_positions) {
  engine::Object& o = object();
  if (with_tanks) {
    engine::Object* tanks = o.find("Tanks");
    if (!tanks) tanks = o.scene().create_object("Tanks", &o);
    m_parent_tanks = tanks->handle();
  }
  if (engine::Object* fx = o.find("fx_teleport")) m_fx_teleport = fx->handle();
  engine::Object* pads = with_positions ? o.find("Positions") : nullptr;
  if (pads)
    for (std::size_t i = 0; i < pads->child_count(); ++i) {
      engine::ObjectRef ref;
      ref.target = pads->child(i)->handle();
      m_list_position_create.push_back(ref);
    }
}

std::vector<engine::Object*> TankTrap::positions() {
  std::vector<engine::Object*> out;
  // Refs are resolved anew on each call and those that give null are dropped, so the result may be
  // shorter than the list.
  for (auto& ref : m_list_position_create)
    if (engine::Object* p = resolve_ref(ref, object())) out.push_back(p);
  return out;
}

int TankTrap::live_tanks() const { return live_children(m_parent_tanks.get()) + pending_; }

void TankTrap::spawn_random(engine::Object* point) {
  engine::Runtime& rt = runtime();
  if (!point) {
    auto list = positions();
    if (list.empty()) return;
    // The upper bound has to be exclusive: with 4 points the index must stay within 0 to 3.
    point = list[std::size_t(rt.random().range(0, int(list.size())))];
  }
  if (const engine::AssetPath* tank = pick_template(rt, m_list_create_tank)) teleport(tank->path, point);
}

void TankTrap::teleport(const std::string& tank, engine::Object* point) {
  TeleportOrder order;
  order.tank = tank;
  // The place is copied now, so a point that moves during the wait does not shift the arrival. The
  // rotation is the trap's, not the point's.
  order.at = point->position().xy();
  order.rotation = object().rotation();
  order.parent = m_parent_tanks;
  order.state = m_state_tank;
  order.effect_template = m_effect_template;
  order.effect_object = m_fx_teleport;
  start_routine(teleport_counted(order));
}

engine::Routine TankTrap::teleport_counted(TeleportOrder order) {
  // A routine cut short never reaches the decrement, which is why on_disable sets pending_ back to
  // 0.
  ++pending_;
  co_await teleport_tank(runtime(), order);
  --pending_;
}
