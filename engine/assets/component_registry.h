#pragma once
// Component types known to data files by name, each with its settings.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/component.h"

namespace engine {

struct ComponentType {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  const FieldInfo* field(std::string_view n) const {
    for (auto& f : fields)
      if (f.name == n) return &f;
    return nullptr;
  }
};

template <class T>
concept HasFields = requires(Fields<T>& f) { T::fields(f); };

class ComponentRegistry {
 public:
  static ComponentRegistry& global();

  template <class T>
  ComponentType& add() {
    ComponentType type;
    type.name = std::string(T::kTypeName);
    type.create = [] {
      auto c = std::make_unique<T>();
      set_hooks(*c, Component::hook_mask<T>());
      return std::unique_ptr<Component>(std::move(c));
    };
    if constexpr (HasFields<T>) {
      Fields<T> f(type.fields);
      T::fields(f);
    }
    return put(std::move(type));
  }

  const ComponentType* find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  static void set_hooks(Component& c, uint8_t hooks);
  ComponentType& put(ComponentType type);
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> types_;
};

}  // namespace engine
