/*
 * Connects clip ids, mixer groups and voice ids to whichever backend is current. A play request
 * goes through sync(), makes the clip's buffer if this backend has none yet, claims a slot in
 * voices_ and starts the backend voice with the same index. Callers keep an index and a
 * generation, and resolve() turns that pair back into a slot or into nothing once the slot has
 * moved on. The backend is made on first need, and sync() replaces it when the epoch changes,
 * carrying sounding voices over.
 */
#include "engine/audio/audio_system.h"

#include "engine/assets/assets.h"
#include "engine/audio/clip_folder.h"
#include "engine/audio/ogg_vorbis.h"
#include "engine/audio/wav_reader.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {

std::string_view last_segment(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() = default;

AudioSystem& audio(Runtime& runtime) { return runtime.single_instance<AudioSystem>(); }

// ---- clips

ClipId AudioSystem::load_clip(std::string_view resource_path) {
  // Failures are stored as kNoClip too, so a second request for a broken path returns here without
  // searching or logging again.
  if (auto it = by_path_.find(resource_path); it != by_path_.end()) return it->second;
  std::string path(resource_path);
  ClipId id = kNoClip;
  if (!Assets::valid_resource_path(path)) {
    log("audio: '" + path + "' is not a valid resource path (relative, no '..')");
  } else if (auto file = runtime().assets().find_file(path, {".ogg", ".wav"}); !file) {
    log("audio: no clip '" + path + "' (no " + path + ".ogg or .wav in the asset folders)");
  } else {
    std::string error;
    const std::string name(last_segment(path));
    // Ogg files stream while they play (music); WAV files are read whole (effects).
    auto clip = file->ends_with(".ogg") ? probe_ogg(*file, name, error) : load_wav(*file, name, error);
    if (clip) id = add_clip(std::move(*clip));
    else log("audio: " + error);
  }
  by_path_.emplace(std::move(path), id);
  return id;
}

std::vector<ClipId> AudioSystem::load_folder(std::string_view folder) {
  std::vector<ClipId> ids;
  for (const std::string& path : list_clip_paths(runtime().assets(), folder))
    if (ClipId id = load_clip(path); id != kNoClip) ids.push_back(id);
  if (ids.empty()) log("audio: no playable clips in '" + std::string(folder) + "'");
  return ids;
}

ClipId AudioSystem::add_clip(AudioClip clip) {
  // The clip sits behind a unique_ptr, so pointers given out by clip() stay valid when clips_
  // grows. Entries are never removed, which lets an id be a plain index.
  clips_.push_back({std::make_unique<AudioClip>(std::move(clip)), -1});
  return ClipId(clips_.size()) - 1;
}

const AudioClip* AudioSystem::clip(ClipId id) const {
  return id >= 0 && std::size_t(id) < clips_.size() ? clips_[std::size_t(id)].clip.get() : nullptr;
}

// The id must be valid: play() checks it through clip() first, and voices store only ids that
// passed there. A failed creation leaves -1, so the next call tries again, but the log line
// appears once.
int AudioSystem::ensure_buffer(ClipId id) {
  ClipEntry& entry = clips_[std::size_t(id)];
  if (entry.buffer < 0) {
    entry.buffer = backend_->create_buffer(*entry.clip);
    if (entry.buffer < 0)
      log_once("audio-buffer:" + entry.clip->name(),
               "audio: clip '" + entry.clip->name() + "' could not be prepared for the " + backend_->name() + " output");
  }
  return entry.buffer;
}

// ---- groups

void AudioSystem::set_group_volume(int group, float volume) {
  mixer_.set_volume(group, volume);
  push_group_params(group);
}

void AudioSystem::set_group_muted(int group, bool muted) {
  mixer_.set_muted(group, muted);
  push_group_params(group);
}

void AudioSystem::push_group_params(int group) {
  // Before a backend exists no voice can be sounding. The mixer has already kept the new value,
  // and play() reads it when it builds the parameters.
  if (!backend_) return;
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].in_use && voices_[i].settings.group == group)
      backend_->set_params(int(i), mixer_.params(voices_[i].settings));
}

