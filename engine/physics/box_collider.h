#pragma once
// A rectangle of `size` (world units before the object's scale), centred on `offset`.
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
  TREADFIRE_COMPONENT(BoxCollider)
 public:
  Vec2 size() const { return size_; }
  // Negative sizes count as their absolute value.
  void set_size(Vec2 size);
  ColliderShape shape() const override;

  static void fields(Fields<BoxCollider>& f) { f.inherit<Collider>().add("size", &BoxCollider::size_); }

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine
