/*
 * Runs the chest as a cycle whose state is the button's interactable flag. While the flag is set,
 * update() only writes zeros; while it is clear, update() compares the clock with lastChestOpen
 * and either unlocks the button or shows the time left. A click pays, stores the new opening time
 * and clears the flag, which hands control back to that polling.
 */
#include "game/shop/chest_manager.h"

#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_events.h"
#include "game/core/saturating.h"
#include "game/core/save_catalogue.h"
#include "game/core/save_load_manager.h"
#include "game/panels/ui_parts.h"
#include "game/shop/chest_timer.h"
#include "game/sound/sound_manager.h"

void ChestManager::on_create() {
  m_button_chest = ui_parts::find<engine::Button>(object(), "", "ChestManager");
  m_text_time = ui_parts::find<engine::Text>(object(), "TextTime", "ChestManager");
  m_image = object().get_component<engine::Image>();
  clicks_.add(m_button_chest, [this] { AchievementClick(); });
}

void ChestManager::on_destroy() {
  clicks_.clear();
}

void ChestManager::on_start() {
  lastChestOpen = SaveCatalogue::last_chest_open();
  // Only the locked case is set here; a ready chest keeps the button state it already has.
  if (!IsAchievementReady()) {
    ui_parts::set_interactable(m_button_chest, false);
    set_label_color(0.7372549f, 0, 0);
  }
}

// Asking can also write: a stored time ahead of the clock is replaced and saved. After that the
// two values agree, so polling every frame does not save every frame.
bool ChestManager::IsAchievementReady() {
  uint64_t now = uint64_t(engine::utc_now_ticks(runtime().device()));
  uint64_t kept = shop::chest_last_open_in_past(now, lastChestOpen);
  if (kept != lastChestOpen) {
    // The clock went back past the last opening: count it as opened now.
    lastChestOpen = kept;
    SaveCatalogue::set_last_chest_open(lastChestOpen);
    SaveLoadManager::save_all();
  }
  return shop::chest_ready(msToWait, now, lastChestOpen);
}

void ChestManager::update() {
  if (m_button_chest && m_button_chest->interactable) {
    ui_parts::set_text(m_text_time, "0:00:00");
    return;
  }
  if (IsAchievementReady()) {
    ui_parts::set_interactable(m_button_chest, true);
    set_label_color(1, 1, 0);
    return;
  }
  // With msToWait at 30000 and 12400 ms gone, 17.6 s remain and the label reads 0:00:18.
  ui_parts::set_text(m_text_time,
                     shop::chest_countdown(shop::chest_seconds_left(msToWait, uint64_t(engine::utc_now_ticks(runtime().device())), lastChestOpen)));
}

void ChestManager::AchievementClick() {
  // The clock may have been moved back since the button was unlocked, so the wait is tested again
  // before paying.
  if (!IsAchievementReady()) return;
  int amount = runtime().random().range(500, 1000);
  runtime().messenger().broadcast(GameEvents::ShowMoney, amount);
  SoundManager::instance(runtime()).PlaySound("gong", 1);
  SaveLoadManager::SetInt(SaveLoadManager::Type::MONEY, Dravo::saturating_add(SaveCatalogue::money(), amount));
  lastChestOpen = uint64_t(engine::utc_now_ticks(runtime().device()));
  SaveCatalogue::set_last_chest_open(lastChestOpen);
  // One save covers both the money and the opening time.
  SaveLoadManager::save_all();
  ui_parts::set_interactable(m_button_chest, false);
  set_label_color(1, 0.3647059f, 0.32156864f);
}

void ChestManager::set_label_color(float r, float g, float b) {
  if (!m_text_time) return;
  // The label's own alpha is passed back, so only the hue changes.
  m_text_time->set_color({r, g, b, m_text_time->color.a});
}
