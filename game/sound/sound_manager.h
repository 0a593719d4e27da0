#pragma once
// Every sound effect and music track of the game, played by name. One instance per runtime,
// kept across scene loads; it loads all clips of the music and sound folders when it is
// created and gives each clip its own player (a child object), so callers never hold audio
// assets. Music changes with a cross-fade, run after all frame updates.
//
// Nothing here throws: an unknown or empty name is logged once and skipped.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
class Runtime;
}  // namespace engine

class SoundManager : public engine::Component {
  TREADFIRE_COMPONENT(SoundManager)
 public:
  // The runtime's manager, created (and its clips loaded) on first access.
  static SoundManager& instance(engine::Runtime& runtime);

  void on_create() override;
  void late_update() override;

  // Plays the sound at that pitch, restarting it when it still sounds. Nothing plays while
  // soundVolume <= 0.01.
  void PlaySound(std::string_view name, float pitch = 1);
  void PlaySound(int key, float pitch = 1);
  // Switches music to that track; the track already playing keeps playing.
  void PlayMusic(std::string_view name, bool loop = true);
  void PlayMusic(int key, bool loop = true);
  // Lists the folders again and adds the clips that arrived since (a web page downloads most
  // of its music after the first picture). A track asked for before it arrived starts now,
  // unless another one was asked for since.
  void LoadNewClips();

  // The key of a clip name; 0 when there is no such clip.
  int GetKeySound(std::string_view name) const;
  int GetKeyMusic(std::string_view name) const;

  void SoundVolume(float volume);
  void MusicVolume(float volume);
  void MuteSound(bool mute);
  void MuteMusic(bool mute);

  // Settings.
  std::string mainFolder = "GameSounds";
  std::string soundFolder = "Sounds";
  std::string musicFolder = "Music";
  float fadeSpeed = 3;  // cross-fade rate per second
  std::string musicGroup = "Music";
  std::string soundGroup = "Sounds";

  // State.
  float musicVolume = 1;
  float soundVolume = 1;
  bool muteMusic = false;
  bool muteSound = false;
  engine::AudioSource* current = nullptr;  // the track that is or becomes audible
  engine::AudioSource* last = nullptr;     // the track being faded out
  std::map<std::string, int, std::less<>> m_musics_key;
  std::map<std::string, int, std::less<>> m_sounds_key;
  std::map<int, engine::AudioSource*> m_musics_map;
  std::map<int, engine::AudioSource*> m_sounds_map;

 private:
  struct Folder;
  void load_folder(const Folder& folder, bool only_new = false);
  void load_folders(bool only_new);  // music, then sounds
  void forget_last();

  std::string wanted_music_;  // asked for before its clip arrived
  bool wanted_loop_ = true;
};
