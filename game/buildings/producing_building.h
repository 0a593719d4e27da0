#pragma once
// What the hangar and the calling station share: they produce while the camera's bounds box is
// near their "TestCameraBounds" sensor and stop 10 s after it leaves, cap their own live tanks
// (the children of "tanks"), and hand the survivors to the level's "Enemy" when they die.
#include <vector>

#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/events/callback_list.h"
#include "game/camera/test_camera_bounds.h"
#include "game/enemies/tank_enemy_ai.h"

class ProducingBuilding : public engine::Component {
 public:
  static constexpr float kStartupBonus = 3;  // added to the period once, on creation
  static constexpr float kStopDelay = 10;

  float m_time_create_tank = 3;
  int m_max_tanks = 4;
  std::vector<engine::AssetPath> m_list_create_tank;
  TankEnemyAI::StateTank m_state_tank = TankEnemyAI::StateTank::MOVE_RANDOM;

  engine::Weak<engine::Object> m_parent_tanks;
  engine::Weak<engine::Object> m_enemy_layer_to_level_object;
  engine::Weak<TestCameraBounds> m_test_camera_bounds;

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

  void OnStateChanged(TestCameraBounds::State state);
  int live_tanks() const;
  // Below the cap, counting the tanks on their way out too (so that short periods never
  // overshoot it).
  bool has_room() const { return live_tanks() + pending_ < m_max_tanks; }
  bool producing() const { return routine_running(production_); }

 protected:
  virtual engine::Routine production() = 0;
  // A random template at that point, under "tanks", with the building's behaviour.
  void spawn_one(engine::Vec2 at);
  // Around a spawn routine: it is on its way from the first call until spawn_one.
  void begin_spawn() { ++pending_; }

  template <class T>
  static void add_shared_fields(engine::Fields<T>& f) {
    f.add("m_time_create_tank", &T::m_time_create_tank)
        .add("m_max_tanks", &T::m_max_tanks)
        .add("m_list_create_tank", &T::m_list_create_tank, engine::ResourceKind::Template)
        .add("m_state_tank", &T::m_state_tank);
  }

 private:
  engine::Routine stop_later();
  void stop_everything();

  engine::RoutineId production_;
  int pending_ = 0;
  engine::CallbackId subscription_ = 0;
};
