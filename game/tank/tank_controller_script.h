#pragma once
// Drives one player tank from the virtual input: the hull turns toward the movement stick and
// is pushed by a force; the turret follows the turret stick, a tap, or the auto-aim target;
// the gun fires while the fire button is held.
#include <string>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"

namespace engine {
class Camera;
class Object;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine
class AbstractGunScript;

class TankControllerScript : public engine::Component {
  TREADFIRE_COMPONENT(TankControllerScript)
 public:
  static constexpr float kSightRayLength = 10.0f;
  static constexpr float kTwoPlayerSearchRadius = 6.5f;

  // Settings.
  float BaseSpeed = 800;
  float BaseRotation = 120;
  float RotateTurretSpeed = 2;
  float m_time_find_enemy = 0.05f;
  float m_radius_find_enemy = 10;

  // State.
  float m_buff_speed = 800;
  float m_buff_rotation = 120;
  engine::Weak<engine::Object> m_turret;
  engine::Weak<AbstractGunScript> m_gun_script;
  engine::Weak<engine::Rigidbody> m_rb2d;
  float m_thrust = 0;
  bool m_is_moved = false;
  bool m_is_rotate = false;
  bool m_mouse_aim = false;  // the turret follows the mouse pointer
  engine::Vec3 m_normal_rotate{0, 1, 0};
  engine::Weak<engine::Object> m_enemy_target;
  bool is_enemy_finded = false;
  std::string m_str_shoot = "Fire1";
  std::string m_str_comm = "Comm";
  std::string m_str_horizontal = "Horizontal";
  std::string m_str_vertical = "Vertical";
  engine::Weak<engine::Camera> m_camera;
  engine::Weak<engine::Object> m_hint_arrow_rot;
  engine::Weak<engine::SpriteRenderer> m_hint_arrow;

  float buffSpeed() const { return m_buff_speed; }
  void set_buffSpeed(float v) { m_buff_speed = v; }
  float buffRotation() const { return m_buff_rotation; }

  void on_create() override;
  void on_start() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  void update() override;
  void fixed_update() override;

  // The sight ray from the tank's position: the enemy it sees first, or null.
  engine::Object* sight_ray(engine::Vec2 direction) const;
  // Nearest enemy in the search radius that a sight ray sees; sets the target.
  bool find_enemy();

  static void fields(engine::Fields<TankControllerScript>& f) {
    f.add("BaseSpeed", &TankControllerScript::BaseSpeed)
        .add("BaseRotation", &TankControllerScript::BaseRotation)
        .add("RotateTurretSpeed", &TankControllerScript::RotateTurretSpeed)
        .add("m_time_find_enemy", &TankControllerScript::m_time_find_enemy)
        .add("m_radius_find_enemy", &TankControllerScript::m_radius_find_enemy);
  }

 private:
  engine::Routine auto_aim();
  engine::RoutineId auto_aim_routine_;
  bool is_player_two() const;
};

