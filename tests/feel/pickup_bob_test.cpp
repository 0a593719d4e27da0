// Waiting pickups move in the picture only: the drawn coin floats and turns while the object,
// its collider and what the game sees of it stay put.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_builder.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite_renderer.h"
#include "support/scenario.h"

namespace {

// In pixels of the drawn picture, not world units: width shrinks as the coin turns, bottom follows
// its floating.
struct Drawn {
  float width, bottom;
};

// The quad drawn for the only sprite in view (the coin's glint is clear until it glints).
Drawn drawn(engine::Runtime& rt) {
  // A new frame is built on each call without advancing time, so two calls with no step between
  // them see the same moment.
  engine::FrameBuilder builder;
  engine::DrawList list;
  builder.build(engine::RenderContext::of(rt), list);
  float lo_x = 1e9f, hi_x = -1e9f, lo_y = 1e9f;
  // Only vertices with some alpha count; the clear glint would otherwise stretch the measured box.
  for (const engine::DrawVertex& v : list.vertices())
    if (v.color.a > 0) {
      lo_x = std::min(lo_x, v.position.x), hi_x = std::max(hi_x, v.position.x), lo_y = std::min(lo_y, v.position.y);
    }
  // Needs at least one visible vertex, as the starting bounds would otherwise come back as a huge
  // negative width.
  return {hi_x - lo_x, lo_y};
}

TEST(PickupBob, ACoinFloatsAndTurnsInThePictureOnly) {
  test::Scenario s;
  engine::Runtime& rt = s.runtime();
  engine::RenderContext::of(rt).set_screen_size(400, 400);
  engine::Object* cam = s.scene().create_object("camera");
  cam->set_local_position({0, 0, -10});
  auto* camera = cam->add_component<engine::Camera>();
  camera->m_orthographic_size = 1;
  camera->m_clear = false;  // only the coin is drawn
  auto coin_template = rt.assets().load_template("Prefabs/Bonus/Money/GoldMoney");
  ASSERT_TRUE(coin_template);
  engine::Object* coin = engine::instantiate(*coin_template, s.scene(), {});
  ASSERT_NE(coin, nullptr);
  auto* sprite = coin->get_component<engine::SpriteRenderer>();
  ASSERT_TRUE(sprite && sprite->sprite_info()) << "the game's atlas is needed";
  s.step();
  engine::WorldBounds rest;
  ASSERT_TRUE(sprite->world_bounds(rest));
  const engine::Vec3 at = coin->position();

  float narrowest = 1e9f, widest = 0, lowest = 1e9f, highest = -1e9f;
  // The extremes are gathered over many frames, since no single frame is sure to show the coin
  // edge-on or at the end of its float.
  for (int i = 0; i < 150; ++i) {
    s.step();
    const Drawn d = drawn(rt);
    narrowest = std::min(narrowest, d.width), widest = std::max(widest, d.width);
    lowest = std::min(lowest, d.bottom), highest = std::max(highest, d.bottom);
    // Position and world bounds are compared exactly on each frame, so motion that leaked from the
    // picture into the object would stop the test at once.
    ASSERT_EQ(coin->position(), at);
    engine::WorldBounds now;
    ASSERT_TRUE(sprite->world_bounds(now));
    ASSERT_EQ(now.min, rest.min);
    ASSERT_EQ(now.max, rest.max);
  }
  EXPECT_LT(narrowest, widest * 0.5f) << "the coin turns edge-on";
  EXPECT_GT(highest - lowest, 4) << "and floats (pixels)";

  // Set before the reference is drawn. The 20 steps still run but scaled time stands still, so the
  // coin holds only if its motion follows scaled time.
  rt.time().set_time_scale(0);
  const Drawn held = drawn(rt);
  s.step(20);
  EXPECT_EQ(drawn(rt).width, held.width) << "a paused game holds its pickups still";
  EXPECT_EQ(drawn(rt).bottom, held.bottom);
}

}  // namespace
