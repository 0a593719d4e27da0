/*
 * Moves the camera rig after a tank and keeps its view inside the tile map. The target arrives as
 * a messenger event through SetTarget. on_start fits the camera, reads the map's edges and
 * measures the view, and from these derives the limits that clamp_to_map applies to each move made
 * by update(). The vertical half size is negative throughout, and the signs in the formulas depend
 * on it.
 */
#include "game/camera/auto_follow_cam_script.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/camera/pixel_grid.h"
#include "game/core/constants.h"
#include "game/level/tiled_map_states.h"

namespace {

void log_missing(const engine::Object& rig, const std::string& what) {
  // The key joins the rig's name and the message, so each distinct problem of a rig is logged
  // once.
  engine::log_once("AutoFollowCamScript:" + rig.name() + ":" + what,
                   "AutoFollowCamScript on '" + rig.name() + "': " + what);
}

}  // namespace

void AutoFollowCamScript::on_create() {
  // The name is kept so that on_destroy removes the listener under the same event, even if the
  // setting has changed since.
  subscribed_event_ = m_set_trsf_to_cam;
  runtime().messenger().add_listener(subscribed_event_, this, &AutoFollowCamScript::SetTarget);
  if (auto* box = object().get_component_in_children<engine::BoxCollider>(true))
    m_camera_bounds = box->weak_self<engine::BoxCollider>();
  else
    log_missing(object(), "no bounds box (BoxCollider) below the rig; buildings will not sense it");
  if (auto* cam = object().get_component_in_children<engine::Camera>(true))
    m_cam = cam->weak_self<engine::Camera>();
  else
    log_missing(object(), "no Camera below the rig; the view is not measured");
}

void AutoFollowCamScript::on_destroy() {
  runtime().messenger().remove_listener(subscribed_event_, this, &AutoFollowCamScript::SetTarget);
}

void AutoFollowCamScript::on_start() {
  const bool two_players = Dravo::Constants::is_two_player;
  if (m_two_player_only && !two_players) {
    object().set_active(false);
    return;
  }
  engine::Camera* camera = m_cam.get();
  if (camera) {
    // The split comes before the snap, which then works with the pixel height and size the split
    // leaves.
    if (two_players) apply_split_screen(*camera);
    camera->set_orthographic_size(
        camera_grid::snap_orthographic_size(float(camera->pixel_height()), camera->orthographic_size()));
  }
  // The order matters: Init() supplies the map's edges and measure_view() the half sizes, and
  // compute_limits() needs both.
  Init();
  if (camera) measure_view(*camera);
  compute_limits();
  // Adds 5 units to the view each way. A 16 by 10 view has half sizes 8 and -5, which gives a box
  // of 21 by 15.
  if (engine::BoxCollider* box = m_camera_bounds.get())
    box->set_size({2 * m_half_width + 5, 5 - 2 * m_half_height});
}

void AutoFollowCamScript::apply_split_screen(engine::Camera& camera) const {
  camera.set_viewport(m_split_viewport);
  if (m_split_orthographic_size > 0) camera.set_orthographic_size(m_split_orthographic_size);
}

void AutoFollowCamScript::Init() {
  engine::Object* map = m_tiled_map_transform.get();
  // A scene path ("/TileMap") may name a map built after the rig: look again now.
  if (!map && !m_tiled_map_transform.path.empty()) {
    map = engine::resolve_object_path(&object(), m_tiled_map_transform.path);
    if (map) m_tiled_map_transform.target = map->handle();
  }
  if (!map) return;
  const TiledMapStates* states = map->get_component<TiledMapStates>();
  if (!states) return;
  const engine::Vec3 corner = states->PositionMap();
  m_map_x = corner.x;
  m_map_y = corner.y;
  // Despite their names, these two hold the coordinates of the right and bottom edges, not sizes.
  // A corner at (10, 0) with a map 40 wide and 30 high gives 50 and -30.
  m_map_width = corner.x + states->WidthMap();
  m_map_heigth = corner.y - states->HeightMap();
}

