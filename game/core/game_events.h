/*
 * Declares the messenger's event names as typed constants, so that the template arguments of
 * EventName say what a sender passes and a listener takes. CameraShake, for example, binds BOOM to
 * a method without parameters and BM to one that takes a float. Names that depend on the player
 * are built by player_event instead; it returns a plain string that carries no payload type, so
 * its users must keep to the payload noted at the suffixes.
 */
#pragma once
// The game's event names with their one payload each. Names formed at run time from a player
// prefix ("pl1" + "_hp") use the suffix constants.
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/events/messenger.h"
#include "game/core/type_damage.h"

namespace engine {
// A declaration is enough, as the camera events carry only a pointer.
class Object;
}

namespace GameEvents {

using engine::EventName;

inline constexpr EventName<> DestroyPlayer{"DestroyPlayer"};
inline constexpr EventName<> DestroyPlayerTwo{"DestroyPlayerTwo"};
inline constexpr EventName<> pl1_rest_life{"pl1_rest_life"};
inline constexpr EventName<> pl2_rest_life{"pl2_rest_life"};
inline constexpr EventName<int> pl1_mon{"pl1_mon"};
inline constexpr EventName<int> pl1_sc{"pl1_sc"};
inline constexpr EventName<> kill{"kill"};
inline constexpr EventName<> NextLevel{"NextLevel"};
// A camera rig listens to the name in its own m_set_trsf_to_cam field, "SetTrsfToCam" by default,
// so changing the text here alone would cut the rig off.
inline constexpr EventName<engine::Object*> SetTrsfToCam{"SetTrsfToCam"};
inline constexpr EventName<engine::Object*> SetTrsfToCam_2{"SetTrsfToCam_2"};
inline constexpr EventName<> BossActivate{"BossActivate"};
inline constexpr EventName<> BossDestroy{"BossDestroy"};
// Carries no strength: CameraShake answers with a fixed power of 1 for one second.
inline constexpr EventName<> BOOM{"BOOM"};
// The float is the strength; CameraShake adds it to a game shake that is already running, up to 1.
inline constexpr EventName<float> BM{"BM"};
inline constexpr EventName<float, float> EHP{"EHP"};
// Floating texts: world position and the text.
inline constexpr EventName<engine::Vec3, std::string> TxN{"TxN"};
inline constexpr EventName<engine::Vec3, std::string> TxR{"TxR"};
inline constexpr EventName<engine::Vec3, std::string> TxG{"TxG"};
inline constexpr EventName<engine::Vec3, std::string> TxGL{"TxGL"};
inline constexpr EventName<bool> Radar{"Radar"};
// A hit that hurt a player: 1 or 2.
inline constexpr EventName<int> PlayerHurt{"PlayerHurt"};
inline constexpr EventName<Dravo::TypeDamage, float> StartDebuff{"StartDebuff"};
// Carries the type alone, without the float of StartDebuff, so listeners can tell debuffs apart
// only by type.
inline constexpr EventName<Dravo::TypeDamage> StopDebuff{"StopDebuff"};
inline constexpr EventName<> ClearAllEffect{"ClearAllEffect"};
inline constexpr EventName<> Damage_1_5{"Damage_1_5"};
inline constexpr EventName<> Dollar2x{"Dollar2x"};
inline constexpr EventName<int> ShowMoney{"ShowMoney"};
inline constexpr EventName<> ToMenu{"ToMenu"};
// This event and the buy events below have no payload, so a listener has to know the current tank
// itself.
inline constexpr EventName<> unlock_curr_tank{"unlock_curr_tank"};
inline constexpr EventName<> buy_hp_curr_tank{"buy_hp_curr_tank"};
inline constexpr EventName<> buy_arm_curr_tank{"buy_arm_curr_tank"};
inline constexpr EventName<> buy_speed_curr_tank{"buy_speed_curr_tank"};
inline constexpr EventName<> buy_reload_curr_tank{"buy_reload_curr_tank"};
inline constexpr EventName<> buy_weapon_2_curr_tank{"buy_weapon_2_curr_tank"};
inline constexpr EventName<> buy_weapon_3_curr_tank{"buy_weapon_3_curr_tank"};
inline constexpr EventName<> hide_panel_buy{"hide_panel_buy"};
// "StartBuff"/"StopBuff" carry the effect system's buff_effect; declared with it.

// Player-prefixed names: prefix ("pl1", "pl2") + suffix, each with a float payload.
inline constexpr std::string_view kHpSuffix = "_hp";
inline constexpr std::string_view kMaxHpSuffix = "_maxhp";
inline constexpr std::string_view kArmorSuffix = "_arm";
inline constexpr std::string_view kMaxArmorSuffix = "_maxarm";
inline constexpr std::string_view kRestLifeSuffix = "_rest_life";
inline constexpr std::string_view kMoneySuffix = "_mon";
inline constexpr std::string_view kScoreSuffix = "_sc";
// Adds no separator, which is why each suffix starts with its own underscore: "pl1" and
// kMaxHpSuffix give "pl1_maxhp".
inline std::string player_event(std::string_view prefix, std::string_view suffix) {
  return std::string(prefix) + std::string(suffix);
}

}  // namespace GameEvents
