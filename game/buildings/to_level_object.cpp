/*
 * Finds a named container below the object tagged "Level" and moves its own object there on
 * creation.
 */
#include "game/buildings/to_level_object.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"

engine::Object* ToLevelObject::get_layer_in_level(engine::Scene& scene, const std::string& name) {
  engine::Object* level = scene.find_with_tag("Level");
  if (!level || level->destroy_pending()) return nullptr;
  engine::Object* layer = level->find(name);
  return layer && !layer->destroy_pending() ? layer : nullptr;
}

void ToLevelObject::on_create() {
  // An empty name leaves the object where it was placed, as does a container that is not found.
  if (m_name_object.empty()) return;
  engine::Object& o = object();
  if (engine::Object* layer = get_layer_in_level(o.scene(), m_name_object); layer && o.parent() != layer)
    o.set_parent(layer);
}
