#include "engine/assets/scene_file.h"

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

SceneBuilder scene_file_builder(Runtime& runtime, std::string_view name) {
  std::string path = "scenes/" + std::string(name);
  auto file = runtime.assets().find_file(path, {".json"});
  if (!file) return {};
  std::string file_name = *file;
  return [file_name](Runtime& rt, Scene& scene) {
    DataValue data;
    std::string error;
    if (!parse_json_file(file_name, data, error)) {
      log(file_name + ": not valid JSON: " + error);
      return false;
    }
    const DataValue* objects = data.is_object() ? data.get("objects") : nullptr;
    if (!objects || !objects->is_array()) {
      log(file_name + ": a scene file should be an object with \"objects\": [...]");
      return false;
    }
    LoadErrors errors;
    std::vector<ObjectSpec> specs(objects->items.size());
    for (std::size_t i = 0; i < specs.size(); ++i)
      parse_object_spec(objects->items[i], specs[i], file_name, "objects/" + std::to_string(i), rt.assets(), errors);
    for (auto& m : errors.messages) log(m);
    for (auto& spec : specs) instantiate(spec, scene);
    return errors.empty();
  };
}

}  // namespace engine
