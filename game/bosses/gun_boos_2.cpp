/*
 * Runs the second boss's four weapons, each a component that finds its parts by child path and
 * then plays its attack from a routine. GunBoos_2 takes the on and off calls and passes them to
 * the weapon concerned. Starting a weapon first stops its running routines, so a repeated start
 * restarts the pattern instead of doubling it. Two attacks hand over through callbacks: the
 * laser's charge effect tells the gun when to burn, and a finished target mark tells the launcher
 * to fire. Bullets, rockets and effects come from the runtime's object pool, and parts are weak
 * handles checked when used.
 */
#include "game/bosses/gun_boos_2.h"

#include <vector>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/layer_matrix.h"
#include "engine/pool/object_pool.h"
#include "engine/render/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "game/bosses/boss_guns.h"
#include "game/bosses/boss_turret.h"
#include "game/bosses/laser_gun.h"
#include "game/damage/abstract_damage.h"
#include "game/damage/part_lookup.h"
#include "game/projectiles/rocket_script_v2.h"
#include "game/sound/sound_manager.h"

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kSmallGunFindRadius = 50;

// A path that finds nothing gives an empty handle, so callers test get() for null when they use
// the part.
engine::Weak<engine::Object> child(engine::Object& o, std::string_view path) {
  engine::Object* c = o.find(path);
  return c ? c->handle() : engine::Weak<engine::Object>();
}
void play(engine::Component& c, const std::string& sound) {
  if (sound.empty()) return;
  SoundManager::instance(c.runtime()).PlaySound(sound, c.runtime().random().range(0.5f, 1.0f));
}
void show(engine::Weak<engine::ParticleSystem>& ps, bool shown) {
  if (auto* p = ps.get()) p->object().set_active(shown);
}
}  // namespace

// ---------------------------------------------------------------------------- laser

void LaserParticleManagerBoss_2::on_create() {
  // The effects start hidden with m_is_activate false, so update idles until the first Show.
  engine::Object& o = object();
  m_left = weak_of(find_on_child<engine::ParticleSystem>(o, "LeftParticle"));
  m_left_ball = weak_of(find_on_child<engine::ParticleSystem>(o, "LeftParticle/ParticleBall"));
  m_right = weak_of(find_on_child<engine::ParticleSystem>(o, "RightParticle"));
  m_right_ball = weak_of(find_on_child<engine::ParticleSystem>(o, "RightParticle/ParticleBall"));
  Hide();
}

// The two sides are activated before anything plays, because each ball is a child of its side and
// stays inactive while its parent is.
void LaserParticleManagerBoss_2::Show() {
  show(m_left, true);
  show(m_right, true);
  for (auto* ps : {m_left.get(), m_left_ball.get(), m_right.get(), m_right_ball.get()})
    if (ps) ps->play();
  m_is_activate = true;
}

void LaserParticleManagerBoss_2::Hide() {
  show(m_left, false);
  show(m_right, false);
  m_is_activate = false;
}

// Polls for the end of the charge. The left ball alone decides: once it stops emitting the charge
// is over, and without a left ball it ends on the first update after Show.
void LaserParticleManagerBoss_2::update() {
  if (!m_is_activate) return;
  engine::ParticleSystem* ball = m_left_ball.get();
  if (ball && ball->is_emitting()) return;
  // Hide clears m_is_activate before the callback runs, so one charge reports its end once and a
  // callback that calls Show again is not undone.
  Hide();
  OnCallback.invoke();
}

void LaserGunBoss_2::on_create() {
  engine::Object& o = object();
  m_line_render_1 = weak_of(find_on_child<engine::LineRenderer>(o, "Laser_1"));
  m_line_render_2 = weak_of(find_on_child<engine::LineRenderer>(o, "Laser_2"));
  // Two equal points make a line of no length, so the beams stay invisible until Attak sets real
  // ends.
  for (auto* l : {m_line_render_1.get(), m_line_render_2.get()})
    if (l) l->set_order_in_layer(LaserGun::kSortingOrder), l->set_positions({Vec3(), Vec3()});
  m_laser_particle_manager = weak_of(o.get_component<LaserParticleManagerBoss_2>());
  bool at_player = m_damage_object == Dravo::TypeObjectDamage::PLAYER;
  // Starts from every layer and takes out those the beam passes through. With PLAYER as the
  // target, Enemy is left out and Player stays in; any other target swaps the two.
  layerMask = ~engine::layer_mask({"Water", "OnlyPlayer_2", at_player ? "Enemy" : "Player"});
  // OnlyPlayer is removed only if the layer exists, since a negative index has no bit to clear.
  if (int only = engine::layer_index("OnlyPlayer"); only >= 0) layerMask &= ~engine::layer_bit(only);
  if (auto* charge = m_laser_particle_manager.get())
    charged_ = charge->OnCallback.add([this] {
      if (object().active_in_hierarchy()) start_routine(Attak());
    });
}

