/*
 * Returns the flash to the pool for reuse instead of destroying it.
 */
#include "game/bonus/shine.h"

#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"

void Shine::destroy_object() { runtime().pool().despawn(&object()); }
