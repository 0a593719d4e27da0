/*
 * Turns virtual-input axes and buttons into hull motion, turret angle and shots for one tank.
 * on_start resolves the tank's parts and its camera into weak handles; update settles the turret
 * direction and notes whether the movement stick is held, and fixed_update uses that flag to turn
 * and push the body. The auto_aim routine runs alongside and shares m_enemy_target and
 * is_enemy_finded with update: the routine picks the target, update points the turret at it, and
 * manual aiming clears the flag so that its own direction holds.
 */
#include "game/tank/tank_controller_script.h"

#include <cmath>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/constants.h"
#include "game/tank/player_stats_script.h"
#include "game/weapons/abstract_gun_script.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// Depth-first in child order: a child is tested before its own subtree, and that subtree before
// the next sibling, so the first match in that order wins when names repeat. The root itself is
// not tested.
engine::Object* find_descendant(engine::Object& root, std::string_view name) {
  for (std::size_t i = 0; i < root.child_count(); ++i) {
    engine::Object* c = root.child(i);
    if (c->name() == name) return c;
    if (engine::Object* deeper = find_descendant(*c, name)) return deeper;
  }
  return nullptr;
}

// Unit direction from the turret to the world point under the pointer (zero right on it).
Vec2 pointer_aim(const engine::VirtualInput& input, const engine::Camera& camera, const engine::Object& turret) {
  Vec2 p = input.pointer_position();
  Vec3 world = camera.screen_to_world(Vec3{p.x, p.y, 0});
  return (world.xy() - turret.position().xy()).normalized();
}

}  // namespace

// A tank without a PlayerStatsScript counts as player one and so keeps the default input names.
bool TankControllerScript::is_player_two() const {
  auto* stats = object().get_component<PlayerStatsScript>();
  return stats && stats->Name() == "pl2";
}

void TankControllerScript::on_create() {
  m_buff_speed = BaseSpeed;
  m_buff_rotation = BaseRotation;
}

// Any lookup here may fail and leave its weak handle empty, which is why update, fixed_update and
// auto_aim test each handle before using it.
void TankControllerScript::on_start() {
  // The two-player radius, 6.5, replaces whatever m_radius_find_enemy held, a configured value
  // included.
  if (Dravo::Constants::is_two_player) m_radius_find_enemy = kTwoPlayerSearchRadius;
  bool two = is_player_two();
  if (two) {
    m_str_shoot = "Fire2";
    m_str_comm = "Comm2";
    m_str_horizontal = "Horizontal2";
    m_str_vertical = "Vertical2";
  }
  if (engine::Object* rig = object().scene().find_with_tag(two ? "Cam_2" : "Cam_1"))
    if (engine::Object* cam = rig->find("Pivot/Main Camera"))
      if (auto* camera = cam->get_component<engine::Camera>()) m_camera = camera->weak_self<engine::Camera>();
  if (engine::Object* turret = find_descendant(object(), "turret")) m_turret = turret->handle();
  if (engine::Object* arrow_rot = find_descendant(object(), "hint_arrow_rot")) {
    m_hint_arrow_rot = arrow_rot->handle();
    if (engine::Object* arrow = arrow_rot->find("hint_arrow"))
      if (auto* sprite = arrow->get_component<engine::SpriteRenderer>())
        m_hint_arrow = sprite->weak_self<engine::SpriteRenderer>();
  }
  if (auto* rb = object().get_component<engine::Rigidbody>()) m_rb2d = rb->weak_self<engine::Rigidbody>();
  if (engine::Object* gun = object().find("turret/gun"))
    if (auto* g = gun->get_component<AbstractGunScript>()) m_gun_script = g->weak_self<AbstractGunScript>();
  if (!m_turret) engine::log_once("tank-no-turret", "TankControllerScript: '" + object().name() + "' has no turret");
  if (!m_rb2d) engine::log_once("tank-no-body", "TankControllerScript: '" + object().name() + "' has no Rigidbody");
}

// The id is kept so that on_disable can stop exactly this routine; enabling again starts a fresh
// one.
void TankControllerScript::on_enable() { auto_aim_routine_ = start_routine(auto_aim()); }

// With the flags cleared, fixed_update does nothing after a re-enable until update has sampled the
// stick again.
void TankControllerScript::on_disable() {
  m_is_moved = false;
  m_is_rotate = false;
  stop_routine(auto_aim_routine_);
}

// The virtual input belongs to the runtime, not to this component, so the auto-aim button has to
// be taken out of it explicitly.
void TankControllerScript::on_destroy() { runtime().input().remove("AShot1"); }

