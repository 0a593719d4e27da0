#pragma once
// Every key the game keeps in the persistent store, spelled as stored.
#include <string>
#include <string_view>

namespace save_keys {

inline constexpr std::string_view kMoney = "MONEY";
inline constexpr std::string_view kScore = "SCORE";  // decimal text of a signed 64-bit total
inline constexpr std::string_view kKillEnemy = "KILL_ENEMY";
inline constexpr std::string_view kProgressLevel = "PROGRESSLEVEL";
inline constexpr std::string_view kTankSelected = "TANK_SELECTED";
inline constexpr std::string_view kTankSelected2 = "TANK_SELECTED_2";
inline constexpr std::string_view kAddMoney = "ADDMONEY";
inline constexpr std::string_view kGameStart = "GameStart";
inline constexpr std::string_view kGameUpdate = "GameUpdate";
inline constexpr std::string_view kPreview = "PREVIEW";
inline constexpr std::string_view kMusicOn = "MUSIC_ON";
inline constexpr std::string_view kSoundOn = "SOUND_ON";
inline constexpr std::string_view kPostProc = "POST_PROC";
inline constexpr std::string_view kRadarOn = "RADAR_ON";
inline constexpr std::string_view kLanguage = "LANGUAGE";  // "en", "ru": the player's choice
inline constexpr std::string_view kRateUs = "RateUs";
inline constexpr std::string_view kLastChestOpen = "LastChestOpen";  // decimal 100 ns UTC ticks
inline constexpr std::string_view kResultGdpr = "result_gdpr";
inline constexpr std::string_view kResultGdprSdk = "result_gdpr_sdk";

// The two tanks of the two-tank upgrade screen (and a third one nothing uses yet).
inline constexpr std::string_view kTank1IsBuy = "TANK_1_IS_BUY";
inline constexpr std::string_view kTank1MaxHp = "TANK_1_MAX_HP";
inline constexpr std::string_view kTank1MaxArm = "TANK_1_MAX_ARM";
inline constexpr std::string_view kTank1Speed = "TANK_1_SPEED";
inline constexpr std::string_view kTank1Recharge = "TANK_1_RECHARGE";
inline constexpr std::string_view kTank1Bullet = "TANK_1_BULLET";
inline constexpr std::string_view kTank1BulletBuy = "TANK_1_BULLET_BUY";
inline constexpr std::string_view kTank2IsBuy = "TANK_2_IS_BUY";
inline constexpr std::string_view kTank2MaxHp = "TANK_2_MAX_HP";
inline constexpr std::string_view kTank2MaxArm = "TANK_2_MAX_ARM";
inline constexpr std::string_view kTank2Speed = "TANK_2_SPEED";
inline constexpr std::string_view kTank2Recharge = "TANK_2_RECHARGE";
inline constexpr std::string_view kTank2Bullet = "TANK_2_BULLET";
inline constexpr std::string_view kTank2BulletBuy = "TANK_2_BULLET_BUY";
inline constexpr std::string_view kTank3IsBuy = "TANK_3_IS_BUY";
inline constexpr std::string_view kTank3MaxHp = "TANK_3_MAX_HP";
inline constexpr std::string_view kTank3MaxArm = "TANK_3_MAX_ARM";
inline constexpr std::string_view kTank3Speed = "TANK_3_SPEED";
inline constexpr std::string_view kTank3Recharge = "TANK_3_RECHARGE";
inline constexpr std::string_view kTank3Bullet = "TANK_3_BULLET";
inline constexpr std::string_view kTank3BulletBuy = "TANK_3_BULLET_BUY";

// Suffixes of the shop's per-tank keys (see tank_key).
inline constexpr std::string_view kTankIsBuy = "isbuy";
inline constexpr std::string_view kTankHide = "hide";
inline constexpr std::string_view kTankBuyHealth = "buyhealth";
inline constexpr std::string_view kTankBuyArmor = "buyarmor";
inline constexpr std::string_view kTankBuyDamage = "buydamage";
inline constexpr std::string_view kTankBuySpeed = "buyspeed";
inline constexpr std::string_view kTankBuyReload = "buyreload";

// "Tank_" + type + "_": the prefix of one tank's shop keys.
inline std::string tank_prefix(int tank_type) { return "Tank_" + std::to_string(tank_type) + "_"; }

// tank_key(8, kTankIsBuy) == "Tank_8_isbuy".
inline std::string tank_key(int tank_type, std::string_view suffix) {
  std::string key = tank_prefix(tank_type);
  key += suffix;
  return key;
}

// One marker per one-time code, set to 1 once the code has been redeemed.
inline std::string code_marker_key(std::string_view code_name) {
  std::string key = "CODE_USED_";
  key += code_name;
  return key;
}

}  // namespace save_keys
