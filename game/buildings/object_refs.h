#pragma once
// Settings naming objects elsewhere in the level ("/Level/Gates/gate_a") may be set before that
// object is built; these look the path up again when the reference is still empty.
#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/object.h"

inline engine::Object* resolve_ref(engine::ObjectRef& ref, engine::Object& owner) {
  if (!ref.target && !ref.path.empty())
    if (engine::Object* o = engine::resolve_object_path(&owner, ref.path)) ref.target = o->handle();
  engine::Object* o = ref.get();
  return o && !o->destroy_pending() ? o : nullptr;
}

template <class T>
T* resolve_ref(engine::ComponentRef<T>& ref, engine::Object& owner) {
  if (!ref.target && !ref.path.empty())
    if (engine::Object* o = engine::resolve_object_path(&owner, ref.path))
      if (T* c = o->template get_component<T>()) ref.target = c->template weak_self<T>();
  return ref.get();
}
