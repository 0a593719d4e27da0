/*
 * Builds one player object per clip, filed under a number that names are looked up to, and plays
 * sounds and music through them. For music, current is the wanted track and last the one fading
 * out; PlayMusic sets the pair and late_update moves their volumes each frame until last is silent
 * and stopped. Music asked for before its clip is loaded is remembered and started by
 * LoadNewClips.
 */
#include "game/sound/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_folder.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace {

// At or below this volume a sound is not started at all.
constexpr float kSilentSoundVolume = 0.01f;
// The fade only approaches zero, so below this volume it counts as finished.
constexpr float kFadeOutEnd = 0.05f;

// Keeps what follows the last slash: "a/b/butt" gives "butt". The result is a view into the
// argument and must not outlive it.
std::string_view clip_name(std::string_view resource_path) {
  std::size_t slash = resource_path.rfind('/');
  return slash == std::string_view::npos ? resource_path : resource_path.substr(slash + 1);
}

// A missing name is a caller's mistake; it must not stop the game, nor fill the log.
void report_unknown(std::string_view kind, std::string_view name) {
  std::string line = "sound: no " + std::string(kind) + " named '" + std::string(name) + "' (skipped)";
  engine::log_once(line, line);
}

void report_unknown(std::string_view kind, int key) {
  std::string line = "sound: no " + std::string(kind) + " with key " + std::to_string(key) + " (skipped)";
  engine::log_once(line, line);
}

// True means the value was refused. A NaN or infinity would otherwise reach every player's volume.
bool refuse_non_finite(std::string_view what, float value) {
  if (std::isfinite(value)) return false;
  engine::log("sound: " + std::string(what) + " must be a number; ignored");
  return true;
}

}  // namespace

// Lets one loader serve music and sounds. The maps are references, so loading fills the manager's
// own; mute and volume are copies taken at the call.
struct SoundManager::Folder {
  std::string path;
  std::string_view label;  // "Music" or "Sound", the prefix of the players' object names
  const std::string& group;
  bool loop;
  bool mute;
  float volume;
  bool is_music;
  std::map<std::string, int, std::less<>>& keys;
  std::map<int, engine::AudioSource*>& players;
};

SoundManager& SoundManager::instance(engine::Runtime& runtime) { return runtime.single_instance<SoundManager>(); }

void SoundManager::on_create() {
  // Set before loading, because new players take their volume from these.
  musicVolume = 1;
  soundVolume = 1;
  load_folders(false);
}

void SoundManager::load_folders(bool only_new) {
  load_folder({mainFolder + "/" + musicFolder, "Music", musicGroup, true, muteMusic, musicVolume, true,
               m_musics_key, m_musics_map}, only_new);
  load_folder({mainFolder + "/" + soundFolder, "Sound", soundGroup, false, muteSound, soundVolume, false,
               m_sounds_key, m_sounds_map}, only_new);
}

void SoundManager::LoadNewClips() {
  load_folders(true);
  // The key is tested first, so a track still absent stays remembered and is not reported again. A
  // copy is passed because PlayMusic clears wanted_music_ on its way.
  if (!wanted_music_.empty() && GetKeyMusic(wanted_music_) != 0) PlayMusic(std::string(wanted_music_), wanted_loop_);
}

void SoundManager::load_folder(const Folder& folder, bool only_new) {
  std::vector<std::string> paths = engine::list_clip_paths(runtime().assets(), folder.path);
  if (paths.empty() && !only_new) engine::log("sound: no clips in '" + folder.path + "'");
  for (const std::string& path : paths) {
    std::string name(clip_name(path));
    // Clips already known keep their player, so a repeated load does not interrupt them.
    if (only_new && folder.keys.count(name)) continue;
    engine::Object* child =
        object().scene().create_object(std::string(folder.label) + ": " + name, &object());
    auto* player = child->add_component<engine::AudioSource>();
    if (!player->set_clip(path)) continue;  // said by the audio module
    player->set_play_on_enable(false);
    player->set_loop(folder.loop);
    player->set_group(folder.group);
    player->set_mute(folder.mute);
    player->set_volume(folder.volume);
    // Keys start at 1, which leaves 0 to mean "not found". With three players filed, the next gets
    // 4.
    int key = int(folder.players.size()) + 1;
    // emplace keeps an existing entry, so of two clips with the same name the first answers to it.
    folder.keys.emplace(name, key);
    folder.players.emplace(key, player);
    if (folder.is_music && !only_new) {  // a later track must not disturb the one playing
      last = current;
      current = player;
    }
  }
}

