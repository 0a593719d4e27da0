/*
 * Drives two separate displays from one component: the briefing panel, which stops the game clock
 * while it is up, and the banner, which does not touch the clock. Panel slide, fade and banner
 * each have their own routine id, so a new showing can stop the old one first. The start button
 * takes the buttons and calls HidePanel(), whose slide restarts the clock when it ends. Boosts are
 * announced as broadcasts and leave the panel open.
 */
#include "game/level_flow/text_brifing_manager.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_table.h"
#include "game/core/game_events.h"
#include "game/damage/part_lookup.h"
#include "game/panels/panel_tween.h"

void TextBrifingManager::on_create() {
  engine::Object& o = object();
  m_text_brifing = weak_of(find_on_child<engine::Text>(o, "TextBrifing"));
  m_img_fade = weak_of(find_on_child<engine::Image>(o, "Fade"));
  if (engine::Object* panel = o.find("Panel")) m_panel = panel->handle();
  m_panel_text_mission = weak_of(find_on_child<engine::Text>(o, "Panel/TextHeader"));
  m_panel_text_brifing = weak_of(find_on_child<engine::Text>(o, "Panel/TextBriefing"));
  // The parts are looked up first and then hidden, so nothing shows until Show() or ShowPanel() is
  // called.
  if (auto* t = m_text_brifing.get()) t->object().set_active(false);
  if (auto* f = m_img_fade.get()) f->object().set_active(false);
  if (auto* p = m_panel.get()) p->set_active(false);
  m_button_money = weak_of(bind_button("Panel/ButtonDoubleMoney", [this] { boost(m_button_money, 0); }));
  m_button_damage = weak_of(bind_button("Panel/ButtonDAMAGE", [this] { boost(m_button_damage, 1); }));
  m_button_start = weak_of(bind_button("Panel/ButtonStart", [this] {
    if (take_buttons()) HidePanel();
  }));
  // The boost labels speak the interface's language.
  engine::TextTable& texts = engine::TextTable::of(runtime());
  if (auto* t = find_on_child<engine::Text>(o, "Panel/TextDamageX1.5")) t->set_text(texts.get("briefing.damage_x1_5"));
  if (auto* t = find_on_child<engine::Text>(o, "Panel/TextDoubleMoney")) t->set_text(texts.get("briefing.double_money"));
}

bool TextBrifingManager::isActivePanel() {
  engine::Object* p = m_panel.get();
  return p && p->active_self();
}

void TextBrifingManager::ShowPanel(const std::string& text, int mission, Callback) {
  if (auto* t = m_panel_text_brifing.get()) t->set_text(">> " + text + " <<");
  if (auto* t = m_panel_text_mission.get()) t->set_text("MISSION " + std::to_string(mission));
  ShowPanel();
}

void TextBrifingManager::ShowPanel() {
  runtime().time().set_time_scale(0);
  // A hide still in progress must be stopped: at its end it would switch the panel off and restart
  // the clock under the new showing.
  stop_routine(panel_fade_);
  stop_routine(panel_slide_);
  panel_fade_ = start_routine(fade_overlay(time(), m_img_fade, true));
  arm_buttons();
  CheckRewardButton();
  if (engine::Object* p = m_panel.get()) {
    p->set_active(true);
    panel_slide_ = start_routine(slide_panel(time(), m_panel, m_start_position, {0, 0, 0}, kPanelSlideSeconds, nullptr));
  }
}

void TextBrifingManager::HidePanel() {
  take_buttons();
  stop_routine(panel_fade_);
  stop_routine(panel_slide_);
  panel_fade_ = start_routine(fade_overlay(time(), m_img_fade, false));
  engine::Weak<engine::Object> panel = m_panel;
  // The clock restarts only when the slide has finished, so the game stays frozen while the panel
  // is still leaving the screen.
  panel_slide_ = start_routine(slide_panel(time(), m_panel, {0, 0, 0}, m_hide_position, kPanelSlideSeconds, [this, panel] {
    if (engine::Object* p = panel.get()) p->set_active(false);
    runtime().time().set_time_scale(1);
  }));
}

void TextBrifingManager::CheckRewardButton() {
  if (auto* b = m_button_money.get()) b->set_interactable(true);
  if (auto* b = m_button_damage.get()) b->set_interactable(true);
}

// Does not take the panel's buttons, so the player can use both boosts and still press start. A
// press is ignored once its button is disabled or the panel is hidden.
void TextBrifingManager::boost(engine::Weak<engine::Button>& button, int which) {
  engine::Button* b = button.get();
  if (!b || !b->is_interactable() || !isActivePanel()) return;
  b->set_interactable(false);  // each boost once per showing
  if (which == 0) runtime().messenger().broadcast(GameEvents::Dollar2x);
  else runtime().messenger().broadcast(GameEvents::Damage_1_5);
}

void TextBrifingManager::Show(const std::string& text, Callback callback) {
  // Stored before the routine starts, because banner() reads it. If an earlier banner is cut off
  // before its hold ends, its callback is replaced here and does not run.
  m_callback = std::move(callback);
  stop_routine(banner_);  // a new banner cancels one in progress
  CheckRewardButton();
  banner_ = start_routine(banner(text));
}

// The text is taken by value: the routine outlives the call, and a reference to the caller's
// string could dangle.
engine::Routine TextBrifingManager::banner(std::string text) {
  engine::Text* t = m_text_brifing.get();
  // With no text to show, the callback runs at once, so whatever waits for the banner still goes
  // on.
  if (!t) {
    if (m_callback) m_callback();
    co_return;
  }
  // A weak handle, since the object may be destroyed during the waits below.
  engine::Weak<engine::Object> banner = t->object().handle();
  t->set_text(std::move(text));
  t->object().set_local_position(m_start_position);
  t->object().set_active(true);
  co_await slide_panel(time(), banner, m_start_position, {0, 0, 0}, m_time_move, nullptr);
  co_await engine::wait_seconds(m_time_stop);
  // Called through a copy, because the callback may itself call Show() and replace m_callback
  // while it runs. It runs before the banner slides away.
  if (Callback done = m_callback) done();
  co_await slide_panel(time(), banner, {0, 0, 0}, m_hide_position, 1.0f, nullptr);
  if (engine::Object* b = banner.get()) b->set_active(false);
}
