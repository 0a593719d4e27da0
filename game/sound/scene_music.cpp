/*
 * Starts the scene's track by name; the manager remembers a name it lacks.
 */
#include "game/sound/scene_music.h"

#include "game/sound/sound_manager.h"

void SceneMusic::on_start() { SoundManager::instance(runtime()).PlayMusic(m_music, m_loop); }
