/*
 * Turns a typed word into a stored reward: the word is lowercased, looked up in kSecretCodes,
 * checked against its used-marker, and then its effect is written through SaveLoadManager. The
 * result tells the caller whether the word matched and whether it took effect this time.
 */
#include "game/menus/secret_codes.h"

#include <algorithm>
#include <cctype>

#include "game/core/saturating.h"
#include "game/core/save_catalogue.h"
#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"

namespace menus {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  // std::tolower is undefined for negative values other than EOF, so a char must pass through
  // unsigned char first.
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

CodeResult apply_code(std::string_view typed) {
  CodeResult result;
  std::string word = lower(typed);
  for (const SecretCode& code : kSecretCodes) {
    if (word != code.word) continue;
    result.matched = true;
    result.effect = code.effect;
    std::string marker = code.marker.empty() ? std::string() : save_keys::code_marker_key(code.marker);
    // The marker's mere existence counts as used; its value is not read.
    if (!marker.empty() && SaveLoadManager::HasKey(marker)) return result;
    switch (code.effect) {
      case CodeEffect::HIDDEN_TANK:
        SaveLoadManager::SetInt(save_keys::tank_key(kHiddenTankType, save_keys::kTankHide), 0);
        SaveLoadManager::SetInt(save_keys::tank_key(kHiddenTankType, save_keys::kTankIsBuy), 1);
        break;
      case CodeEffect::MONEY: {
        // A missing money key counts as 0, so the code then stores 0 + 3000.
        int money = SaveLoadManager::HasKey(save_keys::kMoney) ? SaveCatalogue::money() : 0;
        SaveLoadManager::SetInt(save_keys::kMoney, Dravo::saturating_add(money, kCodeMoney));
        break;
      }
      // Progress 5 becomes 18, while progress 20 stays 20.
      case CodeEffect::LEVEL:
        // Never takes progress away from a player who is further on.
        SaveLoadManager::SetInt(save_keys::kProgressLevel, std::max(SaveCatalogue::progress_level(), kCodeLevel));
        break;
      case CodeEffect::PREVIEW:
      case CodeEffect::NONE:
        break;
    }
    // Written before save_all, so the reward and its marker go into the same save.
    if (!marker.empty()) SaveLoadManager::SetInt(marker, 1);
    if (code.effect != CodeEffect::PREVIEW) SaveLoadManager::save_all();
    result.applied = true;
    return result;
  }
  return result;
}

}  // namespace menus
