/*
 * Turns a side number into a barrel offset and picks the shot sound, stepping an index through the
 * list.
 */
#include "game/weapons/twin_barrel_gun.h"

#include "engine/core/object.h"

engine::Vec2 TwinBarrelGun::barrel(int side) const {
  // At the default 0.5 each barrel sits 0.5 from the centre line, so the two are 1.0 apart.
  return object().right() * (float(side) * m_distance_between_gun);
}

std::string TwinBarrelGun::next_sound() {
  if (!m_is_more_sounds) return SoundShoot;
  if (m_list_sound_shoot.empty()) return {};
  if (m_index_sound < 0 || m_index_sound >= int(m_list_sound_shoot.size())) m_index_sound = 0;
  std::string name = m_list_sound_shoot[std::size_t(m_index_sound)];
  m_index_sound = (m_index_sound + 1) % int(m_list_sound_shoot.size());
  return name;
}

void TwinBarrelGun::play_next_sound(float list_pitch_min) {
  bool from_list = m_is_more_sounds;
  std::string name = next_sound();
  play_shot(name, from_list ? list_pitch_min : 0.5f, 1.0f);
}