// Aim sources run in rising priority, tap, pointer, then turret stick, because each later one
// overwrites m_normal_rotate. The turret is turned after them, and the Shoot calls come last, when
// this frame's aim is already applied.
void TankControllerScript::update() {
  engine::VirtualInput& input = runtime().input();
  engine::Object* turret = m_turret.get();
  AbstractGunScript* gun = m_gun_script.get();
  engine::Camera* camera = m_camera.get();
  bool comm_down = input.get_button_down(m_str_comm);

  // Clearing the flag matters as much as setting the direction: otherwise the target branch below
  // would overwrite the tapped aim in the same frame.
  if (comm_down && camera && turret) {
    m_normal_rotate = Vec3(pointer_aim(input, *camera, *turret), 0);
    is_enemy_finded = false;
  }

  // A stick counts as held while it is off centre; its edges are the frames that changes.
  Vec2 turret_stick{input.get_axis("HTurret"), input.get_axis("VTurret")};
  bool turret_held = turret_stick.sqr_length() > 0;

  // On desktop the turret follows the mouse pointer (a click fires); moving it starts that,
  // and a turret stick, IJKL, a touch or auto-aim take over until the mouse is used again.
  const int device = input.last_device();
  // The order of these two tests decides conflicts: a held turret stick wins even if the mouse was
  // the last device. When neither test applies, the flag keeps its value.
  if (device == engine::input_source::kMouse) m_mouse_aim = true;
  if (turret_held || device == engine::input_source::kTouch || device == engine::input_source::kController ||
      input.get_button("AShot1") || Dravo::Constants::is_two_player)
    m_mouse_aim = false;
  if (m_mouse_aim && camera && turret) {
    // A pointer resting on the turret keeps the last aim.
    Vec2 aim = pointer_aim(input, *camera, *turret);
    if (aim.sqr_length() > 0) m_normal_rotate = Vec3(aim, 0);
    is_enemy_finded = false;
  }
  if (turret_held && !m_is_rotate) {
    m_is_rotate = true;
    is_enemy_finded = false;
  } else if (!turret_held && m_is_rotate) {
    m_is_rotate = false;
    // The turret turns gradually and may still be short of the stick's direction on release.
    // Taking its present heading as the aim stops it from jumping the rest of the way.
    if (turret) m_normal_rotate = Vec3(turret->up(), 0);
    is_enemy_finded = false;
  }

  if (turret) {
    if (m_is_rotate) {
      m_normal_rotate = Vec3(turret_stick, 0);
      float goal = engine::rotation_onto(turret_stick);
      float k = turret_stick.length();
      // Deflection scales the turning step, but below 0.6 it is replaced by a flat 0.1. With the
      // default speed of 2 and a 0.02 s frame, a full stick gives a step of 0.04 and a stick at
      // 0.5 gives 0.004.
      if (k < 0.6f) k = 0.1f;
      turret->set_rotation(engine::step_angle_toward(turret->rotation(), goal, k * RotateTurretSpeed * time().delta_time()));
    } else {
      engine::Object* target = m_enemy_target.get();
      // If the target has gone, its weak handle is empty and the last direction stays in force.
      // The direction is measured from the tank's position, where sight_ray starts too.
      if (is_enemy_finded && target)
        m_normal_rotate = Vec3((target->position().xy() - object().position().xy()).normalized(), 0);
      turret->set_rotation(engine::rotation_onto(m_normal_rotate.xy()));
    }
  }

  if (Dravo::Constants::is_two_player && comm_down && camera && gun) gun->Shoot();

  Vec2 move{input.get_axis(m_str_horizontal), input.get_axis(m_str_vertical)};
  m_is_moved = move.sqr_length() > 0;

  // Shoot is called on every frame the button is held; no interval between shots is kept here.
  if (gun && input.get_button(m_str_shoot)) gun->Shoot();
}

void TankControllerScript::fixed_update() {
  if (!m_is_moved) return;
  engine::VirtualInput& input = runtime().input();
  Vec2 stick{input.get_axis(m_str_horizontal), input.get_axis(m_str_vertical)};
  float goal = engine::rotation_onto(stick);
  // The turn rate ignores how far the stick is pushed: with the default 120 and a 0.02 s fixed
  // step, the limit is 2.4 per step.
  object().set_rotation(engine::step_angle_toward(object().rotation(), goal, BaseRotation * time().fixed_delta_time()));
  // Two full axes together have a length of about 1.41, so the clamp keeps a diagonal from pushing
  // harder than a straight stick. At half deflection the default force is 400 instead of 800.
  m_thrust = std::min(1.0f, stick.length());
  // The force acts along the hull's heading, not the stick's, so the tank drives in a curve while
  // it is still turning.
  if (engine::Rigidbody* rb = m_rb2d.get()) rb->add_force(object().up() * (BaseSpeed * m_thrust));
}

