/*
 * Shared tools for guns: measure a projectile, find where it must appear, spawn it from the pool,
 * set its damage, turn it and play the shot. The bounds functions feed muzzle_point, which adds
 * the projectile's scaled half height to the gun's, so that the two sprites meet at their edges.
 * Spawning may give null, which arm and turn accept.
 */
#include "game/weapons/abstract_gun_script.h"

#include "engine/assets/assets.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/template.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "game/damage/abstract_damage.h"
#include "game/sound/sound_manager.h"

namespace {

// Looks at the spec's own components, not its children. The result points into the spec, so it
// must not be used after the spec is gone.
const std::string* sprite_setting(const engine::ObjectSpec& spec) {
  for (auto& c : spec.components) {
    if (!c.type || c.type->name != engine::SpriteRenderer::kTypeName) continue;
    for (auto& [key, value] : c.settings)
      if (key == "m_sprite" && value.is_string()) return &value.text;
  }
  return nullptr;
}

}  // namespace

// Measures a projectile from its template, without spawning one. An early return hands back what
// is filled in so far: with no sprite found, the scale is set but half_size keeps its default.
SpriteBounds AbstractGunScript::template_bounds(engine::Runtime& runtime, const engine::AssetPath& path) {
  SpriteBounds out;
  if (path.empty() || !runtime.assets().template_exists(path.path)) return out;
  auto prefab = runtime.assets().load_template(path.path);
  if (!prefab) return out;
  const engine::ObjectSpec& root = prefab->root;
  out.scale = root.scale;
  const std::string* sprite = sprite_setting(root);
  // The root's own sprite wins, then the first direct child that has one; the scale stays the
  // root's in either case.
  for (std::size_t i = 0; !sprite && i < root.children.size(); ++i) sprite = sprite_setting(root.children[i]);
  if (!sprite) return out;
  if (const engine::SpriteInfo* info = engine::RenderContext::of(runtime).atlas().find(*sprite))
    out.half_size = info->size * 0.5f;
  return out;
}

SpriteBounds AbstractGunScript::own_bounds() {
  SpriteBounds out;
  out.scale = object().local_scale();
  if (auto* sr = object().get_component<engine::SpriteRenderer>()) out.half_size = sr->local_size() * 0.5f;
  return out;
}

// A sprite 2 high at a y scale of 0.5 gives 0.5; without a renderer the distance is 0.
float AbstractGunScript::muzzle_distance() const {
  // Read each time: the gun sprite may be swapped, and its size is one atlas look-up.
  auto* sr = object().get_component<engine::SpriteRenderer>();
  float half = sr ? sr->local_size().y * 0.5f : 0.0f;
  return object().local_scale().y * half;
}

engine::Vec2 AbstractGunScript::muzzle_point(const SpriteBounds& b) const {
  engine::Vec2 p = object().position().xy();
  // With a muzzle distance of 0.5 and a projectile of half height 0.2 at scale 1, the centre lies
  // 0.7 times up from the gun.
  return p + object().up() * (muzzle_distance() + b.scale.y * b.half_size.y);
}

engine::Object* AbstractGunScript::spawn(const engine::AssetPath& path, engine::Vec2 at, float rotation) {
  if (path.empty()) return nullptr;
  return runtime().pool().spawn(path.path, at, rotation);
}

engine::Object* AbstractGunScript::spawn_attached(const engine::AssetPath& path, engine::Vec2 at) {
  if (path.empty()) return nullptr;
  engine::Vec2 p = object().position().xy();
  engine::Object* o = runtime().pool().spawn(path.path, p, object().rotation(), &object());
  if (o) o->set_position(at);
  return o;
}

void AbstractGunScript::arm(engine::Object* projectile, int damage) {
  if (!projectile) return;
  // A projectile without an AbstractDamage is left as it is.
  if (auto* d = projectile->get_component<AbstractDamage>()) d->set_Damage(damage);
}

void AbstractGunScript::play_shot(std::string_view name, float pitch_min, float pitch_max) {
  // An empty name means a silent shot, and the counter and last_sound_ stay unchanged.
  if (name.empty()) return;
  float pitch = runtime().random().range(pitch_min, pitch_max);
  ++sounds_played_;
  last_sound_.assign(name.data(), name.size());  // keeps its buffer: no allocation per shot
  SoundManager::instance(runtime()).PlaySound(name, pitch);
}

int AbstractGunScript::random_degrees(int lo, int hi) { return runtime().random().range(lo, hi); }

void AbstractGunScript::turn(engine::Object* o, float degrees) {
  // Adds to the current rotation, so calls build up: 10 and then -25 leave the object at 15 less
  // than before.
  if (o) o->set_rotation(o->rotation() + degrees);
}