// ---- voices

AudioBackend& AudioSystem::backend() {
  ensure_backend();
  return *backend_;
}

void AudioSystem::ensure_backend() {
  if (backend_) return;
  backend_ = make_audio_backend();
  backend_epoch_ = audio_backend_epoch();
  voices_.assign(std::size_t(backend_->voice_count()), Voice{});
  // Counting starts now, so the first advance() does not include time from before the backend
  // existed.
  synced_real_us_ = Component::time().real_us();
}

// Every use of a caller's id passes through here. A slot given to another sound has a new
// generation, so an old id finds nothing instead of controlling the wrong sound. While no backend
// exists voices_ is empty and the answer is null, which also keeps callers from touching a null
// backend_.
AudioSystem::Voice* AudioSystem::resolve(VoiceId id) {
  if (id.index < 0 || std::size_t(id.index) >= voices_.size()) return nullptr;
  Voice& v = voices_[std::size_t(id.index)];
  return v.in_use && v.generation == id.generation ? &v : nullptr;
}

int AudioSystem::voices_in_use() const {
  int n = 0;
  for (auto& v : voices_) n += v.in_use ? 1 : 0;
  return n;
}

// The generation stays as it is: in_use alone makes the old id fail, and play() writes a new
// generation when the slot is taken again.
void AudioSystem::release(int index) {
  backend_->stop(index);
  Voice& v = voices_[std::size_t(index)];
  v.in_use = false;
  v.clip = kNoClip;
}

// Returns a slot that is not in use, or -1 when every voice loops. With serials 5, 3 (looping) and
// 8 all sounding, slot 0 is cut: 3 is older but loops, and 5 started before 8.
int AudioSystem::take_voice() {
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (!voices_[i].in_use) return int(i);
  // A device may have finished sounds since the last sync.
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    if (backend_->state(int(i)) != VoiceState::Stopped) continue;
    release(int(i));
    return int(i);
  }
  int oldest = -1;
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    const Voice& v = voices_[i];
    if (!v.settings.loop && (oldest < 0 || v.serial < voices_[std::size_t(oldest)].serial)) oldest = int(i);
  }
  // Every voice busy: a short sound cut off is less noticeable than a new one missing.
  if (oldest >= 0) release(oldest);
  return oldest;
}

VoiceId AudioSystem::play(ClipId clip_id, const VoiceSettings& settings, VoiceId reuse) {
  sync();
  const AudioClip* c = clip(clip_id);
  if (!c) return {};
  int buffer = ensure_buffer(clip_id);
  if (buffer < 0) return {};
  // Resolved after sync(), which may just have released a voice that ended; the caller then gets a
  // fresh slot and a new id. A voice still held keeps its index and generation, so copies of its
  // id remain good after the restart.
  int index = resolve(reuse) ? reuse.index : take_voice();
  if (index < 0) {
    log_once("audio-voices-full", "audio: all " + std::to_string(voices_.size()) + " voices play looping sounds; '" +
                                      c->name() + "' and later sounds are dropped while that lasts");
    return {};
  }
  Voice& v = voices_[std::size_t(index)];
  if (!v.in_use) {
    v.in_use = true;
    v.generation = uint32_t(++next_serial_);
  }
  v.clip = clip_id;
  v.settings = settings;
  if (!mixer_.valid(v.settings.group)) v.settings.group = AudioMixer::kSounds;
  // A restart gets a new serial as well, so it counts as the newest sound when take_voice() looks
  // for one to cut.
  v.serial = ++next_serial_;
  backend_->start(index, buffer, mixer_.params(v.settings), 0.0);
  if (backend_->state(index) == VoiceState::Stopped) {  // an empty clip is over at once
    release(index);
    return {};
  }
  return {index, v.generation};
}

