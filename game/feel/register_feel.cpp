#include "game/feel/register_feel.h"

#include "engine/assets/component_registry.h"
#include "game/feel/hit_flash.h"
#include "game/feel/hurt_pulse.h"

namespace game {

void register_feel_components() {
  auto& r = engine::ComponentRegistry::global();
  r.add<HitFlash>();
  r.add<HurtPulse>();
}

}  // namespace game
