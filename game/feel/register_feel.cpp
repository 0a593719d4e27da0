/*
 * Adds the feel components to the engine's global component registry; a new one needs its own line
 * in register_feel_components.
 */
#include "game/feel/register_feel.h"

#include "engine/assets/component_registry.h"
#include "game/feel/hit_flash.h"
#include "game/feel/hurt_pulse.h"
#include "game/feel/pickup_bob.h"
#include "game/feel/texture_scroll.h"

namespace game {

void register_feel_components() {
  auto& r = engine::ComponentRegistry::global();
  r.add<HitFlash>();
  r.add<HurtPulse>();
  r.add<PickupBob>();
  r.add<TextureScroll>();
}

}  // namespace game
