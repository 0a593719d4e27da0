/*
 * Maps coin kinds to prefab paths and fills the pool with copies when the single instance is
 * created. Callers go through instance() and then GetPrefabMoney().
 */
#include "game/damage/preload_money.h"

#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"

PreloadMoney& PreloadMoney::instance(engine::Runtime& runtime) { return runtime.single_instance<PreloadMoney>(); }

const std::map<PreloadMoney::NameMoney, std::string>& PreloadMoney::prefab_paths() {
  // Built on the first call and shared afterwards, so the returned reference stays valid.
  static const std::map<NameMoney, std::string> paths = {{NameMoney::BRONZE, "Prefabs/Bonus/Money/BronzeMoney"},
                                                         {NameMoney::SILVER, "Prefabs/Bonus/Money/SilverMoney"},
                                                         {NameMoney::GOLD, "Prefabs/Bonus/Money/GoldMoney"}};
  return paths;
}

void PreloadMoney::on_create() {
  m_prefabs = prefab_paths();
  // A missing template is logged by the pool; spawning it later yields nothing.
  for (auto& [name, path] : m_prefabs) runtime().pool().preload(path, kPreloadCount);
}

const std::string& PreloadMoney::GetPrefabMoney(NameMoney name) const {
  // Static because the function returns a reference; a local string would be gone by the time the
  // caller reads it.
  static const std::string none;
  auto it = m_prefabs.find(name);
  return it == m_prefabs.end() ? none : it->second;
}
