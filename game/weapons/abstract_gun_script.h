#pragma once
// Base of every gun: owners call Shoot() as often as they like and the gun throttles itself.
// The helpers below are the pieces every gun is built from: muzzle geometry from sprite sizes,
// pooled spawns placed at the muzzle, arming of projectiles and the shot sound.
#include <string>
#include <string_view>

#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Object;
class Runtime;
}  // namespace engine

// The sprite of a template (or of the gun itself) as the muzzle geometry needs it.
struct SpriteBounds {
  engine::Vec2 half_size;   // local units, before scale
  engine::Vec2 scale{1, 1}; // the template root's local scale
};

class AbstractGunScript : public engine::Component {
  TREADFIRE_COMPONENT(AbstractGunScript)
 public:
  int m_damage = 10;
  float ShootingRate = 0.8f;  // seconds between shots (working value)
  std::string SoundShoot = "shot_1";
  float m_buff_shooting_rate = 0.8f;  // the gun's own rate, kept so buffs can be undone

  int Damage() const { return m_damage; }
  void set_Damage(int d) { m_damage = d; }
  float buffShootingRate() const { return m_buff_shooting_rate; }
  void set_buffShootingRate(float r) { m_buff_shooting_rate = r; }

  // Fires when ready; otherwise does nothing. The base gun never fires.
  virtual void Shoot() {}
  int shots_requested() const { return shots_requested_; }
  // Shot sounds actually started (an empty name is silence and does not count).
  int sounds_played() const { return sounds_played_; }
  const std::string& last_sound() const { return last_sound_; }

  void on_create() override { m_buff_shooting_rate = ShootingRate; }

  static void fields(engine::Fields<AbstractGunScript>& f) {
    f.add("m_damage", &AbstractGunScript::m_damage)
        .add("ShootingRate", &AbstractGunScript::ShootingRate)
        .add("SoundShoot", &AbstractGunScript::SoundShoot, engine::ResourceKind::Sound);
  }

  // Sprite size of a template's root (or its first child with a sprite); zero when it has none.
  static SpriteBounds template_bounds(engine::Runtime& runtime, const engine::AssetPath& path);
  // Sprite size of this gun's own SpriteRenderer.
  SpriteBounds own_bounds();

 protected:
  // s x the gun sprite's half height: from the gun's centre to its front end.
  float muzzle_distance() const;
  // Where a thing of bounds b starts at the front end of the gun: P + u x (muzzle + b's half height).
  engine::Vec2 muzzle_point(const SpriteBounds& b) const;
  // Spawns from the pool; null (logged once by the pool) when the template is missing.
  engine::Object* spawn(const engine::AssetPath& path, engine::Vec2 at, float rotation);
  // A flash or exhaust: spawned at the gun, made its child, then moved to `at`.
  engine::Object* spawn_attached(const engine::AssetPath& path, engine::Vec2 at);
  // Hands the damage to the projectile's AbstractDamage, if it has one.
  static void arm(engine::Object* projectile, int damage);
  void play_shot(std::string_view name, float pitch_min, float pitch_max);
  // Whole degrees in [lo, hi), as the spread tables give them.
  int random_degrees(int lo, int hi);
  static void turn(engine::Object* o, float degrees);

  int shots_requested_ = 0;
  int sounds_played_ = 0;
  std::string last_sound_;
};
