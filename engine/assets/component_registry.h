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

// A no-argument operation of a component that data may call by name (animation events).
using ComponentMethod = std::function<void(Component&)>;

struct ComponentType {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::map<std::string, ComponentMethod, std::less<>> methods;
  const FieldInfo* field(std::string_view n) const {
    for (auto& f : fields)
      if (f.name == n) return &f;
    return nullptr;
  }
  const ComponentMethod* method(std::string_view n) const {
    auto it = methods.find(n);
    return it == methods.end() ? nullptr : &it->second;
  }
};

// Operations of a component type callable by name, declared once like its fields:
//   static void methods(engine::Methods<Shine>& m) { m.add("destroy_object", &Shine::destroy_object); }
template <class T>
class Methods {
 public:
  explicit Methods(std::map<std::string, ComponentMethod, std::less<>>& out) : out_(out) {}
  template <class B>
  Methods& add(const char* name, void (B::*method)()) {
    static_assert(std::is_base_of_v<B, T>);
    out_[name] = [method](Component& c) { (static_cast<T&>(c).*method)(); };
    return *this;
  }
  // Takes over the operations a base class declares.
  template <class B>
  Methods& inherit() {
    static_assert(std::is_base_of_v<B, T>);
    Methods<B> base(out_);
    B::methods(base);
    return *this;
  }

 private:
  std::map<std::string, ComponentMethod, std::less<>>& out_;
};

template <class T>
concept HasFields = requires(Fields<T>& f) { T::fields(f); };
template <class T>
concept HasMethods = requires(Methods<T>& m) { T::methods(m); };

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
    if constexpr (HasMethods<T>) {
      Methods<T> m(type.methods);
      T::methods(m);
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
