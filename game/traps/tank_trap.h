#pragma once
// What the teleporting traps share: their templates and spawn points (settings, plus the
// children of "Positions"), the container "Tanks" for what they bring in, and one teleport.
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "game/enemies/tank_enemy_ai.h"
#include "game/traps/teleport_tank.h"

class TankTrap : public engine::Component {
 public:
  std::vector<engine::AssetPath> m_list_create_tank;
  std::vector<engine::ObjectRef> m_list_position_create;
  TankEnemyAI::StateTank m_state_tank = TankEnemyAI::StateTank::MOVE_RANDOM;
  engine::Weak<engine::Object> m_parent_tanks;

  // The spawn points that resolve.
  std::vector<engine::Object*> positions();
  bool can_spawn() { return !m_list_create_tank.empty() && !positions().empty(); }
  // Teleports under way end with the object's routines.
  void on_disable() override { pending_ = 0; }
  // Its live tanks and those teleporting in (so that short periods never overshoot a count).
  int live_tanks() const;

 protected:
  // Finds "Tanks" (made when missing, unless the trap leaves its tanks at the top level),
  // "fx_teleport", and for the triggered traps the children of "Positions" as more points.
  void find_parts(bool with_tanks, bool with_positions);
  // Teleports a random template to a random point (or to the point given).
  void spawn_random(engine::Object* point = nullptr);
  void teleport(const std::string& tank, engine::Object* point);
  std::string m_effect_template;  // set by traps that spawn their effect from the pool
  engine::Weak<engine::Object> m_fx_teleport;


  template <class T>
  static void add_shared_fields(engine::Fields<T>& f) {
    f.add("m_list_create_tank", &T::m_list_create_tank, engine::ResourceKind::Template)
        .add("m_list_position_create", &T::m_list_position_create)
        .add("m_state_tank", &T::m_state_tank);
  }
 private:
  engine::Routine teleport_counted(TeleportOrder order);
  int pending_ = 0;
};
