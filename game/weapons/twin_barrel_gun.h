#pragma once
// What the double gun and the shotgun share: two barrels either side of the centre line and an
// optional rotating list of shot sounds.
#include <string>
#include <vector>

#include "game/weapons/gun_script.h"

class TwinBarrelGun : public GunScript {
  TREADFIRE_COMPONENT(TwinBarrelGun)
 public:
  float m_distance_between_gun = 0.5f;
  float m_distance_exhaust = 1.0f;
  bool m_is_more_sounds = false;
  std::vector<std::string> m_list_sound_shoot;
  int m_index_sound = 0;

  static void fields(engine::Fields<TwinBarrelGun>& f) {
    f.inherit<GunScript>()
        .add("m_distance_between_gun", &TwinBarrelGun::m_distance_between_gun)
        .add("m_distance_exhaust", &TwinBarrelGun::m_distance_exhaust)
        .add("m_is_more_sounds", &TwinBarrelGun::m_is_more_sounds)
        .add("m_list_sound_shoot", &TwinBarrelGun::m_list_sound_shoot, engine::ResourceKind::Sound);
  }

 protected:
  // The barrel's sideways offset: side +1 is the right barrel, -1 the left.
  engine::Vec2 barrel(int side) const;
  // SoundShoot, or the next name of the list (empty list: silence).
  std::string next_sound();
  void play_next_sound(float list_pitch_min);
};
