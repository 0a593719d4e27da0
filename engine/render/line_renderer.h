#pragma once
// A polyline of constant or tapering width, plain or with a sprite stretched along it
// (laser beams, cables). Points are in world space or in the object's local space.
#include <string>
#include <vector>

#include "engine/render/drawable.h"

namespace engine {

struct SpriteInfo;

class LineRenderer : public Drawable {
  TREADFIRE_COMPONENT(LineRenderer)
 public:
  std::vector<Vec3> m_positions;
  float m_width = 0.1f;            // world units at the first point
  float m_end_width = -1;          // at the last point; negative: m_width
  Color m_color = Color::white();  // at the first point
  Color m_end_color = Color::white();
  bool m_use_world_space = true;
  bool m_loop = false;             // joins the last point to the first
  std::string m_sprite;            // optional: stretched along the whole line

  static void fields(Fields<LineRenderer>& f);

  int position_count() const { return int(m_positions.size()); }
  void set_position_count(int n);
  // Out-of-range indices are ignored (read as the origin).
  void set_position(int index, Vec3 p);
  Vec3 get_position(int index) const;
  void set_positions(const std::vector<Vec3>& points) { m_positions = points; }
  void set_width(float start, float end) { m_width = start, m_end_width = end; }
  void set_colors(Color start, Color end) { m_color = start, m_end_color = end; }

  bool world_bounds(WorldBounds& out) override;
  TextureHandle sort_texture() override;
  void draw(DrawContext& ctx) override;

 private:
  const SpriteInfo* sprite_info();
  Affine2 to_world();
  const SpriteInfo* info_ = nullptr;
  std::string resolved_path_;
  uint32_t resolved_version_ = 0;
};

}  // namespace engine
