/*
 * Subscribes to the button's click and plays the named sound at a random pitch through the shared
 * sound manager. The button is looked for at creation and again at start, and the subscription is
 * taken back on destruction.
 */
#include "game/sound/button_sounds.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "game/sound/sound_manager.h"

namespace {
constexpr float kMinPitch = 0.5f;
constexpr float kMaxPitch = 1.0f;
}  // namespace

void ButtonSounds::on_create() { attach_to_button(); }

void ButtonSounds::on_start() {
  attach_to_button();
  // Reported here and not in on_create, because a button added later may still have turned up by
  // now.
  if (!m_button && !reported_missing_) {
    reported_missing_ = true;
    engine::log("ButtonSounds on '" + object().name() + "': no Button on the object; no click sound");
  }
}

void ButtonSounds::on_destroy() {
  // The button may be gone already; the weak handle then gives null, where m_button would dangle.
  // A live button must lose the callback, which captures this.
  if (engine::Button* button = button_life_.get()) button->on_click.remove(click_id_);
  m_button = nullptr;
}

void ButtonSounds::attach_to_button() {
  if (m_button) return;
  m_button = object().get_component<engine::Button>();
  if (!m_button) return;
  button_life_ = m_button->weak_self<engine::Button>();
  click_id_ = m_button->on_click.add([this] { play_click(); });
}

void ButtonSounds::play_click() {
  float pitch = runtime().random().range(kMinPitch, kMaxPitch);
  SoundManager::instance(runtime()).PlaySound(SoundShoot, pitch);
}
