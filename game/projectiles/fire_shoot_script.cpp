/*
 * Clears the parent first, so the object enters the pool already detached.
 */
#include "game/projectiles/fire_shoot_script.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"

void fireShootScript::destroy_object() {
  object().set_parent(nullptr);
  runtime().pool().despawn(&object());
}
