#include "game/damage/preload_money.h"

#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"

PreloadMoney& PreloadMoney::instance(engine::Runtime& runtime) { return runtime.single_instance<PreloadMoney>(); }

void PreloadMoney::on_create() {
  m_prefabs = {{NameMoney::BRONZE, "Prefabs/Bonus/Money/BronzeMoney"},
               {NameMoney::SILVER, "Prefabs/Bonus/Money/SilverMoney"},
               {NameMoney::GOLD, "Prefabs/Bonus/Money/GoldMoney"}};
  // A missing template is logged by the pool; spawning it later yields nothing.
  for (auto& [name, path] : m_prefabs) runtime().pool().preload(path, kPreloadCount);
}

const std::string& PreloadMoney::GetPrefabMoney(NameMoney name) const {
  static const std::string none;
  auto it = m_prefabs.find(name);
  return it == m_prefabs.end() ? none : it->second;
}
