/*
 * Renders a piece of music by laying its notes on a stereo bus, adding reverb and echo, and
 * mastering the result. play_song walks the sections and repeats each pattern to fill them, and
 * render_note adds each note to the dry channels and the two effect sends. apply_bus_effects must
 * follow, since it needs the complete sends. A looping piece wraps round within its own length,
 * while any other gets a tail and a closing fade.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "bus_effects.h"
#include "layer_voice.h"
#include "mastering.h"
#include "note_names.h"
#include "render.h"

namespace synth {

namespace {

constexpr double kMusicEndFadeSeconds = 0.05;
constexpr size_t kBlock = 2048;

// Dry stereo mix plus the two effect sends. In a loop every index wraps round, so tails that run
// past the end sound at the start, as they will when the loop comes round.
struct Bus {
  long frames = 0;
  bool wrap = false;
  std::vector<float> left, right, reverb, echo;

  explicit Bus(long n, bool loop) : frames(n), wrap(loop), left(n), right(n), reverb(n), echo(n) {}
};

struct NoteEvent {
  const Instrument* instrument;
  long start;
  NoteInput input;
};

void render_note(const NoteEvent& note, int rate, Bus& bus, std::vector<float>& scratch) {
  const Instrument& instrument = *note.instrument;
  // Constant-power panning, scaled so that the centre keeps its level: pan 0 gives both sides 1
  // times the gain, while pan -1 gives the left about 1.414 and the right 0. The sends below
  // ignore pan.
  const double angle = (instrument.pan + 1) * std::numbers::pi / 4;
  const float to_left = static_cast<float>(instrument.gain * std::cos(angle) * std::numbers::sqrt2);
  const float to_right = static_cast<float>(instrument.gain * std::sin(angle) * std::numbers::sqrt2);
  const float to_reverb = static_cast<float>(instrument.gain * instrument.reverb);
  const float to_echo = static_cast<float>(instrument.gain * instrument.echo);
  for (size_t i = 0; i < instrument.layers.size(); ++i) {
    NoteInput input = note.input;
    input.seed = mix_seed(note.input.seed, i);
    LayerVoice voice(instrument.layers[i], input, rate);
    long at = note.start + voice.start_frames();
    // Without wrapping, `at` may lie past the end; the loop below then stops before rendering.
    if (bus.wrap) at %= bus.frames;
    while (!voice.done()) {
      if (!bus.wrap && at >= bus.frames) break;
      size_t n = voice.render(scratch.data(), kBlock);
      for (size_t k = 0; k < n; ++k, ++at) {
        if (at >= bus.frames) {
          if (!bus.wrap) break;
          // Wrapping can happen several times, so a note longer than the loop adds onto itself.
          at = 0;
        }
        float s = scratch[k];
        bus.left[at] += s * to_left;
        bus.right[at] += s * to_right;
        bus.reverb[at] += s * to_reverb;
        bus.echo[at] += s * to_echo;
      }
      if (n < kBlock) break;
    }
  }
}

void play_song(const Music& music, Bus& bus) {
  const double step_frames = music.step_seconds() * music.rate;
  const int bar_steps = music.steps_per_bar();
  std::vector<float> scratch(kBlock);
  // Counts notes in playing order, so a repeated note gets different noise. Changing the order of
  // these loops would change the noise of the piece.
  uint64_t note_count = 0;
  int section_start = 0;
  for (const Section& section : music.song) {
    const int section_steps = section.bars * bar_steps;
    for (const SectionPart& part : section.parts) {
      const Pattern& pattern = music.patterns[part.pattern];
      const double ratio = semitones_to_ratio(part.transpose);
      for (int repeat = 0; repeat < section_steps; repeat += pattern.length) {
        for (const PatternNote& n : pattern.notes) {
          int step = repeat + n.step;
          // The last repeat may be cut off by the section's end. In a 16-step section with a
          // 12-step pattern, the second repeat starts at 12: a note at step 2 with length 6 lands
          // on 14 and is shortened to 2, and one at step 5 is skipped.
          if (step >= section_steps) continue;
          int length = std::min(n.length, section_steps - step);
          NoteEvent event;
          event.instrument = &music.instruments[pattern.instrument];
          // Rounded from the absolute step, so errors do not add up: with 5512.5 frames a step,
          // step 2 starts at 11025, not at twice 5513.
          event.start = std::lround((section_start + step) * step_frames);
          event.input.frequency = n.frequency * ratio;
          event.input.gate = length * music.step_seconds();
          event.input.velocity = n.velocity;
          event.input.seed = mix_seed(music.seed, ++note_count);
          render_note(event, music.rate, bus, scratch);
        }
      }
    }
    section_start += section_steps;
  }
}

// Runs the sends through the shared effects and adds them to the dry mix. A loop runs round twice
// and keeps the second turn, so the effects' tails at the end carry over into the start.
void apply_bus_effects(const Music& music, Bus& bus) {
  Reverb reverb(music.reverb, music.rate);
  Echo echo(music.echo, music.tempo, music.rate);
  const int turns = bus.wrap ? 2 : 1;
  for (int turn = 0; turn < turns; ++turn) {
    const bool keep = turn == turns - 1;
    for (long i = 0; i < bus.frames; ++i) {
      float rl, rr, el, er;
      reverb.process(bus.reverb[i], rl, rr);
      echo.process(bus.echo[i], el, er);
      // The skip comes after the process calls because the first turn must still fill the effects'
      // memory.
      if (!keep) continue;
      bus.left[i] += rl + el;
      bus.right[i] += rr + er;
    }
  }
}

}  // namespace

Audio render_music(const Music& music) {
  const long song_frames =
      std::lround(music.total_bars() * music.steps_per_bar() * music.step_seconds() * music.rate);
  const long frames = music.loop ? song_frames : song_frames + std::lround(music.tail * music.rate);
  // At least one frame, because render_note takes a remainder by this length.
  Bus bus(std::max<long>(1, frames), music.loop);
  play_song(music, bus);
  apply_bus_effects(music, bus);

  Audio audio;
  audio.rate = music.rate;
  audio.channels = music.channels;
  audio.loop = music.loop;
  audio.samples.resize(static_cast<size_t>(bus.frames) * music.channels);
  for (long i = 0; i < bus.frames; ++i) {
    if (music.channels == 2) {
      audio.samples[2 * i] = bus.left[i];
      audio.samples[2 * i + 1] = bus.right[i];
    } else {
      // The average, not the sum, so a sound in the centre keeps its level in mono.
      audio.samples[i] = 0.5f * (bus.left[i] + bus.right[i]);
    }
  }
  // The fade comes before mastering, so the loudness is set on the sound as it will end. A loop
  // gets none, since its end must lead into its start.
  if (!music.loop) fade_out_end(audio, kMusicEndFadeSeconds);
  master_to_loudness(audio, music.rms_db, music.peak_db, Loudness::Whole);
  return audio;
}

}  // namespace synth
