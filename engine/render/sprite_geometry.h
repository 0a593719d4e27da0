#pragma once
// The quads of a sprite: a rectangle of its local space filled with its picture, stretched or
// repeated, starting at a texture offset. Shared by sprites and particles.
#include "engine/render/affine.h"
#include "engine/render/draw_list.h"

namespace engine {

struct SpriteInfo;

struct SpriteQuadSpec {
  const SpriteInfo* sprite = nullptr;
  Vec2 size;             // local units
  Vec2 tiles{1, 1};      // how many copies of the picture fit each way
  Vec2 offset;           // texture offset in pictures (scrolling); wraps at 1
  bool flip_x = false, flip_y = false;
  Rgba8 color;
};

// The rectangle's corners in local units around the sprite's pivot.
void sprite_local_rect(const SpriteInfo& sprite, Vec2 size, Vec2& min, Vec2& max);
// Adds the quads mapped by to_screen (local -> screen pixels) to the list.
void emit_sprite_quads(DrawList& list, const Affine2& to_screen, const SpriteQuadSpec& spec);
// A world box around a local rectangle mapped by to_world.
void bounds_of_rect(const Affine2& to_world, Vec2 min, Vec2 max, Vec2& out_min, Vec2& out_max);

}  // namespace engine
