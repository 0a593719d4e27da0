/*
 * Turns an object's container setting into a scene object in two steps: one function picks the
 * path text, and another walks it name by name, reusing what exists and creating the rest. Lookups
 * pass over objects pending destruction, so nothing new is hung below a container that is about to
 * vanish. The inactive flag is applied only to objects made at the root, not to children made
 * further down.
 */
#include "engine/level/level_containers.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

// The views point into the caller's text, which must outlive the result. Empty pieces are dropped,
// so "/Traps//Saws/" gives "Traps" and "Saws".
std::vector<std::string_view> path_names(std::string_view path) {
  std::vector<std::string_view> names;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    if (!name.empty()) names.push_back(name);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return names;
}

Object* child_named(const Object& parent, std::string_view name) {
  for (std::size_t i = 0; i < parent.child_count(); ++i)
    if (parent.child(i)->name() == name && !parent.child(i)->destroy_pending()) return parent.child(i);
  return nullptr;
}

Object* root_named(const Scene& scene, std::string_view name) {
  for (std::size_t i = 0; i < scene.root_count(); ++i)
    if (scene.root(i)->name() == name && !scene.root(i)->destroy_pending()) return scene.root(i);
  return nullptr;
}

Object* make_root(Scene& scene, std::string_view name, bool make_inactive) {
  Object* o = scene.create_object(std::string(name));
  if (make_inactive) o->set_active(false);
  return o;
}

}  // namespace

std::string container_path(const tiled::ObjectLayer& layer, const tiled::Object& object) {
  // The test is on the pointer and not on the text, so an empty string on the object still wins
  // over the layer's setting.
  if (const std::string* own = object.properties.get<std::string>("container")) return *own;
  if (const std::string* layers = layer.properties.get<std::string>("container")) return *layers;
  return layer.name;
}

Object* level_object(Scene& scene, bool make_inactive) {
  if (Object* level = root_named(scene, kLevelObjectName)) return level;
  Object* level = make_root(scene, kLevelObjectName, make_inactive);
  level->set_tag(std::string(kLevelObjectName));
  return level;
}

Object* container_object(Scene& scene, std::string_view path, bool make_inactive) {
  std::vector<std::string_view> names = path_names(path);
  Object* at = nullptr;
  std::size_t i = 0;
  if (!path.empty() && path.front() == '/') {
    if (names.empty()) return nullptr;
    at = root_named(scene, names[0]);
    // A missing "Level" goes through level_object here too, so that it gets its tag like one made
    // for a relative path.
    if (!at) at = names[0] == kLevelObjectName ? level_object(scene, make_inactive) : make_root(scene, names[0], make_inactive);
    // The first name is resolved already; the walk below starts at the second.
    i = 1;
  } else {
    at = level_object(scene, make_inactive);
    if (!names.empty() && names[0] == kLevelObjectName) i = 1;
  }
  for (; i < names.size(); ++i) {
    Object* next = child_named(*at, names[i]);
    at = next ? next : scene.create_object(std::string(names[i]), at);
  }
  return at;
}

}  // namespace engine
