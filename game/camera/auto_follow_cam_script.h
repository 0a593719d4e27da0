#pragma once
// The level camera rig: follows the tank announced on its event, leading the view along the
// gun with one player, locking onto the tank with two; moves on the screen-pixel grid and
// keeps the view inside the level map. Its first camera below gets an orthographic size with a
// whole number of screen pixels per unit; its first box collider below becomes the bounds
// box that enemy buildings sense (the view enlarged by 5 units each way).
//
// Split screen: in a two-player game the two rigs share the screen side by side. Each rig
// gives its camera `m_split_viewport` (player 1 the left half, player 2 the right half) and,
// when `m_split_orthographic_size` is above 0, that size, before the pixel snap. A rig marked
// `m_two_player_only` (player 2's) switches itself off in a one-player game, so player 1's
// camera alone fills the screen. Templates: Prefabs/Camera/CameraRig (player 1, tag "Cam_1")
// and Prefabs/Camera/CameraRig_2 (player 2, tag "Cam_2", event "SetTrsfToCam_2").
#include <string>

#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "engine/render/camera.h"

namespace engine {
class BoxCollider;
class Object;
class Rigidbody;
}  // namespace engine

class AutoFollowCamScript : public engine::Component {
  TREADFIRE_COMPONENT(AutoFollowCamScript)
 public:
  engine::Weak<engine::Object> m_target;
  engine::Weak<engine::Rigidbody> m_target_rigidbody;
  engine::ObjectRef m_tiled_map_transform;  // the level's map object, carrying TiledMapStates
  engine::Weak<engine::Object> m_gun_transform;
  float m_move_speed = 5;
  engine::Weak<engine::Camera> m_cam;
  float m_distance_looking = 2;
  // Map edges in world coordinates: left, top, right, bottom (despite the names).
  float m_map_x = -10000;
  float m_map_y = 10000;
  float m_map_width = 10000;
  float m_map_heigth = -10000;
  // Half the view's width, and half its height as a negative number.
  float m_half_width = 10;
  float m_half_height = 10;
  // Where the rig may stand: least x, greatest y, greatest x, least y.
  float m_position_cam_x_map = 0;
  float m_position_cam_y_map = 0;
  float m_position_cam_width_map = 0;
  float m_position_cam_height_map = 0;
  engine::Weak<engine::BoxCollider> m_camera_bounds;
  std::string m_set_trsf_to_cam = "SetTrsfToCam";
  float pixelToUnits = 75;

  // Split screen (see the top of this file).
  engine::ViewRect m_split_viewport{0, 0, 0.5f, 1};
  float m_split_orthographic_size = 0;
  bool m_two_player_only = false;

  engine::Object* Target() const { return m_target.get(); }

  // Reads the map edges from the map object, when it has a TiledMapStates.
  virtual void Init();
  // Follows this tank from now on (null stops following).
  virtual void SetTarget(engine::Object* newTransform);

  void on_create() override;
  void on_start() override;
  void update() override;
  void on_destroy() override;

  static void fields(engine::Fields<AutoFollowCamScript>& f) {
    f.add("m_tiled_map_transform", &AutoFollowCamScript::m_tiled_map_transform)
        .add("m_move_speed", &AutoFollowCamScript::m_move_speed)
        .add("m_distance_looking", &AutoFollowCamScript::m_distance_looking)
        .add("m_map_x", &AutoFollowCamScript::m_map_x)
        .add("m_map_y", &AutoFollowCamScript::m_map_y)
        .add("m_map_width", &AutoFollowCamScript::m_map_width)
        .add("m_map_heigth", &AutoFollowCamScript::m_map_heigth)
        .add("m_set_trsf_to_cam", &AutoFollowCamScript::m_set_trsf_to_cam)
        .add("pixelToUnits", &AutoFollowCamScript::pixelToUnits)
        .add("m_split_viewport", &AutoFollowCamScript::m_split_viewport)
        .add("m_split_orthographic_size", &AutoFollowCamScript::m_split_orthographic_size)
        .add("m_two_player_only", &AutoFollowCamScript::m_two_player_only);
  }

 private:
  void apply_split_screen(engine::Camera& camera) const;
  void measure_view(engine::Camera& camera);
  void compute_limits();
  engine::Vec3 clamp_to_map(engine::Vec3 p) const;

  std::string subscribed_event_;  // the name listened to, for leaving it on destruction
};
