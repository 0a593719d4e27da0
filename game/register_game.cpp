/*
 * Fills the global component registry with the engine's and the game's component classes and
 * connects the buff multiplier to the damage code. The engine's own function runs first, then one
 * function per game area, and then the classes named here one by one. A static flag makes repeated
 * calls harmless, so callers need not know whether registration has already happened.
 */
#include "game/register_game.h"

#include "engine/assets/component_registry.h"
#include "engine/engine_components.h"
#include "game/bonus/effect.h"
#include "game/bonus/medical_kit_bonus.h"
#include "game/bonus/money_bonus.h"
#include "game/bonus/money_bonus_move_to_player.h"
#include "game/bonus/shield_kit.h"
#include "game/bonus/shine.h"
#include "game/bonus/sparkles.h"
#include "game/camera/auto_follow_cam_script.h"
#include "game/camera/camera_shake.h"
#include "game/camera/pixel_perfect_cam.h"
#include "game/camera/post_processing_manager.h"
#include "game/camera/test_camera_bounds.h"
#include "game/camera/test_camera_visible.h"
#include "game/core/pool_setup.h"
#include "game/menus/register_menus.h"
#include "game/menus/scene_button.h"
#include "game/damage/damage_boost.h"
#include "game/damage/damage_script.h"
#include "game/enemies/enemy_stats_script.h"
#include "game/damage/explosion_script.h"
#include "game/damage/flamethrower_script.h"
#include "game/damage/health_stats.h"
#include "game/damage/money_throw.h"
#include "game/damage/score_throw_value.h"
#include "game/effects/effect_system.h"
#include "game/buildings/register_buildings.h"
#include "game/bosses/register_bosses.h"
#include "game/miniboss/register_miniboss.h"
#include "game/traps/register_traps.h"
#include "game/enemies/register_enemies.h"
#include "game/hud/effect_icons.h"
#include "game/hud/effect_icons_slot.h"
#include "game/level/register_level.h"
#include "game/level_flow/register_level_flow.h"
#include "game/terrain/register_terrain.h"
#include "game/feel/register_feel.h"
#include "game/projectiles/barrel_script.h"
#include "game/bonus/mine_script.h"
#include "game/projectiles/rocket_script_v2.h"
#include "game/tank/cosmetics/creation_trails.h"
#include "game/tank/cosmetics/tank_engine_sound.h"
#include "game/tank/cosmetics/track_script.h"
#include "game/tank/cosmetics/trails.h"
#include "game/projectiles/bullet_script.h"
#include "game/projectiles/fire_shoot_script.h"
#include "game/projectiles/laser_script.h"
#include "game/projectiles/rocket_script.h"
#include "game/particle/despawn_particle.h"
#include "game/sound/button_sounds.h"
#include "game/sound/scene_music.h"
#include "game/tank/player_creator.h"
#include "game/tank/player_stats_script.h"
#include "game/tank/tank_controller_script.h"
#include "game/tank/tank_property_json.h"
#include "game/weapons/abstract_gun_script.h"
#include "game/weapons/dbl_gun_script.h"
#include "game/weapons/gun_burst_script.h"
#include "game/weapons/gun_flamethrower_script.h"
#include "game/weapons/gun_r300.h"
#include "game/weapons/gun_saw_script.h"
#include "game/weapons/gun_script.h"
#include "game/weapons/laser_gun_script.h"
#include "game/weapons/shot_gun.h"
#include "game/weapons/triple_gun.h"

namespace game {

void register_game_components() {
  static bool done = false;
  if (done) return;
  // Set before the work starts rather than after it, so a call made from inside one of the
  // functions below returns at once instead of registering everything again.
  done = true;
  engine::register_engine_components();
  // Each of these functions looks after the list of its own area. A new class belonging to one of
  // them is better added there, which spares this file another include.
  register_level_components();
  register_enemy_components();
  register_level_flow_components();
  register_menus_components();
  register_terrain_components();
  register_feel_components();
  register_building_components();
  register_trap_components();
  register_miniboss_components();
  register_bosses_components();
  // The rest is added class by class. The template needs the complete type, so each new line here
  // also needs the header of its class among the includes above.
  auto& registry = engine::ComponentRegistry::global();
  registry.add<PoolSetup>();
  registry.add<SceneButton>();
  registry.add<DespawnParticle>();
  registry.add<TankPropertyJson>();
  registry.add<PlayerCreator>();
  registry.add<PlayerStatsScript>();
  // The component that projectiles deliver their hits to; RocketScriptV2, for one, asks each
  // object in its blast for it.
  registry.add<DamageScript>();
  registry.add<HealthStats>();
  registry.add<EnemyStatsScript>();
  registry.add<FlamethrowerScript>();
  registry.add<ScoreThrowValue>();
  registry.add<MoneyThrow>();
  registry.add<explosionScript>();
  registry.add<TankControllerScript>();
  registry.add<AbstractGunScript>();
  registry.add<GunScript>();
  registry.add<DblGunScript>();
  registry.add<ShotGun>();
  registry.add<GunBurstScript>();
  registry.add<TripleGun>();
  registry.add<GunR300>();
  registry.add<GunSawScript>();
  registry.add<LaserGunScript>();
  registry.add<GunFlamethrowerScript>();
  // The bullet, the laser and both rockets share the base AbstractDamage, which has no line of its
  // own in this list; its fields reach them through the inherit call in each class's fields().
  registry.add<BulletScript>();
  registry.add<LaserScript>();
  registry.add<RocketScript>();
  // Besides the class itself, its destroy_object is offered by name through methods(), as
  // LaserScript does, so that an animation can end the object.
  registry.add<fireShootScript>();
  registry.add<RocketScriptV2>();
  registry.add<barrelScript>();
  registry.add<mineScript>();
  registry.add<TrackScript>();
  registry.add<TankEngineSound>();
  registry.add<CreationTrails>();
  registry.add<Trails>();
  registry.add<AutoFollowCamScript>();
  registry.add<CameraShake>();
  registry.add<TestCameraBounds>();
  registry.add<TestCameraVisible>();
  registry.add<PixelPerfectCam>();
  registry.add<PostProcessingManager>();
  registry.add<ButtonSounds>();
  registry.add<SceneMusic>();
  registry.add<EffectSystem>();
  // Stores the address of the function, not its current result, so whoever calls through the
  // source gets the multiplier valid at that moment. It lies behind the same flag as the
  // registrations and is therefore assigned once; a source set by other code afterwards is not
  // overwritten by a later call.
  damage_boost_source() = &EffectSystem::damage_multiplier;  // the buffs boost the shots
  registry.add<EffectIconDraw>();
  registry.add<ConcreteEffectIcon>();
  registry.add<MedicalKitBonus>();
  registry.add<ShieldKit>();
  registry.add<MoneyBonus>();
  registry.add<MoneyBonusMoveToPlayer>();
  registry.add<Effect>();
  registry.add<Sparkles>();
  registry.add<Shine>();
}

}  // namespace game
