/*
 * Builds the objects of the object layers through one builder that holds the map, scene, assets
 * and report for the whole run. Each object has its points checked and its container found, is
 * created inactive from a template or as a bare marker, is placed, receives its properties, and
 * only then is switched on. Keeping that order means an object is in position and fully set when
 * it becomes active. One that cannot be built is reported and left out, and the run goes on with
 * the next.
 */
#include "engine/level/map_objects.h"

#include "engine/assets/assets.h"
#include "engine/level/level_containers.h"
#include "engine/level/path_points.h"
#include "engine/level/property_override.h"
#include "engine/assets/template.h"
#include "engine/assets/tiled/world_space.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

using tiled::detail::in_quotes;

bool is_line(tiled::ObjectKind kind) { return kind == tiled::ObjectKind::Polyline || kind == tiled::ObjectKind::Polygon; }

// Whether a template's root starts active, following its base templates.
bool starts_active(const ObjectSpec& spec) {
  // The nearest template in the chain that states a value wins; a chain where none does counts as
  // active.
  if (spec.has_active) return spec.active;
  return spec.base ? starts_active(spec.base->root) : true;
}

class ObjectBuilder {
 public:
  ObjectBuilder(const tiled::Map& map, Scene& scene, Assets& assets, bool inactive, BindReport& report)
      : map_(map), scene_(scene), assets_(assets), inactive_(inactive), report_(report) {}

  // True adds one to the count of built objects. False is returned only while the object itself
  // does not exist yet, though its container may have been made by then. A property that fails is
  // reported, but the object stays and still counts.
  bool build(const tiled::ObjectLayer& layer, const tiled::Object& object) {
    std::string place = object_place(layer, object);
    if (!check_points(object, place)) return false;
    std::string path = container_path(layer, object);
    Object* container = container_object(scene_, path, inactive_);
    if (!container) {
      report_.error(place, "container " + in_quotes(path) + " names no object; expected a path such as \"Enemy\" or \"/Pickups\"");
      return false;
    }
    // This is the state wanted at the end, not the current one. Instantiating a template may turn
    // it off but never on.
    bool active = object.visible;
    Object* o = nullptr;
    if (!object.class_name.empty()) {
      o = instantiate_template(object, *container, place, active);
      if (!o) return false;
    } else {
      // Points and lines are useful as bare markers, so they pass silently. Another shape without
      // a class is more likely a forgotten one: it gets a warning, and the marker is still made.
      if (object.kind != tiled::ObjectKind::Point && !is_line(object.kind))
        report_.warning(place, "has no class, so it only marks a place; set its class to a template's resource path "
                               "(\"Prefabs/Enemy/Scout\") to place one");
      o = scene_.create_object(marker_name(object), container);
      // Markers start inactive like template instances, so both take the same path to being
      // switched on below.
      o->set_active(false);
    }
    place_object(layer, object, *o);
    apply_properties(object, *o, place);
    if (active && !inactive_) o->set_active(true);
    return true;
  }

 private:
  bool check_points(const tiled::Object& object, const std::string& place) {
    // An open line needs 2 points and a closed one 3. Other kinds need 0 and so pass whatever they
    // hold; a polyline with one point fails with "needs at least 2 points, found 1".
    std::size_t least = object.kind == tiled::ObjectKind::Polyline ? 2 : object.kind == tiled::ObjectKind::Polygon ? 3 : 0;
    if (object.points.size() >= least) return true;
    report_.error(place, "a " + std::string(to_string(object.kind)) + " needs at least " + std::to_string(least) +
                             " points, found " + std::to_string(object.points.size()));
    return false;
  }

  static std::string marker_name(const tiled::Object& object) {
    return object.name.empty() ? std::string(to_string(object.kind)) + "_" + std::to_string(object.id) : object.name;
  }

  Object* instantiate_template(const tiled::Object& object, Object& container, const std::string& place, bool& active) {
    std::string what = "class " + in_quotes(object.class_name);
    if (!assets_.template_exists(object.class_name)) {
      report_.error(place, what + " names no template; expected the resource path of one, such as "
                                  "\"Prefabs/Enemy/Scout\" for assets/Prefabs/Enemy/Scout.json");
      return nullptr;
    }
    LoadErrors errors;
    std::shared_ptr<const Template> t = assets_.load_template(object.class_name, errors);
    // Messages are passed on even when a template comes back, so an error here does not by itself
    // mean that the object is absent.
    for (const std::string& message : errors.messages) report_.error(place, what + ": " + message);
    if (!t) return nullptr;
    InstantiateOptions options;
    options.parent = &container;
    options.force_inactive = true;  // the overrides go in before any hook runs
    Object* o = instantiate(*t, scene_, options);
    if (!object.name.empty()) o->set_name(object.name);
    // Forcing the instance inactive hides the template's own starting state, so that is read from
    // its spec. Both sides must agree: a hidden object stays off although its template starts
    // active, and a visible one stays off when its template starts inactive.
    active = active && starts_active(t->root);
    return o;
  }

  void place_object(const tiled::ObjectLayer& layer, const tiled::Object& object, Object& o) {
    tiled::WorldSpace space(map_, layer);
    o.set_position(space.position(object));
    o.set_rotation(tiled::WorldSpace::rotation(object));
    if (!is_line(object.kind)) return;
    auto* path = o.get_component<PathPoints>();
    // A template may bring its own PathPoints; that one is reused and its points are replaced by
    // the drawn line.
    if (!path) path = o.add_component<PathPoints>();
    path->points = space.points(object);
    path->closed = object.kind == tiled::ObjectKind::Polygon;
  }

  void apply_properties(const tiled::Object& object, Object& o, const std::string& place) {
    for (const tiled::Property& property : object.properties) {
      std::string at = place + ", property " + in_quotes(property.name);
      if (is_level_property(property.name)) {
        // The value has already been used to choose the container, so only its type is checked
        // here. Skipping the rest keeps the name from being treated as a field of the instance.
        if (property.type() != tiled::PropertyType::String) report_.error(at, "expected a string naming a container path");
        continue;
      }
      std::string error;
      // A failed override does not stop the ones after it, so one run reports them all.
      if (!apply_property_override(o, property, map_, error)) report_.error(at, error);
    }
  }

  const tiled::Map& map_;
  Scene& scene_;
  Assets& assets_;
  bool inactive_;
  BindReport& report_;
};

}  // namespace

int build_map_objects(const tiled::Map& map, Scene& scene, Assets& assets, bool build_inactive, BindReport& report) {
  ObjectBuilder builder(map, scene, assets, build_inactive, report);
  int built = 0;
  for (const tiled::ObjectLayer& layer : map.object_layers) {
    // Checked here, once per layer, so that a wrong type is not repeated for each object in it.
    if (const tiled::Property* p = layer.properties.find("container"); p && p->type() != tiled::PropertyType::String)
      report.error("layer " + in_quotes(layer.name) + ", property \"container\"", "expected a string naming a container path");
    for (const tiled::Object& object : layer.objects) built += builder.build(layer, object);
  }
  return built;
}

}  // namespace engine
