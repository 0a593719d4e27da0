/*
 * Turns a scene's JSON into object specs, then hands back a builder that re-reads the file on each
 * run and instantiates the specs into the scene.
 */
#include "engine/assets/scene_file.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

bool read_scene_file(const std::string& file, Assets& assets, std::vector<ObjectSpec>& specs, LoadErrors& errors) {
  DataValue data;
  std::string error;
  if (!parse_json_file(file, data, error)) {
    errors.add(file, "", "not valid JSON: " + error);
    return false;
  }
  const DataValue* objects = data.is_object() ? data.get("objects") : nullptr;
  if (!objects || !objects->is_array()) {
    errors.add(file, "", "a scene file should be an object with \"objects\": [...]");
    return false;
  }
  // Replaces whatever the caller had in specs. A fault inside one object goes to errors, yet the
  // result is still true.
  specs.assign(objects->items.size(), ObjectSpec{});
  for (std::size_t i = 0; i < specs.size(); ++i)
    parse_object_spec(objects->items[i], specs[i], file, "objects/" + std::to_string(i), assets, errors);
  return true;
}

SceneBuilder scene_file_builder(Runtime& runtime, std::string_view name) {
  std::string path = "scenes/" + std::string(name);
  auto file = runtime.assets().find_file(path, {".json"});
  if (!file) return {};
  // Copied into the lambda, since the builder may run after this function has returned.
  std::string file_name = *file;
  return [file_name](Runtime& rt, Scene& scene) {
    LoadErrors errors;
    std::vector<ObjectSpec> specs;
    bool read = read_scene_file(file_name, rt.assets(), specs, errors);
    for (auto& m : errors.messages) log(m);
    if (!read) return false;
    InstantiateOptions options;
    options.file = file_name;
    for (auto& spec : specs) instantiate(spec, scene, options);
    // Faulty objects were reported and the rest still built, but the builder then returns false.
    return errors.empty();
  };
}

}  // namespace engine
