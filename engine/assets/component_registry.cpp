/*
 * Keeps a process-wide table that maps a component's type name to its description, ordered by
 * name.
 */
#include "engine/assets/component_registry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::global() {
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::set_hooks(Component& c, uint8_t hooks) { c.hooks_ = hooks; }

ComponentType& ComponentRegistry::put(ComponentType type) {
  auto& slot = types_[type.name];
  // A name registered twice gets the newer type; the old one is destroyed, so pointers find
  // returned for it dangle.
  slot = std::make_unique<ComponentType>(std::move(type));
  return *slot;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> out;
  for (auto& [name, type] : types_) out.push_back(name);
  return out;
}

}  // namespace engine
