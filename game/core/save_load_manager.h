#pragma once
// Typed access to the persistent store. A Type member is stored under its own name
// (Type::MONEY under "MONEY"), so both overloads of each call reach the same entry.
#include <cstdint>
#include <string>
#include <string_view>

class SaveLoadManager {
 public:
  static constexpr int MAX_TANK = 2;

  enum class Type : int32_t {
    MONEY = 1,
    SCORE = 2,
    PROGRESSLEVEL = 3,
    TANK_SELECTED = 4,
    TANK_1_IS_BUY = 5,
    TANK_1_MAX_HP = 6,
    TANK_1_MAX_ARM = 7,
    TANK_1_SPEED = 8,
    TANK_1_RECHARGE = 9,
    TANK_1_BULLET = 10,
    TANK_1_BULLET_BUY = 11,
    TANK_2_IS_BUY = 12,
    TANK_2_MAX_HP = 13,
    TANK_2_MAX_ARM = 14,
    TANK_2_SPEED = 15,
    TANK_2_RECHARGE = 16,
    TANK_2_BULLET = 17,
    TANK_2_BULLET_BUY = 18,
    TANK_3_IS_BUY = 19,
    TANK_3_MAX_HP = 20,
    TANK_3_MAX_ARM = 21,
    TANK_3_SPEED = 22,
    TANK_3_RECHARGE = 23,
    TANK_3_BULLET = 24,
    TANK_3_BULLET_BUY = 25,
    KILL_ENEMY = 26,
  };

  // The stored key of a member; empty for a value outside the enumeration.
  static std::string_view key_name(Type type);

  // Absent keys, and keys holding another type, read as the fallback.
  static int32_t GetInt(Type type, int32_t fallback = 0);
  static float GetFloat(Type type, float fallback = 0.0f);
  static std::string GetString(Type type, std::string fallback = "");
  static int32_t GetInt(std::string_view key, int32_t fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static std::string GetString(std::string_view key, std::string fallback = "");

  // Writes take effect in memory at once; save_all() makes them durable.
  static void SetInt(Type type, int32_t value);
  static void SetFloat(Type type, float value);
  static void SetString(Type type, std::string value);
  static void SetInt(std::string_view key, int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string value);

  static bool HasKey(Type type);
  static bool HasKey(std::string_view key);

  // Writes the store to the device; false (logged) when that failed.
  static bool save_all();
};
