#pragma once
// Where a map's objects go in the scene. Each object layer names a container below the scene's
// "Level" object: layer "Enemy" fills "Level/Enemy"; a layer inside a group, or a name with
// slashes, gives a deeper path ("Traps/Saws" is "Level/Traps/Saws"; a leading "Level/" may be
// written or not). A string property "container" on the layer, or on one object, names the path
// instead; a path starting with "/" starts from the scene's roots ("/Pickups"), and "" is
// "Level" itself. Missing containers are made.
#include <string>
#include <string_view>

#include "engine/assets/tiled/map.h"

namespace engine {

class Object;
class Scene;

inline constexpr std::string_view kLevelObjectName = "Level";

// The container path of one object: its own "container", else the layer's, else the layer name.
std::string container_path(const tiled::ObjectLayer& layer, const tiled::Object& object);

// The scene's root "Level", made and tagged "Level" when missing (inactive when asked).
Object* level_object(Scene& scene, bool make_inactive = false);

// Finds or makes the container a path names; null for a path naming nothing ("/").
Object* container_object(Scene& scene, std::string_view path, bool make_inactive = false);

}  // namespace engine
