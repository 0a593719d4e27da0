#pragma once
// Settings that point at another object of the same tree by path, or at a component on it.
#include <string>

#include "engine/core/object.h"
#include "engine/core/weak.h"

namespace engine {

struct ObjectRef {
  std::string path;  // relative to the template's root; "/A/B" from the scene's roots
  Weak<Object> target;
  Object* get() const { return target.get(); }
  explicit operator bool() const { return target.get() != nullptr; }
};

template <class T>
struct ComponentRef {
  std::string path;
  Weak<T> target;
  T* get() const { return target.get(); }
  T* operator->() const { return target.get(); }
  explicit operator bool() const { return target.get() != nullptr; }
};

// A resource path setting ("Prefabs/Tank/Bullet"), kept as text; loaded by whoever uses it.
struct AssetPath {
  std::string path;
  bool empty() const { return path.empty(); }
};

}  // namespace engine
