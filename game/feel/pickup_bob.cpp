#include "game/feel/pickup_bob.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr double kTau = 6.283185307179586;

// A spread of phases from where the pickup lies, without a draw from the game's random stream.
double phase_from(engine::Vec3 p) {
  const double h = std::sin(double(p.x) * 12.9898 + double(p.y) * 78.233) * 43758.5453;
  return h - std::floor(h);
}

}  // namespace

void PickupBob::on_create() {
  if (auto* sprite = object().get_component<engine::SpriteRenderer>()) sprite_ = sprite->weak_self<engine::SpriteRenderer>();
}

void PickupBob::on_enable() { phase_ = phase_from(object().position()); }

void PickupBob::on_disable() {
  if (engine::SpriteRenderer* sprite = sprite_.get()) sprite->set_draw_nudge({}, {1, 1});
}

void PickupBob::update() {
  engine::SpriteRenderer* sprite = sprite_.get();
  if (!sprite) return;
  // Game time: a paused game holds its pickups still.
  const double t = time().time();
  engine::Vec2 offset;
  if (m_period > 0) offset.y = m_height * float(std::sin(kTau * (t / double(m_period) + phase_)));
  engine::Vec2 scale{1, 1};
  if (m_spin_period > 0) {
    const float facing = float(std::fabs(std::cos(kTau * (t / double(m_spin_period) + phase_))));
    scale.x = m_narrowest + (1 - m_narrowest) * facing;
  }
  sprite->set_draw_nudge(offset, scale);
}
