/*
 * Runs two shakes on state shared by all cameras: the game's, which moves the object in tr, and
 * the picture's, which only shifts what cameras draw. Each enabled component hears the explosion
 * events, but leads() lets just one answer them and advance the shakes. On each update the leader
 * first moves tr, then gives every enabled camera a draw offset that cancels this move and adds
 * the picture's. Until on_start has set tr, the game's shake has no object to move.
 */
#include "game/camera/camera_shake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "engine/render/camera.h"
#include "game/core/game_events.h"

namespace {

// Uniform in the unit ball, by rejection from the cube around it.
engine::Vec3 inside_unit_sphere(engine::Random& random) {
  // The ball fills about 52% of the cube, so expect about two tries of three draws; the number
  // drawn from the stream varies per call.
  for (;;) {
    engine::Vec3 p{random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

engine::Vec3 on_axes(engine::Vec3 offset, CameraShake::ShakeMode mode) {
  using Mode = CameraShake::ShakeMode;
  const bool x = mode == Mode::OnlyX || mode == Mode::XY || mode == Mode::XZ || mode == Mode::XYZ;
  const bool y = mode == Mode::OnlyY || mode == Mode::XY || mode == Mode::XYZ;
  const bool z = mode == Mode::OnlyZ || mode == Mode::XZ || mode == Mode::XYZ;
  return {x ? offset.x : 0, y ? offset.y : 0, z ? offset.z : 0};
}

engine::Vec2 whole_pixels(engine::Vec2 offset, float pixels_per_unit) {
  // At 50 pixels per unit, 0.033 is 1.65 pixels, rounded to 2, which is 0.04 units.
  if (!(pixels_per_unit > 0)) return offset;
  return {std::round(offset.x * pixels_per_unit) / pixels_per_unit, std::round(offset.y * pixels_per_unit) / pixels_per_unit};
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
  start_picture(0, 0, ShakeMode::XYZ);
  game_offset_ = {};
  picture_random_.set_seed(kPictureSeed);
}

void CameraShake::Shake(float duration, float power) { Shake(duration, power, ShakeMode::XYZ); }

void CameraShake::Shake(float duration, float power, ShakeMode mode) {
  start_game_shake(duration, power, mode);
  start_picture(duration, power, mode);
}

void CameraShake::start_game_shake(float duration, float power, ShakeMode mode) {
  // Only at 1 is tr at rest. Reading its position in mid-shake would take the jolt for the rest
  // position, and the camera would drift.
  if (percentComplete == 1)
    if (engine::Object* o = tr.get()) originalPos = o->local_position();
  elapsed = 0;
  i_Duration = duration;
  i_Power = power;
  i_Mode = mode;
}

void CameraShake::start_picture(float duration, float power, ShakeMode mode) {
  picture_elapsed_ = 0;
  picture_duration_ = duration;
  picture_power_ = power;
  picture_mode_ = mode;
}

float CameraShake::picture_amplitude_left() {
  if (!(picture_elapsed_ < picture_duration_)) return 0;
  // A shake of 0.8 has 0.4 left at half its length, so a "BM" of 0.3 then leaves the picture alone
  // and one of 0.5 takes over.
  return picture_power_ * (1 - engine::clamp01(picture_elapsed_ / picture_duration_));
}

void CameraShake::bomb_is_boom() {
  if (leads()) Shake(1, 1);
}

void CameraShake::bomb_is_boom_v2(float power) {
  // Every enabled camera hears the event; without this check, two of them would add the power
  // twice.
  if (!leads()) return;
  if (percentComplete < 1) {
    i_Power = std::min(i_Power + power, 1.0f);
    elapsed = 0;
    i_Duration = 1;
  } else {
    start_game_shake(1, power, ShakeMode::XYZ);
  }
  power = std::min(power, 1.0f);
  // The running picture shake is stronger: it goes on.
  if (!(power > 0) || power < picture_amplitude_left()) return;
  // Length follows strength: 0.2 / 0.4 gives 0.5 seconds, 0.05 is raised to 0.25, and 0.4 or more
  // lasts 1.
  start_picture(std::clamp(power / kFullLengthPower, kShortestPicture, 1.0f), power, ShakeMode::XYZ);
}

CameraShake::~CameraShake() {
  // enabled_ holds raw pointers, so none may outlive its component; after on_disable there is
  // nothing left to erase.
  enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), this), enabled_.end());
}

void CameraShake::on_start() {
  tr = object().handle();
  // Makes the next shake read originalPos afresh, from this object.
  percentComplete = 1;
  // A shake left running by the previous scene does not carry over to this camera.
  elapsed = i_Duration;
  picture_elapsed_ = picture_duration_;
  game_offset_ = {};
}

void CameraShake::on_enable() {
  enabled_.push_back(this);
  runtime().messenger().add_listener(GameEvents::BOOM, this, &CameraShake::bomb_is_boom);
  runtime().messenger().add_listener(GameEvents::BM, this, &CameraShake::bomb_is_boom_v2);
}

void CameraShake::on_disable() {
  // advance_picture reaches only the cameras in enabled_, so an offset left here would stay.
  if (auto* camera = object().get_component<engine::Camera>()) camera->set_draw_offset({});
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
  if (!(dt > 0) || !leads()) return;
  // The order matters: advance_picture takes out the game_offset_ that this call has just set.
  advance_game_shake(dt);
  advance_picture(dt);
}

void CameraShake::advance_game_shake(float dt) {
  if (!(elapsed < i_Duration)) return;
  elapsed += dt;
  percentComplete = engine::clamp01(elapsed / i_Duration);
  const engine::Vec3 r = inside_unit_sphere(runtime().random());
  // Power 0.5 a quarter of the way through gives a radius of 0.375; at the end it is 0, which puts
  // tr back exactly on originalPos.
  game_offset_ = on_axes(r * (i_Power * (1 - percentComplete)), i_Mode);
  if (engine::Object* o = tr.get()) o->set_local_position(originalPos + game_offset_);
}

void CameraShake::advance_picture(float dt) {
  engine::Vec2 offset;
  if (picture_elapsed_ < picture_duration_) {
    picture_elapsed_ += dt;
    const float left = 1 - engine::clamp01(picture_elapsed_ / picture_duration_);
    offset = on_axes(inside_unit_sphere(picture_random_) * (picture_power_ * left), picture_mode_).xy();
  }
  // Every player's view shakes with the one picture shake; only tr carries the game's jolt.
  engine::Object* shaken = tr.get();
  for (CameraShake* s : enabled_)
    if (auto* camera = s->object().get_component<engine::Camera>()) {
      const engine::Vec2 jolt = &s->object() == shaken ? game_offset_.xy() : engine::Vec2{};
      camera->set_draw_offset(whole_pixels(offset, camera->view().pixels_per_unit) - jolt);
    }
}
