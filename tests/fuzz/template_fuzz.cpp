// Templates and scene files: the JSON conversion and the object reader, with every setting
// checked against the game's real component types. Named templates come from the shipped
// assets.
#include "engine/assets/assets.h"
#include "engine/assets/data_value.h"
#include "engine/assets/template.h"
#include "fuzz_support.h"
#include "game/register_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = (game::register_game_components(), true);
  (void)registered;
  static engine::Assets assets;
  fuzz::quiet_log();
  assets.clear_cache();
  engine::DataValue root;
  std::string error;
  if (!engine::parse_json_text(std::string_view(reinterpret_cast<const char*>(data), size), root, error)) return 0;
  engine::LoadErrors errors;
  const engine::DataValue* objects = root.is_object() ? root.get("objects") : nullptr;
  if (objects && objects->is_array()) {  // a scene file
    for (std::size_t i = 0; i < objects->items.size(); ++i) {
      engine::ObjectSpec spec;
      engine::parse_object_spec(objects->items[i], spec, "fuzz.json", "objects/" + std::to_string(i), assets, errors);
    }
  } else {
    engine::ObjectSpec spec;
    engine::parse_object_spec(root, spec, "fuzz.json", "", assets, errors);
  }
  return 0;
}
