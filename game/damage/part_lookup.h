#pragma once
// Finding the optional parts a component keeps: a weak reference that is empty when the part
// is missing, and a component on a child path.
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/weak.h"

template <class T>
engine::Weak<T> weak_of(T* c) {
  return c ? c->template weak_self<T>() : engine::Weak<T>();
}

template <class T>
T* find_on_child(const engine::Object& root, std::string_view path) {
  engine::Object* child = root.find(path);
  return child ? child->get_component<T>() : nullptr;
}
