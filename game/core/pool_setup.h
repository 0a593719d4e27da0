#pragma once
// Fills the object pool when a level starts, so the frequent spawns of a battle create nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/core/component.h"

namespace engine {
struct Template;
}

class PoolSetup : public engine::Component {
  TREADFIRE_COMPONENT(PoolSetup)
 public:
  struct PoolPart {
    std::string m_name;
    std::shared_ptr<const engine::Template> prefab;
    int m_count = 0;
  };

  // The templates preloaded below "Prefabs/", in this order, with their copies.
  static const std::vector<std::pair<std::string, int>>& preloaded();

  std::vector<PoolPart> pools;

  void on_create() override;
};
