#pragma once
// Colliders give an object its shape in the physics world. A collider belongs to the body of
// the nearest Rigidbody on its object or above it; without one it is a static collider that
// follows its object's transform. Box2D stays behind engine/physics.
#include <cstdint>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Collider;
class Object;
class Rigidbody;

namespace physics_detail {
struct FixtureRecord;
struct WorldState;
}  // namespace physics_detail

struct ContactPoint {
  Vec2 point;
  float separation = 0;  // negative while the shapes overlap
};

// What a collision handler is told. The pointers are valid during the call only.
struct Collision {
  Collider* collider = nullptr;        // the other collider
  Collider* own_collider = nullptr;    // the receiver's collider in this contact
  Object* object = nullptr;            // the other collider's object
  Rigidbody* rigidbody = nullptr;      // the other side's body, if it has a Rigidbody
  ContactPoint points[2];
  int point_count = 0;                 // 0 on exit
  Vec2 normal;                         // unit, from the other collider towards the receiver
  Vec2 relative_velocity;              // the other body's velocity minus the receiver's
};

// The shape a collider describes, in its object's local space (before scale).
struct ColliderShape {
  enum class Kind : uint8_t { Circle, Box };
  Kind kind = Kind::Circle;
  Vec2 offset;
  float radius = 0.5f;  // circles
  Vec2 size{1, 1};      // boxes
};

class Collider : public Component {
 public:
  ~Collider() override;

  bool is_trigger() const { return is_trigger_; }
  void set_trigger(bool trigger);
  Vec2 offset() const { return offset_; }
  void set_offset(Vec2 offset);
  float friction() const { return friction_; }
  void set_friction(float friction);
  float bounciness() const { return bounciness_; }
  void set_bounciness(float bounciness);

  // The Rigidbody whose body this collider belongs to; null for a static collider.
  Rigidbody* attached_rigidbody() const;
  // What a hit on this collider stands for: the object of its Rigidbody, else its own object
  // (a collider on a turret or plate stands for the tank or boss it is part of).
  Object& body_object() const;

  virtual ColliderShape shape() const = 0;

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

  static void fields(Fields<Collider>& f) {
    f.add("is_trigger", &Collider::is_trigger_)
        .add("offset", &Collider::offset_)
        .add("friction", &Collider::friction_)
        .add("bounciness", &Collider::bounciness_);
  }

 protected:
  // Subclasses call this when their size changes at run time.
  void shape_changed();

 private:
  friend struct physics_detail::WorldState;
  void material_changed();

  bool is_trigger_ = false;
  Vec2 offset_;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  physics_detail::FixtureRecord* record_ = nullptr;
};

}  // namespace engine
