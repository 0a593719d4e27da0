#pragma once
// The one place that reads each stored key with the value the game uses when it is absent, and
// that keeps the stored form of the two 64-bit values (decimal text).
#include <cstdint>
#include <string>
#include <string_view>

class SaveCatalogue {
 public:
  static int32_t money();           // 0 when absent
  static int32_t kill_enemy();      // 0
  static int32_t progress_level();  // 1: the first level is always open

  // Total score. Text that is not a signed 64-bit decimal reads as 0 (logged once).
  static int64_t score();
  static void set_score(int64_t total);

  // Tanks chosen by each player; the fallback is the reader's own default type.
  static int32_t tank_selected(int32_t fallback);
  static int32_t tank_selected_2(int32_t fallback);

  // The shop's per-tank keys. Type 1 is always owned; otherwise the stored "isbuy" decides when
  // present. A stored "hide" overrides the tank table's value.
  static bool tank_owned(int tank_type, bool fallback = false);
  static int32_t tank_hide(int tank_type, int32_t table_hide);
  // One of save_keys::kTankBuyHealth ... kTankBuyReload; 0 when absent.
  static int32_t tank_upgrade(int tank_type, std::string_view suffix);

  static int32_t add_money();     // 250
  static int32_t game_start();    // launches so far, 0
  static int32_t game_update();   // migration marker, 0
  static bool preview_shown();    // "PREVIEW" present
  static int32_t rate_us();       // 0

  // Settings; 1 (on) when absent. Readers that turn something off only for a stored 0 or less
  // get exactly that from these values.
  // How every reader takes a stored switch ("SOUND_ON", "MUSIC_ON", "POST_PROC", "RADAR_ON"): off
  // only for a stored number of 0 or less; absent, text or anything else reads as on.
  static bool switch_on(std::string_view key);

  static int32_t music_on();
  static int32_t sound_on();
  static int32_t post_proc();
  static int32_t radar_on();

  // UTC time of the last chest opening in 100 ns ticks. Unparsable text reads as 0 (logged once).
  static uint64_t last_chest_open();
  static void set_last_chest_open(uint64_t ticks);

  // The interface language the player chose; empty when the device's is used.
  static std::string language();
  static void set_language(std::string_view language);

  static bool gdpr_answered();        // "result_gdpr" present
  static int32_t gdpr_sdk_declined();  // "result_gdpr_sdk", 0
};
