/*
 * Blends the camera's vignette between its normal look, captured at start, and the hurt look, by
 * strength_. The PlayerHurt event sets strength_ to 1, update lowers it to 0 over m_seconds, and
 * apply writes the blend.
 */
#include "game/feel/hurt_pulse.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "engine/render/post_processing.h"
#include "game/core/game_events.h"
#include "game/sound/sound_manager.h"

void HurtPulse::on_start() {
  if (auto* post = object().get_component<engine::PostProcessing>()) {
    normal_color_ = post->m_vignette_color;
    normal_intensity_ = post->m_vignette_intensity;
    // Until this is set apply writes nothing, so default values cannot replace the real vignette.
    captured_ = true;
  }
}

void HurtPulse::on_enable() { runtime().messenger().add_listener(GameEvents::PlayerHurt, this, &HurtPulse::hurt); }

void HurtPulse::on_disable() {
  runtime().messenger().remove_listener(GameEvents::PlayerHurt, this, &HurtPulse::hurt);
  strength_ = 0;
  // At strength 0 the blend is exactly the normal vignette, so no tint stays behind.
  apply();
}

void HurtPulse::hurt(int player) {
  if (player != m_player) return;
  // Several hits in a row keep it lit but play the sound only once it has faded a little.
  if (strength_ < 0.5f && !m_sound.empty()) SoundManager::instance(runtime()).PlaySound(m_sound);
  strength_ = 1;
  apply();
}

void HurtPulse::update() {
  if (!(strength_ > 0)) return;
  // Unscaled time lets the pulse fade even while game time is slowed or stopped.
  const float dt = time().unscaled_delta_time();
  strength_ = m_seconds > 0 ? std::max(0.0f, strength_ - dt / m_seconds) : 0.0f;
  apply();
}

void HurtPulse::apply() {
  auto* post = object().get_component<engine::PostProcessing>();
  if (!post || !captured_) return;
  // Eased: bright at once, then a soft fade.
  const float k = strength_ * strength_;
  // At strength 0.5, k is 0.25: an intensity going from 0.4 to 0.8 stands at 0.5.
  auto mix = [k](float a, float b) { return a + (b - a) * k; };
  post->m_vignette_color = {mix(normal_color_.r, m_color.r), mix(normal_color_.g, m_color.g),
                            mix(normal_color_.b, m_color.b), mix(normal_color_.a, m_color.a)};
  post->m_vignette_intensity = mix(normal_intensity_, m_intensity);
}
