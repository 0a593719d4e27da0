#pragma once
// The physics world of a runtime: a top-down Box2D world (no gravity) stepped with the
// physics clock, the layer matrix, and queries. Contacts are gathered during the step and
// delivered to components after it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/physics/layer_matrix.h"

namespace engine {

class Collider;
class Object;

namespace physics_detail {
struct WorldState;
}

struct RaycastHit {
  Collider* collider = nullptr;
  Vec2 point;
  Vec2 normal;          // unit surface normal at the hit, facing the caster
  float distance = 0;   // from the origin, along the direction
  float fraction = 0;   // distance / the cast's length
  Object* object() const;
};

enum class QueryTriggers : uint8_t { Include, Ignore };

class PhysicsWorld final : public FixedStepSystem {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Takes transforms set by game code, steps Box2D, writes dynamic poses back, then delivers
  // the contacts of the step.
  void fixed_step(float dt) override;

  // Changes take effect before the next step.
  LayerMatrix& layer_matrix();
  const LayerMatrix& layer_matrix() const;

  // Every collider the ray meets within distance, nearest first. A collider that holds the
  // origin is met at distance 0. Colliders of inactive objects are never met. Returns the count.
  int raycast_all(Vec2 origin, Vec2 direction, float distance, uint32_t layer_mask, std::vector<RaycastHit>& out,
                  QueryTriggers triggers = QueryTriggers::Include) const;
  // The nearest of those; false when there is none.
  bool raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layer_mask, RaycastHit& hit,
               QueryTriggers triggers = QueryTriggers::Include) const;
  // Colliders overlapping the circle (in no particular order). Returns the count.
  int overlap_circle(Vec2 center, float radius, uint32_t layer_mask, std::vector<Collider*>& out,
                     QueryTriggers triggers = QueryTriggers::Include) const;
  // Colliders a circle moving from origin along direction meets, nearest first; colliders it
  // overlaps at the start are met at distance 0.
  int circle_cast_all(Vec2 origin, float radius, Vec2 direction, float distance, uint32_t layer_mask,
                      std::vector<RaycastHit>& out, QueryTriggers triggers = QueryTriggers::Include) const;
  bool circle_cast(Vec2 origin, float radius, Vec2 direction, float distance, uint32_t layer_mask, RaycastHit& hit,
                   QueryTriggers triggers = QueryTriggers::Include) const;
  // Colliders containing the point. Returns the count.
  int overlap_point(Vec2 point, uint32_t layer_mask, std::vector<Collider*>& out,
                    QueryTriggers triggers = QueryTriggers::Include) const;

  // Counts, for tests and benchmarks.
  int body_count() const;
  int touching_count() const;

  physics_detail::WorldState& state() { return *state_; }

 private:
  Runtime& runtime_;
  std::unique_ptr<physics_detail::WorldState> state_;
};

// The runtime's physics world, made (and added to the physics step) on first use.
PhysicsWorld& physics(Runtime& runtime);

}  // namespace engine
