/*
 * On creation, walks a fixed table of templates, has the runtime's pool preload them, and records
 * in pools those that succeeded.
 */
#include "game/core/pool_setup.h"

#include "engine/assets/assets.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"

const std::vector<std::pair<std::string, int>>& PoolSetup::preloaded() {
  static const std::vector<std::pair<std::string, int>> table = {
      {"Tank/Bullet", 20}, {"Tank/Explosion", 20}, {"Tank/fireShoot", 10}, {"Tank/Trails", 300}, {"Tank/Sparks", 20}};
  return table;
}

void PoolSetup::on_create() {
  auto& assets = runtime().assets();
  for (auto& [name, count] : preloaded()) {
    std::string path = "Prefabs/" + name;
    if (!assets.template_exists(path)) continue;  // a missing template is skipped
    auto prefab = assets.load_template(path);
    // A template that fails to load or preload gets no entry in pools, and the loop goes on.
    if (!prefab || !runtime().pool().preload(path, count)) continue;
    pools.push_back({name, prefab, count});
  }
}
