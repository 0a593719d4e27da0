#include <gtest/gtest.h>

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/frame_builder.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sorting_layers.h"
#include "render_test_support.h"

namespace {

using engine::Rgba8;

class SortTest : public test::RenderTest {
 protected:
  // Tints sprite i with red = i so the drawn order can be read back from the vertices.
  engine::SpriteRenderer* tagged(int i, const std::string& layer, int order, float z, const std::string& sprite = "Sprites/Test/red") {
    auto* s = add_sprite("s" + std::to_string(i), sprite, {0, 0, z});
    s->m_sorting_layer = layer;
    s->m_order_in_layer = order;
    s->m_color = {float(i) / 255.0f, 1, 1, 1};
    return s;
  }
  std::vector<int> drawn_order() {
    list = {};
    builder.build(context(), list);
    std::vector<int> out;
    for (std::size_t v = 4; v < list.vertices().size(); v += 4) out.push_back(list.vertices()[v].color.r);  // after the background
    return out;
  }
  engine::FrameBuilder builder;
  engine::DrawList list;
};

TEST_F(SortTest, LayerThenOrderThenFartherZFirst) {
  add_camera("cam", {0, 0}, 5);
  tagged(1, "Effects", 0, 0);
  tagged(2, "Ground", 5, 0);
  tagged(3, "Default", -3, 0);
  tagged(4, "Default", 2, 1);   // farther (larger z) than 5, so under it
  tagged(5, "Default", 2, -1);
  tagged(6, "Ground", -1, 0);
  tagged(7, "NoSuchLayer", 0, 0);  // drawn as Default, order 0
  EXPECT_EQ(drawn_order(), (std::vector<int>{6, 2, 3, 7, 4, 5, 1}));
}

TEST_F(SortTest, EqualRanksGroupByTextureSoBatchesMerge) {
  add_camera("cam", {0, 0}, 5);
  // Two pages: plain quads (lines) have no texture. Equal rank: grouped, one batch each.
  for (int i = 0; i < 4; ++i) tagged(10 + i, "Default", 0, 0);
  auto* line = runtime.scene().create_object("line")->add_component<engine::LineRenderer>();
  line->m_positions = {{-1, 0, 0}, {1, 0, 0}};
  for (int i = 0; i < 4; ++i) tagged(20 + i, "Default", 0, 0);
  drawn_order();
  // The untextured background and line share a batch; the eight sprites make one more.
  ASSERT_EQ(list.batches().size(), 2u);
  EXPECT_EQ(list.batches()[0].index_count, 2u * 6u);
  EXPECT_EQ(list.batches()[1].index_count, 8u * 6u);
}

TEST_F(SortTest, CullsWhatNoCameraSeesAndHonoursCullingMasks) {
  engine::Camera* cam = add_camera("cam", {0, 0}, 5);
  tagged(1, "Default", 0, 0);
  tagged(2, "Default", 0, 0)->object().set_local_position({20, 0, 0});  // off screen
  auto* hidden = tagged(3, "Default", 0, 0);
  hidden->object().set_layer(16);
  EXPECT_EQ(drawn_order(), (std::vector<int>{1, 3}));
  cam->m_culling_mask = ~(1 << 16);
  EXPECT_EQ(drawn_order(), (std::vector<int>{1}));
  EXPECT_FALSE(hidden->is_visible());
  hidden->m_color.a = 0;  // invisible sprites cost nothing
  cam->m_culling_mask = -1;
  EXPECT_EQ(drawn_order(), (std::vector<int>{1}));
  hidden->object().set_active(false);
  EXPECT_EQ(context().drawables().size(), 2u);
}

TEST_F(SortTest, CamerasDrawInDepthOrderEachClippedToItsViewport) {
  engine::Camera* second = add_camera("p2", {0, 0}, 5, {0.5f, 0, 0.5f, 1});
  engine::Camera* first = add_camera("p1", {0, 0}, 5, {0, 0, 0.5f, 1});
  second->m_depth = 1;
  first->m_background_color = {1, 0, 0, 1};
  second->m_background_color = {0, 0, 1, 1};
  tagged(1, "Default", 0, 0);
  builder.build(context(), list);
  ASSERT_EQ(list.batches().size(), 4u);  // per camera: background, sprite
  EXPECT_EQ(list.vertices()[0].color, (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(list.batches()[0].clip, (engine::ClipRect{0, 0, 640, 720}));
  EXPECT_EQ(list.batches()[2].clip, (engine::ClipRect{640, 0, 640, 720}));
  EXPECT_EQ(context().stats().drawables_drawn, 2);
}

TEST(DrawList, ClipsNestAndBatchesSplitOnlyWhenStateChanges) {
  engine::DrawList list;
  list.reset(100, 50);
  const engine::TextureHandle a{1}, b{2};
  list.add_rect({0, 0, 10, 10}, {}, a);
  list.add_rect({10, 0, 10, 10}, {}, a);
  list.push_clip({5, 5, 200, 10});
  EXPECT_EQ(list.clip(), (engine::ClipRect{5, 5, 95, 10}));
  list.add_rect({0, 0, 10, 10}, {}, a);
  list.push_clip({500, 0, 10, 10});  // outside: nothing is added while it holds
  list.add_rect({0, 0, 10, 10}, {}, b);
  list.pop_clip();
  list.pop_clip();
  list.pop_clip();  // one too many: the frame's clip stays
  list.add_rect({0, 0, 10, 10}, {}, b);
  ASSERT_EQ(list.batches().size(), 3u);
  EXPECT_EQ(list.batches()[0].index_count, 12u);
  EXPECT_EQ(list.clip(), (engine::ClipRect{0, 0, 100, 50}));
  // Indices are relative to their batch's first vertex.
  const engine::DrawBatch& last = list.batches()[2];
  EXPECT_EQ(last.first_vertex, 12u);
  EXPECT_EQ(list.indices()[last.first_index + 5], 3u);
  // A rectangle's top edge gets the top of the picture (v = 0).
  EXPECT_EQ(list.vertices()[0].position.y, 10.0f);
  EXPECT_EQ(list.vertices()[0].uv.y, 0.0f);
}

}  // namespace
