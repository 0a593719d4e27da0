/*
 * Small helpers for the moment of death: one draws a pitch and plays a sound, the other takes a
 * prefab from the pool.
 */
#include "game/damage/death_effects.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"
#include "game/sound/sound_manager.h"

void play_death_sound(engine::Runtime& runtime, std::string_view sound) {
  if (sound.empty()) return;
  float pitch = runtime.random().range(0.5f, 1.0f);
  SoundManager::instance(runtime).PlaySound(sound, pitch);
}

// Returns null for an empty path, so a caller using the result must check it.
engine::Object* spawn_at(engine::Runtime& runtime, const engine::AssetPath& prefab, const engine::Object& where) {
  if (prefab.empty()) return nullptr;
  return runtime.pool().spawn(prefab.path, where.position(), where.rotation());
}
