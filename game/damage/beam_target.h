#pragma once
// What a beam stops at among the colliders its ray meets: the nearest solid one that is not the
// shooter's own object. Triggers (pickups, zones) let it pass.
#include <limits>
#include <vector>

namespace engine {
class Object;
struct RaycastHit;
}  // namespace engine

// Null when no hit qualifies; hits at max_distance or beyond do not count.
const engine::RaycastHit* nearest_beam_target(const std::vector<engine::RaycastHit>& hits, const engine::Object& shooter,
                                              float max_distance = std::numeric_limits<float>::infinity());