int SoundManager::GetKeySound(std::string_view name) const {
  auto it = m_sounds_key.find(name);
  return it == m_sounds_key.end() ? 0 : it->second;
}

int SoundManager::GetKeyMusic(std::string_view name) const {
  auto it = m_musics_key.find(name);
  return it == m_musics_key.end() ? 0 : it->second;
}

void SoundManager::PlaySound(std::string_view name, float pitch) {
  int key = GetKeySound(name);
  if (key == 0) return report_unknown("sound", name);
  PlaySound(key, pitch);
}

void SoundManager::PlaySound(int key, float pitch) {
  // Comes before the lookup, so with the sound turned down an unknown key is not reported either.
  if (soundVolume <= kSilentSoundVolume) return;
  auto it = m_sounds_map.find(key);
  if (it == m_sounds_map.end()) return report_unknown("sound", key);
  it->second->set_pitch(pitch);
  it->second->play();
}

void SoundManager::PlayMusic(std::string_view name, bool loop) {
  int key = GetKeyMusic(name);
  // Remembers the latest request with its loop flag, for LoadNewClips to repeat.
  if (key == 0) {
    wanted_music_ = std::string(name);
    wanted_loop_ = loop;
    return report_unknown("music", name);
  }
  PlayMusic(key, loop);
}

void SoundManager::PlayMusic(int key, bool loop) {
  // A newer request replaces the remembered one, which would otherwise start later over this
  // track.
  wanted_music_.clear();
  auto it = m_musics_map.find(key);
  if (it == m_musics_map.end()) return report_unknown("music", key);
  engine::AudioSource* track = it->second;
  // A track that is already playing is not restarted.
  if (track->is_playing()) return;
  // A track still fading out would otherwise play on unattended under the new fade.
  if (last) forget_last();
  // A stopped track asked for again must not become its own last, or the fade would silence it.
  if (current != track) last = current;
  current = track;
  // With nothing to fade from (first track, or the same silent player again) it starts audible.
  track->set_volume(last ? 0.0f : musicVolume);
  // The caller's flag replaces the looping set at load.
  track->set_loop(loop);
  track->play();
}

void SoundManager::late_update() {
  if (!last) return;
  // Real time: the fade finishes while the game is paused, as the music itself plays on.
  float f = fadeSpeed * time().unscaled_delta_time();
  // Above 1 a step would overshoot: f = 3 takes volume 1 to -2. A NaN ends the fade in one step.
  f = std::isnan(f) ? 1.0f : std::clamp(f, 0.0f, 1.0f);
  // Each frame covers a share f of the remaining distance: with f = 0.1 the volume goes 1, 0.9,
  // 0.81 and drops below 0.05 after 29 frames.
  last->set_volume(last->volume() + (0.0f - last->volume()) * f);
  if (current) current->set_volume(current->volume() + (musicVolume - current->volume()) * f);
  if (last->volume() < kFadeOutEnd) forget_last();
}

// Needs a non-null last. Clearing it also ends the work in late_update.
void SoundManager::forget_last() {
  last->set_volume(0);
  last->stop();
  last = nullptr;
}

void SoundManager::SoundVolume(float volume) {
  if (refuse_non_finite("sound volume", volume)) return;
  // Kept as well as applied, so clips loaded later start at the same volume.
  soundVolume = volume;
  for (auto& [key, player] : m_sounds_map) player->set_volume(volume);
}

void SoundManager::MusicVolume(float volume) {
  if (refuse_non_finite("music volume", volume)) return;
  musicVolume = volume;
  if (current) current->set_volume(volume);
  for (auto& [key, player] : m_musics_map) player->set_volume(volume);
}

void SoundManager::MuteSound(bool mute) {
  muteSound = mute;
  for (auto& [key, player] : m_sounds_map) player->set_mute(mute);
}

// Just the mute flags change; volumes and a running fade go on underneath.
void SoundManager::MuteMusic(bool mute) {
  muteMusic = mute;
  if (current) current->set_mute(mute);
  for (auto& [key, player] : m_musics_map) player->set_mute(mute);
}
