#pragma once
// Aims a turret on its own: looks for a player it can see once per period, swivels the child
// "turret" towards it at a fixed rate and fires every gun under "turret/gun" while it points
// within 5 degrees. With a visibility sensor on "body" it is camera gated: off screen it does
// nothing, on screen it engages a visible player at any distance.
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/events/callback_list.h"
#include "game/camera/test_camera_visible.h"

namespace engine {
class Object;
}
class AbstractGunScript;
class PlayerStatsScript;

class AITurretScript : public engine::Component {
  TREADFIRE_COMPONENT(AITurretScript)
 public:
  enum class TurretSateEnum { FIND_TARGET = 0, ATTACK_TARGET = 1 };
  static constexpr float kFireCone = 5.0f;
  static constexpr float kAimedCone = 0.5f;
  static constexpr float kMinPeriod = 0.5f;
  static constexpr float kEngagedExtra = 3.0f;

  // Settings.
  float m_RotateTurretSpeed = 100;
  float m_time_find_target = 1.0f;
  float m_radius_find_player = 8;
  bool m_is_camera_visible_enabled = true;

  // State.
  std::vector<engine::Weak<AbstractGunScript>> m_guns_script;
  engine::Weak<engine::Object> m_turret;
  float m_buff_time_target = 1.0f;
  TurretSateEnum m_turret_state = TurretSateEnum::FIND_TARGET;
  std::vector<engine::Weak<PlayerStatsScript>> m_players;
  engine::Weak<PlayerStatsScript> m_target_player;
  engine::Weak<TestCameraVisible> m_test_camera_visible;

  bool gated() const { return m_test_camera_visible.get() != nullptr; }

  void on_create() override;
  void on_start() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;

  static void fields(engine::Fields<AITurretScript>& f) {
    f.add("m_RotateTurretSpeed", &AITurretScript::m_RotateTurretSpeed)
        .add("m_time_find_target", &AITurretScript::m_time_find_target)
        .add("m_radius_find_player", &AITurretScript::m_radius_find_player)
        .add("m_is_camera_visible_enabled", &AITurretScript::m_is_camera_visible_enabled);
  }

 private:
  engine::Routine find_target(float time, bool limited);
  void search_once(bool limited);
  void restart_search(bool limited);
  void on_visibility(TestCameraVisible::StateVisible v);
  engine::Vec2 aim_origin() const;
  engine::CallbackId visibility_subscription_ = 0;
  bool started_searching_ = false;
};