// With a charge effect the beams wait for its callback; without one they light at once.
void LaserGunBoss_2::StartLaser() {
  stop_all_routines();
  if (auto* charge = m_laser_particle_manager.get()) charge->Show();
  else start_routine(Attak());
}

void LaserGunBoss_2::StopLaser() {
  // The routine must end before LaserOff, or its next frame would draw the beams again.
  stop_all_routines();
  LaserOff();
}

void LaserGunBoss_2::LaserOff() {
  burning = false;
  // Stopped during the charge, the charge ends too and never lights the beams.
  if (auto* charge = m_laser_particle_manager.get(); charge && charge->m_is_activate) charge->Hide();
  // The burns go back to the pool and the handles are emptied, so this gun no longer moves objects
  // that the pool may hand out again.
  for (auto* w : {&m_anim_explosion_1, &m_anim_explosion_2}) {
    if (engine::Object* burn = w->get()) runtime().pool().despawn(burn);
    *w = {};
  }
  for (auto* l : {m_line_render_1.get(), m_line_render_2.get()})
    if (l) l->set_positions({Vec3(), Vec3()});
}

// Burns until stopped from outside. Each frame casts both beams afresh, so they follow the gun and
// shorten or lengthen with whatever stands in the way.
engine::Routine LaserGunBoss_2::Attak() {
  engine::Object& o = object();
  for (auto* w : {&m_anim_explosion_1, &m_anim_explosion_2})
    if (!AnimExplosion.empty())
      if (engine::Object* burn = runtime().pool().spawn(AnimExplosion.path, o.position(), o.rotation())) *w = burn->handle();
  // Each beam has its own cooldown, so both can hurt the same target. Zero lets the first frame
  // deal damage at once.
  float cooldown[2] = {0, 0};
  burning = true;
  for (;;) {
    Vec2 up = o.up();
    // The vertical part of the up axis is flipped: an unrotated gun with up (0, 1) fires along (0,
    // -1), down the screen.
    Vec2 dir{up.x, -up.y};
    engine::Weak<engine::LineRenderer>* lines[2] = {&m_line_render_1, &m_line_render_2};
    engine::Weak<engine::Object>* burns[2] = {&m_anim_explosion_1, &m_anim_explosion_2};
    for (int i = 0; i < 2; ++i) {
      engine::LineRenderer* line = lines[i]->get();
      Vec2 start = line ? line->object().position().xy() : o.position().xy();
      // burn_beam sets cooldown[i] to LaserGun::kDamageTick when it hits; the loop below counts it
      // down. ticks adds up the hits of both beams.
      BeamHit b = burn_beam(*this, start, dir, m_max_distance_laser, layerMask, cooldown[i], m_damage, m_damage_object,
                            type_damage, &ticks);
      if (engine::Object* burn = burns[i]->get()) burn->set_position(Vec3(b.end, 0));
      if (line) line->set_positions({Vec3(start, 0), Vec3(b.end, 0)});
    }
    // The countdown follows the wait, so it uses the length of the frame that is about to cast.
    co_await engine::next_frame();
    for (float& c : cooldown)
      if (c > 0) c -= time().delta_time();
  }
}

// ---------------------------------------------------------------------------- machine guns

void MashineGunsBoss_2::on_create() {
  m_gun_pos_1 = child(object(), "Gun_1");
  m_gun_pos_2 = child(object(), "Gun_2");
}

void MashineGunsBoss_2::StartMashineGuns(int type_shoot) {
  // Attak reads the type every frame: 3 selects bursts and any other value selects the random
  // spray.
  m_type_shoot = type_shoot;
  stop_all_routines();
  start_routine(Attak());
}

