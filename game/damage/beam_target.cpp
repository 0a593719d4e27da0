/*
 * Finds the closest qualifying hit in one pass, so the hits may come in any order.
 */
#include "game/damage/beam_target.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

const engine::RaycastHit* nearest_beam_target(const std::vector<engine::RaycastHit>& hits, const engine::Object& shooter,
                                              float max_distance) {
  const engine::RaycastHit* nearest = nullptr;
  for (const engine::RaycastHit& h : hits) {
    if (!h.collider || h.collider->is_trigger() || h.object() == &shooter) continue;
    if (h.distance >= max_distance) continue;
    if (!nearest || h.distance < nearest->distance) nearest = &h;
  }
  // Points into hits, so the result must not outlive that vector or a change to it.
  return nearest;
}
