/*
 * Offers the global store under two kinds of key: an enum member or a raw string. The enum
 * overloads turn the member into its key through resolve and then call the string overloads, which
 * are the ones that touch the store. A value outside the enum is logged once and the access is
 * dropped, so reads give the fallback and writes do nothing. Changes stay in memory until
 * save_all.
 */
#include "game/core/save_load_manager.h"

#include <array>

#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "game/core/save_keys.h"

namespace {

using namespace save_keys;

// Indexed by the member's value; 0 is not a member.
constexpr std::array<std::string_view, 27> kTypeKeys = {
    "",           kMoney,         kScore,          kProgressLevel,  kTankSelected,
    kTank1IsBuy,  kTank1MaxHp,    kTank1MaxArm,    kTank1Speed,     kTank1Recharge,
    kTank1Bullet, kTank1BulletBuy, kTank2IsBuy,    kTank2MaxHp,     kTank2MaxArm,
    kTank2Speed,  kTank2Recharge, kTank2Bullet,    kTank2BulletBuy, kTank3IsBuy,
    kTank3MaxHp,  kTank3MaxArm,   kTank3Speed,     kTank3Recharge,  kTank3Bullet,
    kTank3BulletBuy, kKillEnemy,
};
// A dropped entry would shift the later ones down, leave slot 26 empty and stop the build here.
// The order of the other entries must be kept in step with the enum by hand.
static_assert(kTypeKeys[static_cast<int>(SaveLoadManager::Type::KILL_ENEMY)] == "KILL_ENEMY");

// The key of a member, or empty (logged once) for a value that is not one.
std::string_view resolve(SaveLoadManager::Type type) {
  std::string_view key = SaveLoadManager::key_name(type);
  if (key.empty())
    engine::log_once("SaveLoadManager:bad-type:" + std::to_string(static_cast<int>(type)),
                     "SaveLoadManager: " + std::to_string(static_cast<int>(type)) +
                         " is not a SaveLoadManager::Type; the access is skipped");
  return key;
}

}  // namespace

std::string_view SaveLoadManager::key_name(Type type) {
  auto index = static_cast<int32_t>(type);
  // An enum variable can hold any int32_t through a cast, so both ends are checked while the index
  // is still signed: 0, -1 and 27 give an empty key, 26 is the last valid one.
  if (index <= 0 || index >= static_cast<int32_t>(kTypeKeys.size())) return {};
  return kTypeKeys[static_cast<size_t>(index)];
}

int32_t SaveLoadManager::GetInt(Type type, int32_t fallback) {
  std::string_view key = resolve(type);
  // key is a string_view, so this calls the other overload and does not recurse.
  return key.empty() ? fallback : GetInt(key, fallback);
}
float SaveLoadManager::GetFloat(Type type, float fallback) {
  std::string_view key = resolve(type);
  return key.empty() ? fallback : GetFloat(key, fallback);
}
std::string SaveLoadManager::GetString(Type type, std::string fallback) {
  std::string_view key = resolve(type);
  return key.empty() ? fallback : GetString(key, std::move(fallback));
}

int32_t SaveLoadManager::GetInt(std::string_view key, int32_t fallback) {
  return engine::global_store().get_int(key, fallback);
}
float SaveLoadManager::GetFloat(std::string_view key, float fallback) {
  return engine::global_store().get_float(key, fallback);
}
std::string SaveLoadManager::GetString(std::string_view key, std::string fallback) {
  return engine::global_store().get_string(key, std::move(fallback));
}

void SaveLoadManager::SetInt(Type type, int32_t value) {
  // Without the empty check, a bad member would write its value under the empty key.
  if (std::string_view key = resolve(type); !key.empty()) SetInt(key, value);
}
void SaveLoadManager::SetFloat(Type type, float value) {
  if (std::string_view key = resolve(type); !key.empty()) SetFloat(key, value);
}
void SaveLoadManager::SetString(Type type, std::string value) {
  if (std::string_view key = resolve(type); !key.empty()) SetString(key, std::move(value));
}

void SaveLoadManager::SetInt(std::string_view key, int32_t value) {
  engine::global_store().set_int(key, value);
}
void SaveLoadManager::SetFloat(std::string_view key, float value) {
  engine::global_store().set_float(key, value);
}
void SaveLoadManager::SetString(std::string_view key, std::string value) {
  engine::global_store().set_string(key, std::move(value));
}

bool SaveLoadManager::HasKey(Type type) {
  std::string_view key = resolve(type);
  // A bad member counts as absent, and the store is not asked about an empty key.
  return !key.empty() && HasKey(key);
}
bool SaveLoadManager::HasKey(std::string_view key) { return engine::global_store().has_key(key); }

// Saves the whole global store, including what SaveCatalogue's setters wrote.
bool SaveLoadManager::save_all() { return engine::global_store().save(); }
