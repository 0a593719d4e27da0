/*
 * Simulates particles on the CPU and draws each as a textured or plain quad. The living ones
 * occupy the first count_ places of a fixed-size buffer, which spawning extends and death
 * compacts, so their order is not stable. Each update ages and moves the existing particles, then
 * emits new ones from the rate and the bursts; bounds and drawing read the result. Positions are
 * stored in world or emitter space according to m_simulation_space, and that choice decides where
 * the object's transform is applied.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite_atlas.h"

namespace engine {
namespace {

constexpr int kParticleLimit = 100000;  // a typo in data must not eat the memory

// Equal ends return the value directly and leave the random sequence untouched.
float range_value(Random& r, Vec2 range) { return range.x == range.y ? range.x : r.range(range.x, range.y); }

// Mixes the name's bytes into a number, so the same name yields the same seed. Setting the lowest
// bit keeps it from being 0.
uint64_t name_seed(const std::string& name) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return h | 1;
}

}  // namespace

void ParticleSystem::fields(Fields<ParticleSystem>& f) {
  f.inherit<Drawable>()
      .add("m_duration", &ParticleSystem::m_duration)
      .add("m_looping", &ParticleSystem::m_looping)
      .add("m_play_on_awake", &ParticleSystem::m_play_on_awake)
      .add("m_start_lifetime", &ParticleSystem::m_start_lifetime)
      .add("m_start_speed", &ParticleSystem::m_start_speed)
      .add("m_start_size", &ParticleSystem::m_start_size)
      .add("m_start_rotation", &ParticleSystem::m_start_rotation)
      .add("m_rotation_speed", &ParticleSystem::m_rotation_speed)
      .add("m_size_over_life", &ParticleSystem::m_size_over_life)
      .add("m_start_color", &ParticleSystem::m_start_color)
      .add("m_end_color", &ParticleSystem::m_end_color)
      .add("m_emission_rate", &ParticleSystem::m_emission_rate)
      .add("m_bursts", &ParticleSystem::m_bursts)
      .add("m_max_particles", &ParticleSystem::m_max_particles)
      .add("m_simulation_space", &ParticleSystem::m_simulation_space)
      .add("m_shape_radius", &ParticleSystem::m_shape_radius)
      .add("m_shape_angle", &ParticleSystem::m_shape_angle)
      .add("m_drag", &ParticleSystem::m_drag)
      .add("m_sprite", &ParticleSystem::m_sprite, engine::ResourceKind::Sprite)
      .add("m_additive", &ParticleSystem::m_additive)
      .add("m_seed", &ParticleSystem::m_seed);
}

void ParticleSystem::ensure_buffer() {
  // The setting is clamped, so -5 gives an empty buffer and nothing can spawn.
  const std::size_t want = std::size_t(std::clamp(m_max_particles, 0, kParticleLimit));
  if (buffer_.size() == want) return;
  buffer_.assign(want, Particle{});
  buffer_.shrink_to_fit();
  count_ = std::min(count_, int(want));
}

void ParticleSystem::play() {
  // Seeding happens once, so a later play continues the random sequence instead of repeating it.
  if (!seeded_) {
    random_.set_seed(m_seed != 0 ? uint64_t(uint32_t(m_seed)) : name_seed(object().name()));
    seeded_ = true;
  }
  // Playing while already emitting changes nothing; the current cycle goes on.
  if (emitting_) return;
  ensure_buffer();
  // simulate walks the bursts with an index that only moves forward within a cycle, so they must
  // be in time order.
  std::sort(m_bursts.begin(), m_bursts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
  emitting_ = true;
  cycle_time_ = 0;
  emit_debt_ = 0;
  next_burst_ = 0;
}

void ParticleSystem::stop(bool clear_particles) {
  // Without clearing, living particles keep moving until their lifetime ends, because simulate
  // handles them before it checks emitting_.
  emitting_ = false;
  if (clear_particles) clear();
}

void ParticleSystem::clear() { count_ = 0; }

void ParticleSystem::emit(int n) {
  // This can run before play has allocated the buffer.
  if (buffer_.empty()) ensure_buffer();
  if (n <= 0 || count_ >= int(buffer_.size())) return;
  // World particles take the emitter's transform once, at birth, and do not follow it later. Local
  // ones stay untransformed until they are measured or drawn.
  const Affine2 emitter = m_simulation_space == Space::World ? world_affine(object()) : Affine2{};
  for (int i = 0; i < n && count_ < int(buffer_.size()); ++i) spawn_one(emitter);
}

void ParticleSystem::spawn_one(const Affine2& emitter) {
  Particle& p = buffer_[std::size_t(count_++)];
  Vec2 local = m_shape_radius > 0 ? random_.inside_unit_circle() * m_shape_radius : Vec2{};
  const float spread = clampf(m_shape_angle, 0, 360);
  // A spread of 60 picks an angle between -30 and 30 around straight up.
  const float angle = spread > 0 ? random_.range(-spread * 0.5f, spread * 0.5f) : 0.0f;
  Vec2 dir = rotate({0, 1}, angle);
  p.position = emitter.apply(local);
  // Normalizing after the transform keeps the object's scale out of the speed.
  p.velocity = emitter.apply_direction(dir).normalized() * range_value(random_, m_start_speed);
  p.age = 0;
  // The lower limit keeps the division by lifetime in draw valid.
  p.lifetime = std::max(1e-3f, range_value(random_, m_start_lifetime));
  p.size = std::max(0.0f, range_value(random_, m_start_size));
  p.rotation = range_value(random_, m_start_rotation);
  p.spin = range_value(random_, m_rotation_speed);
}

void ParticleSystem::simulate(float dt) {
  // Written this way, the test also rejects NaN.
  if (!(dt > 0)) return;
  // Drag 2 over 0.1 s keeps 0.8 of the velocity. The floor at 0 stops particles on a long step
  // instead of reversing them.
  const float keep = std::max(0.0f, 1.0f - m_drag * dt);
  for (int i = 0; i < count_;) {
    Particle& p = buffer_[std::size_t(i)];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last living particle fills the gap, and i stays put so that the moved one is still
      // processed in this step.
      p = buffer_[std::size_t(--count_)];
      continue;
    }
    p.velocity *= keep;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    ++i;
  }
  // Emission comes after the movement, so new particles are neither aged nor moved until the next
  // step.
  if (!emitting_) return;

  const float duration = std::max(1e-3f, m_duration);
  const Affine2 emitter = m_simulation_space == Space::World ? world_affine(object()) : Affine2{};
  float left = dt;
  while (left > 0 && emitting_) {
    // A step ends at the cycle boundary at the latest. With duration 1, cycle time 0.9 and dt 0.3,
    // the loop runs 0.1 and then 0.2 in the next cycle.
    const float step = std::min(left, duration - cycle_time_);
    // Fractions carry over between steps: at rate 10 and 0.016 s each adds 0.16, so the seventh
    // reaches 1.12, spawns one and keeps 0.12.
    emit_debt_ += std::max(0.0f, m_emission_rate) * step;
    int n = int(emit_debt_);
    // The whole part is removed even if the buffer is full, so blocked particles do not pile up
    // and pour out later.
    emit_debt_ -= float(n);
    for (; n > 0 && count_ < int(buffer_.size()); --n) spawn_one(emitter);
    // A burst is due once the step reaches its time. Its index advances even when the buffer has
    // no room, so it is not retried.
    while (next_burst_ < m_bursts.size() && m_bursts[next_burst_].x <= cycle_time_ + step) {
      for (int k = int(m_bursts[next_burst_].y); k > 0 && count_ < int(buffer_.size()); --k) spawn_one(emitter);
      ++next_burst_;
    }
    cycle_time_ += step;
    left -= step;
    // The small tolerance ends the cycle even if rounding leaves the sum just short of the
    // duration.
    if (cycle_time_ >= duration - 1e-6f) {
      if (m_looping) {
        cycle_time_ = 0;
        next_burst_ = 0;
      } else {
        emitting_ = false;
      }
    }
  }
}

void ParticleSystem::on_enable() {
  Drawable::on_enable();
  if (m_play_on_awake) {
    // Clearing emitting_ first is what lets play pass its early return and start a new cycle.
    clear();
    emitting_ = false;
    play();
  }
}

void ParticleSystem::on_disable() {
  Drawable::on_disable();
  emitting_ = false;
  clear();
}

void ParticleSystem::update() { simulate(time().delta_time()); }

const SpriteInfo* ParticleSystem::sprite_info() {
  if (m_sprite.empty()) return nullptr;
  SpriteAtlas& atlas = render_context().atlas();
  if (resolved_version_ != atlas.version() || resolved_path_ != m_sprite) {
    resolved_path_ = m_sprite;
    resolved_version_ = atlas.version();
    info_ = atlas.find(m_sprite);
  }
  return info_;
}

bool ParticleSystem::world_bounds(WorldBounds& out) {
  if (count_ == 0) return false;
  const Affine2 m = m_simulation_space == Space::World ? Affine2{} : world_affine(object());
  // The larger end of the size curve is an upper limit for the whole life, so ages need not be
  // checked.
  const float grow = std::max(m_size_over_life.x, m_size_over_life.y);
  float largest = 0;
  out.min = out.max = m.apply(buffer_[0].position);
  for (int i = 0; i < count_; ++i) {
    const Particle& p = buffer_[std::size_t(i)];
    Vec2 w = m.apply(p.position);
    out.min = {std::min(out.min.x, w.x), std::min(out.min.y, w.y)};
    out.max = {std::max(out.max.x, w.x), std::max(out.max.y, w.y)};
    largest = std::max(largest, p.size * grow);
  }
  // The square root of the determinant turns area scale into length scale: a uniform scale of 2
  // has determinant 4 and gives 2.
  const float scale = m_simulation_space == Space::World ? 1.0f : std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
  const float pad = largest * scale;  // covers a rotated square of that side
  out.min -= Vec2{pad, pad};
  out.max += Vec2{pad, pad};
  return true;
}

TextureHandle ParticleSystem::sort_texture() {
  const SpriteInfo* s = sprite_info();
  return s ? s->texture : TextureHandle{};
}

void ParticleSystem::draw(DrawContext& ctx) {
  if (count_ == 0 || ctx.list.clip().empty()) return;
  const SpriteInfo* s = sprite_info();
  // Local positions go through the object's current transform here, so those particles follow it.
  const Affine2 to_screen =
      m_simulation_space == Space::World ? ctx.view.world_to_screen : ctx.view.world_to_screen * world_affine(object());
  const RectF uv = s ? s->uv : RectF{0, 0, 1, 1};
  // Size sets the width and the sprite's proportions set the height: a 64 by 32 sprite gives 0.5.
  const float aspect = s && s->size.x > 0 ? s->size.y / s->size.x : 1.0f;
  const BlendMode previous = ctx.list.blend();
  // The blend must be set before reserve, which uses it to choose the batch.
  if (m_additive) ctx.list.set_blend(BlendMode::Additive);
  DrawList::Reservation r = ctx.list.reserve(s ? s->texture : TextureHandle{}, uint32_t(count_ * 4), uint32_t(count_ * 6));
  for (int i = 0; i < count_; ++i) {
    const Particle& p = buffer_[std::size_t(i)];
    const float t = clamp01(p.age / p.lifetime);
    const float half = p.size * lerpf(m_size_over_life.x, m_size_over_life.y, t) * 0.5f;
    const Rgba8 color = to_rgba8({lerpf(m_start_color.r, m_end_color.r, t), lerpf(m_start_color.g, m_end_color.g, t),
                                  lerpf(m_start_color.b, m_end_color.b, t), lerpf(m_start_color.a, m_end_color.a, t)});
    const Vec2 c = to_screen.apply(p.position);
    // The half axes are rotated before the screen mapping, so scale and view apply to the turned
    // quad.
    const Vec2 ax = to_screen.apply_direction(rotate({half, 0}, p.rotation));
    const Vec2 ay = to_screen.apply_direction(rotate({0, half * aspect}, p.rotation));
    DrawVertex* v = r.vertices + i * 4;
    v[0] = {c - ax + ay, color, {uv.x, uv.y}};
    v[1] = {c + ax + ay, color, {uv.x + uv.w, uv.y}};
    v[2] = {c + ax - ay, color, {uv.x + uv.w, uv.y + uv.h}};
    v[3] = {c - ax - ay, color, {uv.x, uv.y + uv.h}};
    uint32_t* idx = r.indices + i * 6;
    const uint32_t base = r.base + uint32_t(i * 4);
    idx[0] = base, idx[1] = base + 1, idx[2] = base + 2, idx[3] = base, idx[4] = base + 2, idx[5] = base + 3;
  }
  // Puts the caller's blend back, so additive mode does not leak into the next drawable.
  ctx.list.set_blend(previous);
}

}  // namespace engine