// Without a muzzle or a fire effect the whole shot is dropped, with no count, sound or bullet. An
// empty Bullet still gives the effect and the sound.
void MashineGunsBoss_2::shot(engine::Object* muzzle, float spread) {
  if (!muzzle || AnimFireShoot.empty()) return;
  ++shots;
  runtime().pool().spawn(AnimFireShoot.path, muzzle->position(), muzzle->rotation(), &object());
  play(*this, SoundShoot);
  if (Bullet.empty()) return;
  // spread is added to the muzzle's rotation in degrees. Damage is set on every spawn, as a pooled
  // bullet may carry a value from earlier use.
  if (engine::Object* b = runtime().pool().spawn(Bullet.path, muzzle->position(), muzzle->rotation() + spread))
    if (auto* d = b->get_component<AbstractDamage>()) d->set_Damage(Damage);
}

engine::Routine MashineGunsBoss_2::Attak() {
  // Both cooldowns start at zero, so the two guns fire on the first frame.
  float c1 = 0, c2 = 0;
  m_count_shoot_3 = 0;
  for (;;) {
    float dt = time().delta_time();
    if (c1 > 0) c1 -= dt;
    if (c2 > 0) c2 -= dt;
    if (m_type_shoot == 3) {
      if (c1 <= 0) c1 = m_shooting_rate_shoot_3, shot(m_gun_pos_1.get(), 0);
      if (c2 <= 0) {
        c2 = m_shooting_rate_shoot_3;
        // The counter is tested before it grows: shots one to four see 0 to 3, and the fifth sees
        // 4, resets it and sets both guns to wait 3 seconds. The fifth shot is still fired below,
        // and gun 1 has already fired in this frame, so each gun gives five shots per burst.
        if (m_count_shoot_3++ > 3) m_count_shoot_3 = 0, c1 = c2 = 3;
        shot(m_gun_pos_2.get(), 0);
      }
    } else {
      auto& rnd = runtime().random();
      // Each gun draws its own angle, up to 80 degrees to either side of its muzzle.
      if (c1 <= 0) c1 = m_shooting_rate_shoot_1, shot(m_gun_pos_1.get(), rnd.range(-80.0f, 80.0f));
      if (c2 <= 0) c2 = m_shooting_rate_shoot_1, shot(m_gun_pos_2.get(), rnd.range(-80.0f, 80.0f));
    }
    co_await engine::next_frame();
  }
}

// ---------------------------------------------------------------------------- rockets

void RocketTargetBoss2::ShowTarget(Vec3 begin_pos, Vec3 end_pos) {
  // Calling this on a mark that is still showing restarts its time and its path.
  m_is_finish = false;
  m_begin_pos = begin_pos, m_end_pos = end_pos;
  shown_ = 0;
  object().set_active(true);
  if (auto* a = object().get_component<engine::Animator>(); a && a->has_state(kAnimation)) a->play(kAnimation);
  object().set_position(begin_pos);
}

// The mark is switched off before the callback, so it is already hidden when the rocket leaves.
void RocketTargetBoss2::FinishTarget() {
  m_is_finish = true;
  object().set_active(false);
  // A mark whose launcher is gone fires nothing.
  RocketGunBoss_2* gun = launcher.get();
  if (!gun || !gun->object().active_in_hierarchy()) return;
  OnFinishTarget.invoke();
}

void RocketTargetBoss2::update() {
  if (m_is_finish) return;
  Vec3 p = object().position();
  // Moves a share of the remaining distance each frame: at speed 5 and a 0.02 s frame, k is 0.1,
  // so a 3 unit gap becomes 2.7, then 2.43. The clamp keeps a long frame from overshooting. The
  // mark ends by time, not by arrival.
  float k = engine::clamp01(m_move_speed * time().delta_time());
  object().set_position(p + (m_end_pos - p) * k);
  shown_ += time().delta_time();
  if (shown_ >= m_mark_seconds) FinishTarget();
}

