/*
 * Calls the resets of several subsystems in turn and clears the rate-us flag by plain assignment.
 * The log's once-only memory is cleared last, so a fault told during the earlier resets can be
 * told again.
 */
#include "game/reset_game_statics.h"

#include "engine/core/log.h"
#include "game/camera/camera_shake.h"
#include "game/core/constants.h"
#include "game/core/run_report.h"
#include "game/effects/effect_system.h"
#include "game/menus/rate_us.h"
#include "game/services/analytics_log.h"
#include "game/services/consent_service.h"

namespace game {

void reset_game_statics() {
  Dravo::Constants::reset_all();
  reset_run_outcome();
  EffectSystem::reset_multipliers();
  CameraShake::reset_shared();
  analytics_log::reset();
  consent_service::reset();
  RateUs::m_is_shoow = false;
  // A new game tells its faults again.
  engine::reset_log_once();
}

}  // namespace game
