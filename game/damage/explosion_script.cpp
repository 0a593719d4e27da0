/*
 * Passes the owning object to the pool's despawn when destroy_object() is called.
 */
#include "game/damage/explosion_script.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"

void explosionScript::destroy_object() { runtime().pool().despawn(&object()); }
