#pragma once
// The objects of a map's object layers in the scene. An object's class names a template by
// resource path ("Prefabs/Enemy/Scout"); it is built into its container (level_containers.h) at
// the object's world position and rotation, named after the object when it has a name, and its
// custom properties override the template's settings (property_override.h) before any of its
// hooks run. An object hidden in the editor starts inactive. Objects without a class become
// plain marker objects named after them (unnamed ones "point_12", "polyline_7"). Polylines and
// polygons, with or without a class, carry PathPoints with their points in world units.
#include "engine/level/bind_report.h"
#include "engine/assets/tiled/map.h"

namespace engine {

class Assets;
class Scene;

// Returns how many objects were built. build_inactive builds without running any hooks (the
// level checker).
int build_map_objects(const tiled::Map& map, Scene& scene, Assets& assets, bool build_inactive, BindReport& report);

}  // namespace engine
