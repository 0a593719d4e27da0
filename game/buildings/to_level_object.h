#pragma once
// Files its object into a container of the level ("Enemy", "Building") when created, so level
// designers can place enemies and buildings anywhere. Also the one lookup of those containers.
#include <string>

#include "engine/assets/fields.h"
#include "engine/core/component.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

class ToLevelObject : public engine::Component {
  TREADFIRE_COMPONENT(ToLevelObject)
 public:
  std::string m_name_object;

  // The child name of the first object tagged "Level", or null (also when none is tagged so,
  // or it is being destroyed).
  static engine::Object* get_layer_in_level(engine::Scene& scene, const std::string& name);

  void on_create() override;

  static void fields(engine::Fields<ToLevelObject>& f) { f.add("m_name_object", &ToLevelObject::m_name_object); }
};
