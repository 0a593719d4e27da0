/*
 * Gives pickups their parting sound and flash, each skipped when its name or path is empty.
 */
#include "game/bonus/pickup_feedback.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"
#include "game/sound/sound_manager.h"

namespace bonus {

void play_pickup_sound(engine::Runtime& rt, std::string_view sound) {
  if (sound.empty()) return;
  // The pitch is drawn anew on each call, so repeated pickups vary in sound.
  SoundManager::instance(rt).PlaySound(sound, rt.random().range(kMinPitch, kMaxPitch));
}

void spawn_shine(engine::Runtime& rt, const engine::AssetPath& shine, const engine::Object& at) {
  if (shine.empty()) return;
  rt.pool().spawn(shine.path, at.position(), at.rotation());
}

}  // namespace bonus
