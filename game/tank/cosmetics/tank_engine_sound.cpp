/*
 * Adds an audio source to the tank, loops the engine clip on it and drives its pitch from the
 * body's speed each frame, unless sound is switched off or the clip is missing.
 */
#include "game/tank/cosmetics/tank_engine_sound.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"
#include "game/core/save_catalogue.h"
#include "game/core/save_keys.h"
#include "game/damage/part_lookup.h"

// Linear up to the top speed: 0 gives 0.5, 1.05 gives 0.77, and 2.1 or more gives 1.04.
float TankEngineSound::pitch_for_speed(float speed) {
  return std::min(speed, kTopSpeed) * kPitchRange / kTopSpeed + kRestPitch;
}

void TankEngineSound::on_create() {
  m_rb2d = weak_of(object().get_component<engine::Rigidbody>());
  if (!SaveCatalogue::switch_on(save_keys::kSoundOn)) m_sound_volume = false;
  auto* source = object().add_component<engine::AudioSource>();
  source->set_play_on_enable(false);
  if (!source->set_clip(kClip)) {
    m_sound_volume = false;  // the source logged the missing clip
    source->set_enabled(false);
    return;
  }
  source->set_loop(true);
  source->set_volume(m_sound_volume ? kVolume : 0.0f);
  source->set_pitch(kRestPitch);
  m_sound = weak_of(source);
}

// Runs from both on_enable and on_start; the is_playing check keeps the second call from
// restarting the loop.
void TankEngineSound::start_engine() {
  auto* source = m_sound.get();
  if (!m_sound_volume || !source) return;
  source->set_volume(kVolume);
  if (!source->is_playing()) source->play();
}

void TankEngineSound::on_enable() { start_engine(); }

// The source may only come alive after this component's own enable on the first activation.
void TankEngineSound::on_start() { start_engine(); }

// Only the volume drops here; start_engine raises it again on the next enable.
void TankEngineSound::on_disable() {
  if (auto* source = m_sound.get(); source && m_sound_volume) source->set_volume(0);
}

void TankEngineSound::update() {
  auto* source = m_sound.get();
  if (!m_sound_volume || !source) return;
  engine::Rigidbody* rb = m_rb2d.get();
  m_current_speed = std::min(rb ? rb->velocity().length() : 0.0f, kTopSpeed);
  m_pitch = pitch_for_speed(m_current_speed);
  source->set_pitch(m_pitch);
}
