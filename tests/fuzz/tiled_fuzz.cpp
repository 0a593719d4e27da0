// The Tiled map reader and everything the level checker does with a map: binding it into a
// scene (built inactive), the collision merge and the level rules.
#include "fuzz_support.h"
#include "game/level/level_checker.h"
#include "game/register_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = (game::register_game_components(), true);
  (void)registered;
  fuzz::quiet_log();
  std::string file = fuzz::write_input(data, size, "map.tmj");
  check_level_file(file);
  return 0;
}
