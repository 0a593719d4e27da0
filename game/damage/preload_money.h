#pragma once
// Keeps the three coin templates (kept across scenes) and preloads them into the pool once.
#include <map>
#include <string>

#include "engine/core/component.h"

class PreloadMoney : public engine::Component {
  TREADFIRE_COMPONENT(PreloadMoney)
 public:
  enum class NameMoney : int { BRONZE = 1, SILVER = 2, GOLD = 3 };
  static constexpr int kPreloadCount = 10;

  static PreloadMoney& instance(engine::Runtime& runtime);
  // The coin templates by kind.
  static const std::map<NameMoney, std::string>& prefab_paths();

  // The coin template's resource path; empty for an unknown kind.
  const std::string& GetPrefabMoney(NameMoney name) const;

  void on_create() override;

 private:
  std::map<NameMoney, std::string> m_prefabs;
};
