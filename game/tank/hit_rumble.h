#pragma once
// A hit on a player tank rumbles that player's controller (or the phone), unless the player
// turned vibration off in the settings.
#include <string_view>

namespace engine {
class Runtime;
}

namespace hit_rumble {

inline constexpr const char* kVibrationKey = "VIBRATION_ON";  // 0: never vibrate; absent: on
inline constexpr int kHitMs = 120;
inline constexpr int kDeathMs = 400;

bool vibration_on();
// damage as a share of the tank's full health decides the strength; player_name "pl1"/"pl2".
void on_hit(engine::Runtime& runtime, std::string_view player_name, float damage_share, bool died);

}  // namespace hit_rumble
