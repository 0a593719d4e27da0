#pragma once
// A fixed-size particle emitter: continuous emission and timed bursts, lifetime, start speed,
// size and colour over life, no gravity. Its buffer holds m_max_particles from the first play
// on and never grows while playing. Simulated each frame in game time, with or without a
// window, from its own seeded random source (effects never disturb the game's random draws).
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/drawable.h"

namespace engine {

struct SpriteInfo;

class ParticleSystem : public Drawable {
  TREADFIRE_COMPONENT(ParticleSystem)
 public:
  enum class Space { Local, World };

  struct Particle {
    Vec2 position;      // in the simulation space
    Vec2 velocity;
    float age = 0, lifetime = 1;
    float size = 0.1f;  // at birth
    float rotation = 0, spin = 0;  // degrees, degrees per second
  };

  float m_duration = 1;           // seconds of one emission cycle
  bool m_looping = true;
  bool m_play_on_awake = true;    // plays on every enable (pooled effects restart)
  Vec2 m_start_lifetime{1, 1};    // range, seconds
  Vec2 m_start_speed{1, 1};       // range, units per second
  Vec2 m_start_size{0.2f, 0.2f};  // range, units
  Vec2 m_start_rotation;          // range, degrees
  Vec2 m_rotation_speed;          // range, degrees per second
  Vec2 m_size_over_life{1, 1};    // size factor at birth and at death
  Color m_start_color = Color::white();
  Color m_end_color{1, 1, 1, 0};  // colour at death (each particle blends towards it)
  float m_emission_rate = 10;     // particles per second
  std::vector<Vec2> m_bursts;     // (time in the cycle, count)
  int m_max_particles = 100;
  Space m_simulation_space = Space::Local;
  float m_shape_radius = 0;       // particles start inside this circle
  float m_shape_angle = 360;      // spread in degrees around the object's up axis
  float m_drag = 0;               // speed lost per second, as a fraction
  std::string m_sprite;           // empty: plain squares
  bool m_additive = false;
  int m_seed = 0;                 // 0: from the object's name

  static void fields(Fields<ParticleSystem>& f);

  void play();
  // Stops emitting; live particles finish their lives (or vanish with clear).
  void stop(bool clear_particles = false);
  void clear();
  // Emitting, or particles still alive.
  bool is_playing() const { return emitting_ || count_ > 0; }
  bool is_emitting() const { return emitting_; }
  // Emits n particles now (bounded by the free room).
  void emit(int n);

  int particle_count() const { return count_; }
  const Particle* particles() const { return buffer_.data(); }
  std::size_t buffer_capacity() const { return buffer_.capacity(); }
  // Advances by dt seconds (the frame update calls it with the frame's game time).
  void simulate(float dt);

  void on_enable() override;
  void on_disable() override;
  void update() override;

  bool world_bounds(WorldBounds& out) override;
  TextureHandle sort_texture() override;
  void draw(DrawContext& ctx) override;

 private:
  void ensure_buffer();
  void spawn_one(const Affine2& emitter);
  const SpriteInfo* sprite_info();

  std::vector<Particle> buffer_;  // size() is the capacity in use, count_ the live ones
  int count_ = 0;
  bool emitting_ = false;
  float cycle_time_ = 0;          // seconds into the current cycle
  float emit_debt_ = 0;           // fractional particles owed by the rate
  std::size_t next_burst_ = 0;
  std::vector<Vec2> bursts_sorted_;
  Random random_;
  bool seeded_ = false;
  const SpriteInfo* info_ = nullptr;
  std::string resolved_path_;
  uint32_t resolved_version_ = 0;
};

}  // namespace engine

TREADFIRE_ENUM_NAMES(engine::ParticleSystem::Space, {"Local", engine::ParticleSystem::Space::Local},
                     {"World", engine::ParticleSystem::Space::World})
