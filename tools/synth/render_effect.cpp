/*
 * Renders a sound effect to mono audio and chooses between the effect and music renderers.
 * render_effect sizes the buffer, has render_loop or render_once add each layer into it, and then
 * sets the level of the finished mix. Each layer's noise seed comes from the effect's seed and the
 * layer's index, so layers differ but repeat exactly.
 */
#include <algorithm>
#include <cmath>

#include "layer_voice.h"
#include "mastering.h"
#include "render.h"

namespace synth {

namespace {

constexpr double kEffectEndFadeSeconds = 0.004;

void render_loop(const Effect& effect, Audio& audio) {
  long frames = static_cast<long>(audio.frames());
  std::vector<float> scratch(frames);
  for (size_t i = 0; i < effect.layers.size(); ++i) {
    NoteInput note;
    note.seed = mix_seed(effect.seed, i);
    LayerVoice voice(effect.layers[i], note, effect.rate, frames);
    // The first pass only settles the filters, so that the end leads into the start.
    for (int pass = 0; pass < 2; ++pass) {
      voice.restart_period();
      voice.render(scratch.data(), frames);
    }
    // Only the second pass reaches the mix; it has overwritten the first in scratch.
    for (long f = 0; f < frames; ++f) audio.samples[f] += scratch[f];
  }
}

void render_once(const Effect& effect, Audio& audio) {
  size_t frames = audio.frames();
  std::vector<float> scratch(4096);
  for (size_t i = 0; i < effect.layers.size(); ++i) {
    const Layer& layer = effect.layers[i];
    NoteInput note;
    note.gate = layer.held_alone();
    note.seed = mix_seed(effect.seed, i);
    LayerVoice voice(layer, note, effect.rate);
    size_t at = static_cast<size_t>(voice.start_frames());
    while (at < frames && !voice.done()) {
      size_t n = voice.render(scratch.data(), std::min(scratch.size(), frames - at));
      for (size_t k = 0; k < n; ++k) audio.samples[at + k] += scratch[k];
      at += n;
      // A voice that yields nothing without being done would otherwise keep this loop running
      // forever.
      if (n == 0) break;
    }
  }
  // A set duration can cut a layer in mid-sound, and the short fade avoids a click there.
  fade_out_end(audio, kEffectEndFadeSeconds);
}

}  // namespace

Audio render_effect(const Effect& effect) {
  Audio audio;
  audio.rate = effect.rate;
  audio.channels = 1;
  audio.loop = effect.loop;
  double seconds = effect.duration ? *effect.duration : effect.natural_seconds();
  // At least one frame, so the buffer is not empty even when the length rounds to zero.
  audio.samples.assign(std::max<long>(1, std::lround(seconds * effect.rate)), 0.0f);
  if (effect.loop) render_loop(effect, audio);
  else render_once(effect, audio);
  if (effect.loudness_db) master_to_loudness(audio, *effect.loudness_db, effect.peak_db, Loudness::Loudest);
  else normalize_peak(audio, effect.peak_db);
  return audio;
}

Audio render(const Description& description) {
  if (auto* effect = std::get_if<Effect>(&description)) return render_effect(*effect);
  return render_music(std::get<Music>(description));
}

}  // namespace synth
