#include "game/tank/hit_rumble.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "game/core/save_load_manager.h"

namespace hit_rumble {

bool vibration_on() { return SaveLoadManager::GetInt(kVibrationKey, 1) > 0; }

void on_hit(engine::Runtime& runtime, std::string_view player_name, float damage_share, bool died) {
  if (!vibration_on()) return;
  // Even a scratch is felt; a hit of half the health or more rumbles at full strength.
  const float strength = died ? 1.0f : std::clamp(0.3f + damage_share * 1.4f, 0.3f, 1.0f);
  runtime.device().vibrate(died ? kDeathMs : kHitMs, strength, player_name == "pl2" ? 1 : 0);
}

}  // namespace hit_rumble