// Tracks the nearest enemy and the nearest other solid separately, so the order of the hits does
// not matter. An enemy at 7 with a wall at 5 gives null, and a tie also counts as blocked.
engine::Object* TankControllerScript::sight_ray(Vec2 direction) const {
  static thread_local std::vector<engine::RaycastHit> hits;
  hits.clear();
  // Layer names are fixed for the run: look them up once, not on every ray.
  static const uint32_t kSightMask = ~engine::layer_mask({"Water", "OnlyPlayer_2"});
  static const int kWater = engine::layer_index("Water");
  engine::physics(runtime()).raycast_all(object().position().xy(), direction, kSightRayLength, kSightMask, hits);
  // The starting values make the final comparison work without hits: 1000 < 100 is false, so no
  // enemy means null, while an enemy within the 10-unit ray beats 100 when nothing else is hit.
  float enemy_distance = 1000, other_distance = 100;
  engine::Object* enemy = nullptr;
  for (auto& h : hits) {
    if (!h.collider || h.collider->is_trigger()) continue;
    engine::Object* o = &h.collider->body_object();
    // The ray starts inside the tank, so its own object and children must be passed over or they
    // would block every view.
    if (o == &object() || o->is_child_of(&object()) || o->layer() == kWater) continue;
    if (o->compare_tag("Enemy")) {
      if (h.distance < enemy_distance) {
        enemy_distance = h.distance;
        enemy = o;
      }
    } else if (h.distance < other_distance) {
      other_distance = h.distance;
    }
  }
  return enemy_distance < other_distance ? enemy : nullptr;
}

bool TankControllerScript::find_enemy() {
  // This buffer is separate from the one in sight_ray, which is called inside the loop below and
  // clears its own.
  static thread_local std::vector<engine::Collider*> found;
  found.clear();
  Vec2 here = object().position().xy();
  static const uint32_t kEnemyMask = engine::layer_mask({"Enemy"});
  engine::physics(runtime()).overlap_circle(here, m_radius_find_enemy, kEnemyMask, found);
  float best = 1000;
  engine::Object* nearest = nullptr;
  for (engine::Collider* c : found) {
    Vec2 dir = (c->object().position().xy() - here).normalized();
    // A candidate only supplies a direction. What gets compared is the enemy the ray meets first,
    // which may be another one standing in front.
    if (engine::Object* seen = sight_ray(dir)) {
      float d = engine::distance(here, seen->position().xy());
      if (d < best) {
        best = d;
        nearest = seen;
      }
    }
  }
  // A failed search also clears the previous target.
  m_enemy_target = nearest ? nearest->handle() : engine::Weak<engine::Object>{};
  is_enemy_finded = nearest != nullptr;
  return is_enemy_finded;
}

// Every path through the loop awaits something; without that the routine would never hand control
// back. An empty target handle, as after the enemy is gone, leads back to find_enemy.
engine::Routine TankControllerScript::auto_aim() {
  for (;;) {
    bool two = Dravo::Constants::is_two_player;
    if (runtime().input().get_button("AShot1") || two) {
      if (m_enemy_target.get()) {
        engine::Object* turret = m_turret.get();
        engine::Object* seen = sight_ray(turret ? turret->up() : object().up());
        // The target becomes whatever enemy lies along the turret now, so it can change to one
        // that crosses the line, or be lost behind a wall.
        m_enemy_target = seen ? seen->handle() : engine::Weak<engine::Object>{};
        is_enemy_finded = seen != nullptr;
        if (two && seen && seen->active_in_hierarchy())
          if (AbstractGunScript* gun = m_gun_script.get()) gun->Shoot();
        co_await engine::next_frame();
      } else if (find_enemy()) {
        // The pause lets update swing the turret onto the new target. Checked at once, the ray
        // above would still follow the old heading and could drop the target.
        co_await engine::wait_seconds(m_time_find_enemy);
        co_await engine::next_frame();
      } else {
        co_await engine::next_frame();
      }
    } else {
      // Releasing the button leaves target and flag alone, so update goes on tracking until manual
      // aim clears the flag.
      co_await engine::next_frame();
    }
  }
}
