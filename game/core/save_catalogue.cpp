/*
 * Reads and writes the game's stored values through the one global store, supplying a default
 * where a key is absent. Most getters are plain integer reads. The two 64-bit values go through
 * text instead: their setters write decimal digits and read_decimal parses them back strictly.
 * Per-tank values build their key from the tank's type first.
 */
#include "game/core/save_catalogue.h"

#include <charconv>
#include <string>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "game/core/save_keys.h"

namespace {

using engine::KeyValueStore;
using namespace save_keys;

KeyValueStore& store() { return engine::global_store(); }

// Reads a key holding the decimal text of an integer. Anything else reads as absent, with one
// log line per key for the whole run (the value is read every level).
template <typename T>
T read_decimal(std::string_view key, T absent) {
  auto type = store().value_type(key);
  // A missing key is normal for a new save, so it returns before the logging below.
  if (!type) return absent;
  std::string problem;
  T value = absent;
  if (*type != KeyValueStore::ValueType::String) {
    problem = "is not stored as text";
  } else {
    std::string text = store().get_string(key);
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars stops at the first character that does not fit, so "12x" succeeds with 12 and
    // only the end == last test rejects it. Out-of-range numbers, a leading space and, for an
    // unsigned T, a minus sign come back as errors.
    auto [end, error] = std::from_chars(first, last, value);
    if (!text.empty() && error == std::errc() && end == last) return value;
    problem = "holds \"" + text + "\", which is not a " +
              (std::is_signed_v<T> ? "signed" : "unsigned") + " 64-bit decimal number";
  }
  // The log id holds the key but not the text, so a second bad value under the same key stays
  // silent.
  engine::log_once("SaveCatalogue:" + std::string(key),
                   "store: \"" + std::string(key) + "\" " + problem + "; reading " +
                       std::to_string(absent) + " instead");
  // Returns absent and not value, which may hold a partial number such as the 12 from "12x".
  return absent;
}

}  // namespace

int32_t SaveCatalogue::money() { return store().get_int(kMoney, 0); }
int32_t SaveCatalogue::kill_enemy() { return store().get_int(kKillEnemy, 0); }
int32_t SaveCatalogue::progress_level() { return store().get_int(kProgressLevel, 1); }

int64_t SaveCatalogue::score() { return read_decimal<int64_t>(kScore, 0); }
void SaveCatalogue::set_score(int64_t total) { store().set_string(kScore, std::to_string(total)); }

int32_t SaveCatalogue::tank_selected(int32_t fallback) { return store().get_int(kTankSelected, fallback); }
int32_t SaveCatalogue::tank_selected_2(int32_t fallback) {
  return store().get_int(kTankSelected2, fallback);
}

bool SaveCatalogue::tank_owned(int tank_type, bool fallback) {
  // Tested before the store, so even a stored 0 cannot take type 1 away.
  if (tank_type == 1) return true;
  std::string key = tank_key(tank_type, kTankIsBuy);
  // The fallback covers only an absent key; once the key exists, a stored 0 means not owned
  // whatever the caller passed.
  if (!store().has_key(key)) return fallback;
  return store().get_int(key, 0) != 0;
}

int32_t SaveCatalogue::tank_hide(int tank_type, int32_t table_hide) {
  return store().get_int(tank_key(tank_type, kTankHide), table_hide);
}

int32_t SaveCatalogue::tank_upgrade(int tank_type, std::string_view suffix) {
  return store().get_int(tank_key(tank_type, suffix), 0);
}

int32_t SaveCatalogue::add_money() { return store().get_int(kAddMoney, 250); }
int32_t SaveCatalogue::game_start() { return store().get_int(kGameStart, 0); }
int32_t SaveCatalogue::game_update() { return store().get_int(kGameUpdate, 0); }
// Presence alone counts, so a stored 0 also reads as shown.
bool SaveCatalogue::preview_shown() { return store().has_key(kPreview); }
int32_t SaveCatalogue::rate_us() { return store().get_int(kRateUs, 0); }

bool SaveCatalogue::switch_on(std::string_view key) {
  // An absent key gives an empty optional that equals neither type, so it falls through to true,
  // as text does. An integer 0 is off, a float 0.5 is on.
  auto type = store().value_type(key);
  if (type == KeyValueStore::ValueType::Int) return store().get_int(key) > 0;
  if (type == KeyValueStore::ValueType::Float) return store().get_float(key) > 0;
  return true;
}

int32_t SaveCatalogue::music_on() { return store().get_int(kMusicOn, 1); }
int32_t SaveCatalogue::sound_on() { return store().get_int(kSoundOn, 1); }
int32_t SaveCatalogue::post_proc() { return store().get_int(kPostProc, 1); }
int32_t SaveCatalogue::radar_on() { return store().get_int(kRadarOn, 1); }

uint64_t SaveCatalogue::last_chest_open() { return read_decimal<uint64_t>(kLastChestOpen, 0); }
void SaveCatalogue::set_last_chest_open(uint64_t ticks) {
  store().set_string(kLastChestOpen, std::to_string(ticks));
}

// Empty makes choose_language move on to the device's language.
std::string SaveCatalogue::language() { return store().get_string(kLanguage, ""); }
void SaveCatalogue::set_language(std::string_view language) { store().set_string(kLanguage, std::string(language)); }

bool SaveCatalogue::gdpr_answered() { return store().has_key(kResultGdpr); }
int32_t SaveCatalogue::gdpr_sdk_declined() { return store().get_int(kResultGdprSdk, 0); }
