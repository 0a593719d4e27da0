#include "game/camera/camera_shake.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "game/core/game_events.h"

namespace {

// Uniform in the unit ball, by rejection from the cube around it.
engine::Vec3 inside_unit_sphere(engine::Random& random) {
  for (;;) {
    engine::Vec3 p{random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

engine::Vec3 on_axes(engine::Vec3 base, engine::Vec3 offset, CameraShake::ShakeMode mode) {
  using Mode = CameraShake::ShakeMode;
  const bool x = mode == Mode::OnlyX || mode == Mode::XY || mode == Mode::XZ || mode == Mode::XYZ;
  const bool y = mode == Mode::OnlyY || mode == Mode::XY || mode == Mode::XYZ;
  const bool z = mode == Mode::OnlyZ || mode == Mode::XZ || mode == Mode::XYZ;
  return {base.x + (x ? offset.x : 0), base.y + (y ? offset.y : 0), base.z + (z ? offset.z : 0)};
}

}  // namespace

void CameraShake::reset_shared() {
  tr = {};
  elapsed = 0;
  i_Duration = 0;
  i_Power = 0;
  percentComplete = 1;
  i_Mode = ShakeMode::XYZ;
  originalPos = {};
}

void CameraShake::Shake(float duration, float power) { Shake(duration, power, ShakeMode::XYZ); }

void CameraShake::Shake(float duration, float power, ShakeMode mode) {
  if (percentComplete == 1)
    if (engine::Object* o = tr.get()) originalPos = o->local_position();
  elapsed = 0;
  i_Duration = duration;
  i_Power = power;
  i_Mode = mode;
}

void CameraShake::bomb_is_boom() {
  if (leads()) Shake(1, 1);
}

void CameraShake::bomb_is_boom_v2(float power) {
  if (!leads()) return;
  if (percentComplete < 1) {
    i_Power = std::min(i_Power + power, 1.0f);
    elapsed = 0;
    i_Duration = 1;
  } else {
    Shake(1, power);
  }
}

CameraShake::~CameraShake() {
  enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), this), enabled_.end());
}

void CameraShake::on_start() {
  tr = object().handle();
  percentComplete = 1;
  // A shake left running by the previous scene does not carry over to this camera.
  elapsed = i_Duration;
}

void CameraShake::on_enable() {
  enabled_.push_back(this);
  runtime().messenger().add_listener(GameEvents::BOOM, this, &CameraShake::bomb_is_boom);
  runtime().messenger().add_listener(GameEvents::BM, this, &CameraShake::bomb_is_boom_v2);
}

void CameraShake::on_disable() {
  enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), this), enabled_.end());
  runtime().messenger().remove_listener(GameEvents::BOOM, this, &CameraShake::bomb_is_boom);
  runtime().messenger().remove_listener(GameEvents::BM, this, &CameraShake::bomb_is_boom_v2);
}

bool CameraShake::leads() const {
  if (engine::Object* shaken = tr.get())
    for (CameraShake* s : enabled_)
      if (&s->object() == shaken) return s == this;
  return !enabled_.empty() && enabled_.front() == this;
}

void CameraShake::update() {
  const float dt = time().delta_time();
  // Frozen while the game is paused, like the rig it sits on.
  if (!(dt > 0) || !(elapsed < i_Duration) || !leads()) return;
  elapsed += dt;
  percentComplete = engine::clamp01(elapsed / i_Duration);
  const engine::Vec3 r = inside_unit_sphere(runtime().random());
  const engine::Vec3 offset = r * (i_Power * (1 - percentComplete));
  if (engine::Object* o = tr.get()) o->set_local_position(on_axes(originalPos, offset, i_Mode));
}