VoiceId AudioSystem::play_one_shot(ClipId clip_id, int group, float volume, float pitch) {
  VoiceSettings s;
  s.group = group;
  s.volume = volume;
  s.pitch = pitch;
  return play(clip_id, s);
}

// Clears the caller's id even when the voice had already ended.
void AudioSystem::stop(VoiceId& id) {
  if (resolve(id)) release(id.index);
  id = {};
}

void AudioSystem::pause(VoiceId id) {
  sync();
  if (resolve(id)) backend_->pause(id.index);
}

void AudioSystem::resume(VoiceId id) {
  sync();
  if (resolve(id)) backend_->resume(id.index);
}

void AudioSystem::set_settings(VoiceId id, const VoiceSettings& settings) {
  sync();  // the time played so far counts at the old pitch
  Voice* v = resolve(id);
  if (!v) return;
  v->settings = settings;
  if (!mixer_.valid(v->settings.group)) v->settings.group = AudioMixer::kSounds;
  backend_->set_params(id.index, mixer_.params(v->settings));
}

void AudioSystem::seek(VoiceId id, double seconds) {
  sync();
  if (resolve(id)) backend_->seek(id.index, seconds);
}

bool AudioSystem::is_playing(VoiceId id) {
  sync();
  return resolve(id) && backend_->state(id.index) == VoiceState::Playing;
}

bool AudioSystem::is_paused(VoiceId id) {
  sync();
  return resolve(id) && backend_->state(id.index) == VoiceState::Paused;
}

double AudioSystem::position(VoiceId id) {
  sync();
  return resolve(id) ? backend_->position(id.index) : 0.0;
}

VoiceParams AudioSystem::params(VoiceId id) {
  return resolve(id) ? backend_->params(id.index) : VoiceParams{0, 1, false};
}

// ---- clock and backend

void AudioSystem::sync() {
  // The order matters: a new backend must be in place before time is added or states are read, and
  // the time since the last sync then goes to the voices it took over.
  ensure_backend();
  if (backend_epoch_ != audio_backend_epoch()) switch_backend();
  // Once per step of the clock: queries between frames cost one look at their own voice.
  int64_t now = Component::time().real_us();
  if (now <= synced_real_us_) return;
  // The clock counts microseconds and backends take seconds: a step of 20000 becomes 0.02.
  backend_->advance(double(now - synced_real_us_) * 1e-6);
  synced_real_us_ = now;
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].in_use && backend_->state(int(i)) == VoiceState::Stopped) release(int(i));
}

void AudioSystem::switch_backend() {
  struct Carried {
    VoiceState state = VoiceState::Stopped;
    double position = 0;
  };
  // States and positions live in the backend, so they are copied out before it is destroyed.
  std::vector<Carried> carried(voices_.size());
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].in_use) carried[i] = {backend_->state(int(i)), backend_->position(int(i))};

  // The old output goes first, so its device objects are gone before new ones are made.
  backend_.reset();
  backend_ = make_audio_backend();
  backend_epoch_ = audio_backend_epoch();
  // Buffer numbers belong to the old backend. Only clips still sounding get a new buffer below;
  // the others wait for their next play().
  for (auto& c : clips_) c.buffer = -1;
  // Voices past the new count are dropped; their holders' ids no longer resolve.
  voices_.resize(std::size_t(backend_->voice_count()));
  log("audio: output is now " + backend_->name());

  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (!v.in_use) continue;
    // A voice that had ended, or whose clip the new backend cannot prepare, gives up its slot. The
    // rest keep index and generation, so their holders notice no change.
    int buffer = i < carried.size() && carried[i].state != VoiceState::Stopped ? ensure_buffer(v.clip) : -1;
    if (buffer < 0) {
      v.in_use = false;
      v.clip = kNoClip;
      continue;
    }
    backend_->start(int(i), buffer, mixer_.params(v.settings), carried[i].position);
    // start() always begins playing, so a paused voice has to be paused again at its carried
    // position.
    if (carried[i].state == VoiceState::Paused) backend_->pause(int(i));
  }
}

}  // namespace engine
