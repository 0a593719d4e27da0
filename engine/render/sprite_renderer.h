#pragma once
// Draws one sprite of the atlas at its object: tinted, flipped, stretched to a size or tiled
// over it, with a scrolling texture offset (track strips, flowing water).
#include <string>
#include <string_view>

#include "engine/render/drawable.h"

namespace engine {

struct SpriteInfo;

class SpriteRenderer : public Drawable {
  TREADFIRE_COMPONENT(SpriteRenderer)
 public:
  enum class DrawMode { Simple, Tiled };

  std::string m_sprite;            // resource path, "Sprites/Tank/Player_1/hull"
  Color m_color = Color::white();  // tint and alpha
  bool m_flip_x = false, m_flip_y = false;
  DrawMode m_draw_mode = DrawMode::Simple;
  Vec2 m_size;                     // world units; zero: the sprite's own size
  Vec2 m_texture_offset;           // in sprite widths/heights; wraps around at 1

  static void fields(Fields<SpriteRenderer>& f);

  const std::string& sprite() const { return m_sprite; }
  // Assigns in place, so switching animation frames reuses the string's memory.
  void set_sprite(std::string_view path) { m_sprite.assign(path.data(), path.size()); }
  Color color() const { return m_color; }
  void set_color(Color c) { m_color = c; }
  float alpha() const { return m_color.a; }
  void set_alpha(float a) { m_color.a = a; }
  void set_flip(bool x, bool y) { m_flip_x = x, m_flip_y = y; }
  Vec2 texture_offset() const { return m_texture_offset; }
  void set_texture_offset(Vec2 offset) { m_texture_offset = offset; }
  void set_size(Vec2 size) { m_size = size; }
  void set_draw_mode(DrawMode mode) { m_draw_mode = mode; }
  // Moves (world units) and scales (around the pivot) only the drawn picture, for idle motion;
  // the bounds the game asks about stay the object's.
  void set_draw_nudge(Vec2 world_offset, Vec2 local_scale) { nudge_offset_ = world_offset, nudge_scale_ = local_scale; }

  // The atlas entry (null when unknown or not set).
  const SpriteInfo* sprite_info();
  // Drawn size in the object's local units: m_size, or the sprite's own size.
  Vec2 local_size();

  bool world_bounds(WorldBounds& out) override;
  TextureHandle sort_texture() override;
  void draw(DrawContext& ctx) override;

 private:
  Vec2 nudge_offset_;
  Vec2 nudge_scale_{1, 1};
  const SpriteInfo* info_ = nullptr;
  std::string resolved_path_;
  uint32_t resolved_version_ = 0;
};

}  // namespace engine

TREADFIRE_ENUM_NAMES(engine::SpriteRenderer::DrawMode, {"Simple", engine::SpriteRenderer::DrawMode::Simple},
                     {"Tiled", engine::SpriteRenderer::DrawMode::Tiled})
