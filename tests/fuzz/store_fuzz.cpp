// The save store's file: whatever it holds, opening loads it or puts it aside, and saving after
// that writes a file the next start loads.
#include <filesystem>

#include "engine/store/key_value_store.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet_log();
  std::filesystem::path folder = fuzz::scratch_folder() / "store";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  fuzz::write_input(data, size, "store/store.json");
  engine::KeyValueStore store;
  store.open(folder);
  store.set_int("fuzz", 1);
  if (store.save()) {
    engine::KeyValueStore again;
    if (!again.open(folder) || again.get_int("fuzz") != 1) __builtin_trap();  // a save must reload
  }
  return 0;
}
