#include "engine/physics/physics_world.h"

#include "engine/core/component.h"
#include "engine/physics/detail/world_state.h"

namespace engine {

namespace {
// Holds the runtime's physics world as a single instance, so it lives as long as the
// runtime's persistent scene and ends with it.
class PhysicsHost : public Component {
  TREADFIRE_COMPONENT(PhysicsHost)
 public:
  std::unique_ptr<PhysicsWorld> world;
};
}  // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime)
    : runtime_(runtime), state_(std::make_unique<physics_detail::WorldState>()) {
  runtime_.add_fixed_step_system(this);
}

PhysicsWorld::~PhysicsWorld() { runtime_.remove_fixed_step_system(this); }

void PhysicsWorld::fixed_step(float dt) {
  state_->before_step(dt);
  state_->world.Step(dt, kVelocityIterations, kPositionIterations);
  state_->after_step();
  state_->deliver();
}

LayerMatrix& PhysicsWorld::layer_matrix() { return state_->matrix; }
const LayerMatrix& PhysicsWorld::layer_matrix() const { return state_->matrix; }

int PhysicsWorld::body_count() const { return int(state_->bodies.size()); }
int PhysicsWorld::touching_count() const {
  int n = 0;
  for (auto& t : state_->touching)
    if (t.contact) ++n;
  return n;
}

PhysicsWorld& physics(Runtime& runtime) {
  PhysicsHost& host = runtime.single_instance<PhysicsHost>();
  if (!host.world) host.world = std::make_unique<PhysicsWorld>(runtime);
  return *host.world;
}

}  // namespace engine