void RocketGunBoss_2::on_create() {
  engine::Object& o = object();
  m_gun_pos_1 = child(o, "Gun_1");
  m_gun_pos_2 = child(o, "Gun_2");
  engine::Weak<RocketTargetBoss2>* marks[2] = {&m_rocket_target_anim_1, &m_rocket_target_anim_2};
  const char* names[2] = {"RocketTarget_1", "RocketTarget_2"};
  for (int i = 0; i < 2; ++i) {
    auto* mark = find_on_child<RocketTargetBoss2>(o, names[i]);
    if (!mark) continue;
    // Marks live in the world so that they stay where the player was.
    mark->object().set_parent(nullptr);
    // The mark is no longer a child and can outlive the launcher. This weak link lets FinishTarget
    // check the launcher before running the callback below, which holds a plain pointer to it.
    mark->launcher = weak_self<RocketGunBoss_2>();
    mark->object().set_active(false);
    *marks[i] = weak_of(mark);
    // i is captured by value, so mark 0 fires gun 1 and mark 1 fires gun 2.
    mark->OnFinishTarget.add([this, i] { Shoot(i + 1); });
  }
}

// Takes the first two children of the level's "Player" object as the players, or the objects
// tagged "Player" when that parent is not found. This is done once; the handles are not refreshed
// later.
void RocketGunBoss_2::on_start() {
  engine::Object* level = object().scene().find_with_tag("Level");
  engine::Object* players = level ? level->find("Player") : nullptr;
  std::vector<engine::Object*> tanks;
  if (players) {
    for (std::size_t i = 0; i < players->child_count(); ++i) tanks.push_back(players->child(i));
  } else {
    object().scene().find_with_tag("Player", tanks);
  }
  if (!tanks.empty()) m_player_1 = tanks[0]->handle();
  if (tanks.size() > 1) m_player_2 = tanks[1]->handle();
}

void RocketGunBoss_2::update() {
  // The cooldown runs here and not in Attak, so stopping and restarting the attack does not
  // shorten the wait between marks.
  if (m_shoot_cooldown > 0) m_shoot_cooldown -= time().delta_time();
}

void RocketGunBoss_2::StartRocketGun() {
  stop_all_routines();
  start_routine(Attak());
}

// Alternates the guns, starting with gun 1 after each start. It only places marks; the rocket
// follows when the mark is done.
engine::Routine RocketGunBoss_2::Attak() {
  int k = 0;
  for (;;) {
    if (m_shoot_cooldown <= 0) {
      m_shoot_cooldown = ShootingRate;
      FindTarget(k % 2 == 0 ? 1 : 2);
      ++k;
    }
    co_await engine::next_frame();
  }
}

void RocketGunBoss_2::FindTarget(int number_gun) {
  engine::Object* first = m_player_1.get();
  if (!first) return;
  engine::Object* second = m_player_2.get();
  // With two players, a roll above 50 picks the second, close to an even chance. With one, the
  // first is always the target.
  engine::Object* target = second && runtime().random().range(0, 100) > 50 ? second : first;
  // Both guns share this target and position, so a mark should finish before the next one is
  // placed. The defaults keep to that: 1.5 s of mark against 3 s between marks.
  m_target_transform = target->handle();
  m_end_pos = target->position();
  // The mark appears up to 3 units off and slides onto the spot where the player stood at this
  // moment.
  Vec2 off = runtime().random().inside_unit_circle() * 3.0f;
  if (RocketTargetBoss2* mark = (number_gun == 1 ? m_rocket_target_anim_1 : m_rocket_target_anim_2).get())
    mark->ShowTarget(m_end_pos + Vec3(off.x, off.y, 0), m_end_pos);
}

void RocketGunBoss_2::Shoot(int number_gun) {
  engine::Object* tube = (number_gun == 1 ? m_gun_pos_1 : m_gun_pos_2).get();
  if (!tube) return;
  if (!AnimFireShoot.empty()) runtime().pool().spawn(AnimFireShoot.path, tube->position(), tube->rotation(), &object());
  play(*this, "shot_1");
  if (Bullet.empty()) return;
  ++rockets;
  engine::Object* r = runtime().pool().spawn(Bullet.path, tube->position(), tube->rotation());
  if (auto* rocket = r ? r->get_component<RocketScriptV2>() : nullptr) {
    // The rocket gets both the player to follow and the marked position, which was recorded when
    // the mark appeared and not at launch.
    rocket->set_Damage(Damage);
    rocket->set_TargetTransform(m_target_transform.get());
    rocket->set_TargetPos(m_end_pos);
  }
}

// ---------------------------------------------------------------------------- small turret

void SmallGunBoss2::on_create() {
  m_turret = child(object(), "body");
  m_start_pos_bullet = child(object(), "body/pos_bullet");
}

