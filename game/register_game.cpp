#include "game/register_game.h"

#include "engine/assets/component_registry.h"
#include "engine/engine_components.h"
#include "game/camera/auto_follow_cam_script.h"
#include "game/camera/camera_shake.h"
#include "game/camera/pixel_perfect_cam.h"
#include "game/camera/post_processing_manager.h"
#include "game/camera/test_camera_bounds.h"
#include "game/camera/test_camera_visible.h"
#include "game/core/pool_setup.h"
#include "game/level/register_level.h"
#include "game/particle/despawn_particle.h"
#include "game/tank/player_creator.h"
#include "game/tank/player_stats_script.h"
#include "game/tank/tank_controller_script.h"
#include "game/tank/tank_property_json.h"
#include "game/weapons/abstract_gun_script.h"

namespace game {

void register_game_components() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::register_engine_components();
  register_level_components();
  auto& registry = engine::ComponentRegistry::global();
  registry.add<PoolSetup>();
  registry.add<DespawnParticle>();
  registry.add<TankPropertyJson>();
  registry.add<PlayerCreator>();
  registry.add<PlayerStatsScript>();
  registry.add<TankControllerScript>();
  registry.add<AbstractGunScript>();
  registry.add<AutoFollowCamScript>();
  registry.add<CameraShake>();
  registry.add<TestCameraBounds>();
  registry.add<TestCameraVisible>();
  registry.add<PixelPerfectCam>();
  registry.add<PostProcessingManager>();
}

}  // namespace game
