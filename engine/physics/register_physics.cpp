/*
 * Adds the rigid body and the two collider shapes, box and circle, to the process-wide registry of
 * component types.
 */
#include "engine/assets/component_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void register_physics_components() {
  auto& registry = ComponentRegistry::global();
  registry.add<Rigidbody>();
  registry.add<BoxCollider>();
  registry.add<CircleCollider>();
}

}  // namespace engine
