/*
 * Collects the palette entries ending in "_f0" once at start, then renames them to the current
 * frame's sprite. The frame comes from the clock, so all entries stay in step, and palettes are
 * touched only when it changes.
 */
#include "game/terrain/tile_animator.h"

#include <cmath>
#include <string>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/scene.h"
#include "engine/render/tile_grid_renderer.h"

void TileAnimator::on_start() {
  animated_.clear();
  engine::Object* map = object().scene().find("TileMap");
  if (!map) return;
  std::vector<engine::TileGridRenderer*> grids;
  map->get_components_in_children(grids, true);
  for (engine::TileGridRenderer* g : grids)
    for (std::size_t i = 0; i < g->m_palette.size(); ++i) {
      const std::string& s = g->m_palette[i];
      // Only the final digit is dropped: "water_f0" gives the stem "water_f".
      if (s.size() > 3 && s.compare(s.size() - 3, 3, "_f0") == 0)
        animated_.push_back({g->weak_self<engine::TileGridRenderer>(), i, s.substr(0, s.size() - 1)});
    }
}

void TileAnimator::update() {
  if (animated_.empty() || m_frames <= 1 || m_frame_time <= 0) return;
  // With 8 frames of 0.3 s, time 2.8 gives 9.33, which wraps to frame 1.
  int frame = int(std::fmod(time().time() / double(m_frame_time), double(m_frames)));
  if (frame == shown_) return;
  shown_ = frame;
  std::string number = std::to_string(frame);
  for (Animated& a : animated_)
    if (engine::TileGridRenderer* g = a.grid.get()) g->set_palette_entry(a.entry, a.stem + number);
}
