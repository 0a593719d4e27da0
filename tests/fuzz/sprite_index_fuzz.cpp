// The sprite index the atlas tool writes (sprites.json): pages, sprites, slices, sequences.
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture_registry.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet_log();
  std::string file = fuzz::write_input(data, size, "sprites.json");
  engine::TextureRegistry textures;
  engine::SpriteAtlas atlas;
  atlas.load(file, textures);
  return 0;
}
