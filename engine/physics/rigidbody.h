#pragma once
// A body in the physics world for its object and the colliders on it and below it. Dynamic
// bodies are moved by forces and contacts and write their pose back to the transform after
// each physics step; kinematic bodies move by their velocity (or move_position) and push
// dynamic ones; static bodies stay where their transform puts them.
#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

namespace physics_detail {
struct BodyRecord;
struct WorldState;
}  // namespace physics_detail

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody : public Component {
  TREADFIRE_COMPONENT(Rigidbody)
 public:
  ~Rigidbody() override;

  BodyType body_type() const { return body_type_; }
  void set_body_type(BodyType type);
  bool is_kinematic() const { return body_type_ == BodyType::Kinematic; }
  // Switches between kinematic and dynamic.
  void set_kinematic(bool kinematic);

  float mass() const { return mass_; }
  // Values of zero or less (or NaN) are taken as 1.
  void set_mass(float mass);
  // Box2D's damping: each step v /= 1 + dt * drag, so a force F holds a speed of F / (mass * drag).
  float linear_drag() const { return linear_drag_; }
  void set_linear_drag(float drag);
  float angular_drag() const { return angular_drag_; }
  void set_angular_drag(float drag);
  bool freeze_rotation() const { return freeze_rotation_; }
  void set_freeze_rotation(bool freeze);
  // Continuous collision against other dynamic bodies (fast, small bodies such as shells).
  bool continuous() const { return continuous_; }
  void set_continuous(bool continuous);

  // World units per second.
  Vec2 velocity() const;
  void set_velocity(Vec2 velocity);
  // Degrees per second, counter-clockwise.
  float angular_velocity() const;
  void set_angular_velocity(float degrees_per_second);
  // The body's pose in the physics world (the transform gets it after each step).
  Vec2 position() const;
  float rotation() const;

  // Forces act during the next physics step, then they are cleared. Dynamic bodies only.
  void add_force(Vec2 world_force);
  void add_relative_force(Vec2 local_force);
  // Torque in mass x units^2 / s^2 (the angular acceleration is torque / inertia, in radians).
  void add_torque(float torque);

  // For kinematic bodies: reach this pose during the next physics step, pushing what is in the
  // way (a teleport through the transform does not push). Dynamic bodies are moved there too.
  void move_position(Vec2 position);
  void move_rotation(float degrees);

  bool is_sleeping() const;
  void wake_up();

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

  static void fields(Fields<Rigidbody>& f) {
    f.add("body_type", &Rigidbody::body_type_)
        .add("mass", &Rigidbody::mass_)
        .add("linear_drag", &Rigidbody::linear_drag_)
        .add("angular_drag", &Rigidbody::angular_drag_)
        .add("freeze_rotation", &Rigidbody::freeze_rotation_)
        .add("continuous", &Rigidbody::continuous_)
        .add("velocity", &Rigidbody::velocity_)
        .add("angular_velocity", &Rigidbody::angular_velocity_);
  }

 private:
  friend struct physics_detail::WorldState;
  void settings_changed();

  BodyType body_type_ = BodyType::Dynamic;
  float mass_ = 1;
  float linear_drag_ = 0;
  float angular_drag_ = 0.05f;
  bool freeze_rotation_ = false;
  bool continuous_ = false;
  // Kept here while there is no body yet (before creation), then handed to the body.
  Vec2 velocity_;
  float angular_velocity_ = 0;
  physics_detail::BodyRecord* record_ = nullptr;
};

}  // namespace engine

TREADFIRE_ENUM_NAMES(engine::BodyType, {"Dynamic", engine::BodyType::Dynamic},
                     {"Kinematic", engine::BodyType::Kinematic}, {"Static", engine::BodyType::Static})