// Takes the bottom right corner minus the top left one, so the width comes out positive and the
// height negative.
void AutoFollowCamScript::measure_view(engine::Camera& camera) {
  const engine::Vec3 a = camera.screen_to_world({float(camera.pixel_width()), 0, 0});
  const engine::Vec3 b = camera.screen_to_world({0, float(camera.pixel_height()), 0});
  m_half_width = (a.x - b.x) / 2;
  m_half_height = (a.y - b.y) / 2;
}

// The limits are for the view's centre. With edges 0, 40, 0 and -30 and half sizes 8 and -5, x
// runs from 8 to 32 and y from -5 to -25.
void AutoFollowCamScript::compute_limits() {
  m_position_cam_x_map = m_map_x + m_half_width;
  m_position_cam_y_map = m_map_y + m_half_height;
  m_position_cam_width_map = m_map_width - m_half_width;
  m_position_cam_height_map = m_map_heigth - m_half_height;
}

void AutoFollowCamScript::SetTarget(engine::Object* newTransform) {
  m_target = newTransform ? newTransform->handle() : engine::Weak<engine::Object>();
  // Cleared before the lookups, so that a tank without one of these parts does not inherit the
  // previous tank's. A null target leaves all three empty, and update() then holds the view still.
  m_target_rigidbody.reset();
  m_gun_transform.reset();
  if (!newTransform) return;
  if (auto* rb = newTransform->get_component<engine::Rigidbody>()) m_target_rigidbody = rb->weak_self<engine::Rigidbody>();
  if (engine::Object* gun = newTransform->find("turret/gun"))
    m_gun_transform = gun->handle();
  else
    log_missing(object(), "the tank '" + newTransform->name() + "' has no turret/gun; the view does not lead");
}

engine::Vec3 AutoFollowCamScript::clamp_to_map(engine::Vec3 p) const {
  // In this order, so that a map narrower than the view shows its right edge and one lower
  // than the view its bottom edge.
  if (p.x - m_half_width < m_map_x) p.x = m_position_cam_x_map;
  if (p.y - m_half_height > m_map_y) p.y = m_position_cam_y_map;
  // On a map 10 wide with half width 8, x = 5 first becomes 8 and then 2, so the view ends at the
  // right edge.
  if (p.x + m_half_width > m_map_width) p.x = m_position_cam_width_map;
  if (p.y + m_half_height < m_map_heigth) p.y = m_position_cam_height_map;
  return p;
}

void AutoFollowCamScript::update() {
  engine::Object* target = m_target.get();
  const float dt = time().delta_time();
  // Written so that a zero step, and even a NaN, leaves the rig in place.
  if (!target || !(dt > 0)) return;

  const engine::Vec3 cam = object().position();
  const engine::Vec3 tank = target->position();
  engine::Vec3 next;
  if (!Dravo::Constants::is_two_player) {
    engine::Vec3 look = tank;
    if (engine::Object* gun = m_gun_transform.get()) {
      const engine::Vec2 ahead = gun->up() * m_distance_looking;
      look.x += ahead.x;
      look.y += ahead.y;
    }
    // The share of the remaining way covered this frame: speed 5 and a 0.02 s step give 0.1, so
    // from 10 towards 20 the rig goes to 11. The cap at 1 keeps a long frame from overshooting.
    const float t = engine::clamp01(m_move_speed * dt);
    next.x = camera_grid::round_to_grid(cam.x + (look.x - cam.x) * t, pixelToUnits);
    next.y = camera_grid::round_to_grid(cam.y + (look.y - cam.y) * t, pixelToUnits);
    next.z = cam.z + (look.z - cam.z) * t;
  } else {
    // With two players the rig sits right on its tank, with neither lead nor smoothing.
    next = {camera_grid::round_to_grid(tank.x, pixelToUnits), camera_grid::round_to_grid(tank.y, pixelToUnits), tank.z};
  }
  // Clamped after rounding, so at a map edge the limit wins over the grid.
  object().set_position(clamp_to_map(next));
}
