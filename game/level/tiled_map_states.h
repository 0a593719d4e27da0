#pragma once
// On the level's tile map object: the map's extent in the world, which the camera keeps its
// view inside. Its position is the map's top-left corner.
#include "engine/assets/fields.h"
#include "engine/level/tile_map.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"

class TiledMapStates : public engine::Component {
  TREADFIRE_COMPONENT(TiledMapStates)
 public:
  engine::Weak<engine::TileMap> m_tiled_map;
  engine::Vec3 m_position_map;
  float m_heigth_map = 0;
  float m_width_map = 0;

  engine::Vec3 PositionMap() const { return m_position_map; }
  float HeightMap() const { return m_heigth_map; }
  float WidthMap() const { return m_width_map; }

  void on_create() override;

  static void fields(engine::Fields<TiledMapStates>& f) {
    f.add("m_position_map", &TiledMapStates::m_position_map)
        .add("m_heigth_map", &TiledMapStates::m_heigth_map)
        .add("m_width_map", &TiledMapStates::m_width_map);
  }
};