// The search starts on enabling, so a target may already be known when the attack is switched on.
void SmallGunBoss2::on_enable() { start_routine(boss_turret::find_player(*this, &m_target_player, kSmallGunFindRadius)); }

void SmallGunBoss2::StartSmallGun() {
  stop_all_routines();
  start_routine(Attak());
  // stop_all_routines also ended the search begun in on_enable, so it is started again if it had
  // found nobody; Attak waits for its result.
  if (!m_target_player.get()) start_routine(boss_turret::find_player(*this, &m_target_player, kSmallGunFindRadius));
}

void SmallGunBoss2::Shoot() {
  engine::Object* muzzle = m_start_pos_bullet.get();
  if (!muzzle) return;
  ++shots;
  if (!AnimFireShoot.empty()) runtime().pool().spawn(AnimFireShoot.path, muzzle->position(), muzzle->rotation(), &object());
  play(*this, SoundShoot);
  if (engine::Object* b = spawn_spread(*this, Bullet, muzzle->position().xy(), muzzle->rotation()))
    if (auto* d = b->get_component<AbstractDamage>()) d->set_Damage(Damage);
}

// Waits for a target, then repeats four aimed bursts and one sweep until it is stopped or loses
// its aim.
engine::Routine SmallGunBoss2::Attak() {
  while (!m_target_player.get()) co_await engine::next_frame();
  int aimed = 0;
  auto mark = [this, &aimed] { ++aimed; };
  for (;;) {
    for (int burst = 0; burst < 4; ++burst) {
      // The callback raises aimed only when the turret is on target. An unchanged count means the
      // turn ended without aiming, and the attack ends.
      int before = aimed;
      co_await boss_turret::rotate_to_player(*this, m_turret, &m_target_player, 200, mark);
      if (aimed == before) co_return;
      float elapsed = 0, cooldown = 0;
      // Fires for one second without turning, the first shot at once. Shots fall on frames: with
      // 0.04 s frames the 0.1 s cooldown runs out on every third, giving nine shots, at 0, 0.12
      // and so on up to 0.96.
      while (elapsed < 1) {
        if (cooldown <= 0) cooldown = 0.1f, Shoot();
        co_await engine::next_frame();
        float dt = time().delta_time();
        elapsed += dt, cooldown -= dt;
      }
      co_await engine::wait_seconds(1);
    }
    // Rotation 90 is heading 180, the same direction as the -180 that the sweep starts from,
    // provided the parent is not rotated.
    if (engine::Object* t = m_turret.get()) t->set_local_rotation(90);
    // Steps the heading from -180 to -10 by 10 degrees, with a shot after each step, so 18 shots
    // pass through straight down. At 25 degrees per second a step takes about 0.4 s.
    for (float h = -180; h < 0;) {
      co_await boss_turret::rotate_to_angle(*this, m_turret, 25, h, mark);
      h += 10;
      Shoot();
    }
  }
}

// ---------------------------------------------------------------------------- the set

void GunBoos_2::on_create() {
  // A weapon that is not found leaves its handle empty, and the matching Enable call then does
  // nothing.
  engine::Object& o = object();
  m_laser_gun = weak_of(find_on_child<LaserGunBoss_2>(o, "laser_guns"));
  m_mashine_gun = weak_of(find_on_child<MashineGunsBoss_2>(o, "MashineGuns"));
  m_rocket_gun = weak_of(find_on_child<RocketGunBoss_2>(o, "RocketGun"));
  m_small_gun = weak_of(find_on_child<SmallGunBoss2>(o, "small_gun"));
}

void GunBoos_2::LaserEnable(bool value) {
  if (auto* l = m_laser_gun.get()) value ? l->StartLaser() : l->StopLaser();
}
void GunBoos_2::MashineGunEnable(bool value, int type_shoot) {
  if (auto* g = m_mashine_gun.get()) value ? g->StartMashineGuns(type_shoot) : g->StopMashineGuns();
}
void GunBoos_2::RocketGunEnable(bool value) {
  if (auto* g = m_rocket_gun.get()) value ? g->StartRocketGun() : g->StopRocketGun();
}
void GunBoos_2::SmallGunEnable(bool value) {
  if (auto* g = m_small_gun.get()) value ? g->StartSmallGun() : g->StopSmallGun();
}
