/*
 * Checks that fill values stay in range and that images, groups, buttons and world canvases come
 * out as the right quads. The drawing tests share one screen canvas and one draw list: they change
 * a component, draw again and read the vertices, four to a quad. Nothing is redrawn by itself, so
 * a draw must come between a change and the look at its result. The world canvas has its own
 * drawer and needs a camera's view, so its test fills the list without the shared draw().
 */
#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/assets/data_value.h"
#include "engine/assets/template.h"
#include "engine/engine_components.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/render_context.h"
#include "engine/ui/world_canvas_drawer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/fill.h"
#include "ui_fixture.h"

namespace {

using uitest::UiFixture;

// A value that is not a number, or a maximum that is zero, negative or not a number, gives an
// empty bar. An infinite value gives a full one. The results are compared exactly, as they are
// clamped and not rounded.
TEST(Fill, FractionsAndAmountsStayInRange) {
  struct Case {
    float value, maximum, fraction;
  };
  const Case cases[] = {{50, 100, 0.5f}, {150, 100, 1}, {-5, 100, 0}, {50, 0, 0},
                        {50, -10, 0},   {NAN, 100, 0}, {50, NAN, 0}, {INFINITY, 100, 1}};
  for (const Case& c : cases) EXPECT_EQ(engine::fill_fraction(c.value, c.maximum), c.fraction) << c.value << "/" << c.maximum;

  engine::Image image;
  // Pairs of the amount set and the amount read back.
  const float amounts[][2] = {{0.25f, 0.25f}, {-1, 0}, {2, 1}, {NAN, 0}};
  for (auto& a : amounts) {
    image.set_fill_amount(a[0]);
    EXPECT_EQ(image.get_fill_amount(), a[1]) << a[0];
  }
}

struct Drawing : UiFixture {
  engine::Object* root = nullptr;
  engine::DrawList list;
  void SetUp() override {
    UiFixture::SetUp();
    root = make_canvas();
  }
  // Empties the list first, so the counts and vertices are those of this draw alone. The pixel
  // numbers expected below rest on the 1280 by 720 size.
  void draw() {
    list.reset(1280, 720);
    root->get_component<engine::Canvas>()->draw_screen(list);
  }
  // The horizontal pixel span of the quad drawn, from its vertices.
  std::pair<float, float> span(std::size_t quad = 0) {
    // Starts inside out, so the first vertex replaces both ends. The quad must exist, so tests
    // check the triangle count before they first use this on a new list.
    float lo = 1e9f, hi = -1e9f;
    for (std::size_t i = quad * 4; i < quad * 4 + 4; ++i) {
      lo = std::min(lo, list.vertices()[i].position.x);
      hi = std::max(hi, list.vertices()[i].position.x);
    }
    return {lo, hi};
  }
};

// A 400 px bar centred on 1280 spans 440 to 840. A quarter is 100 px: 440 to 540 from the left,
// 740 to 840 from the right.
TEST_F(Drawing, FilledBarsShowTheirFractionFromTheOrigin) {
  engine::Object* bar = place(root, "bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 20});
  auto* image = bar->add_component<engine::Image>();
  image->fill_type = engine::ImageType::FILLED;
  image->set_fill_amount(0.25f);
  draw();
  ASSERT_EQ(list.triangle_count(), 2u);
  EXPECT_FLOAT_EQ(span().first, 440);
  EXPECT_FLOAT_EQ(span().second, 540);

  image->fill_origin = engine::FillOrigin::RIGHT_OR_TOP;
  draw();
  EXPECT_FLOAT_EQ(span().first, 740);
  EXPECT_FLOAT_EQ(span().second, 840);

  image->fill_amount = NAN;  // written behind the setter's back, as data could
  draw();
  EXPECT_EQ(list.triangle_count(), 0u) << "an empty bar draws nothing";
}

TEST_F(Drawing, AFilledBarCanBeSetFromData) {
  // Comes before parsing, since the "Image" type in the data has to be known by name.
  engine::register_engine_components();
  engine::DataValue data;
  std::string error;
  ASSERT_TRUE(engine::parse_json_text(
      R"({"name": "bar", "components": [{"type": "Image", "fill_type": "FILLED", "fill_amount": 0.25}]})", data, error));
  engine::ObjectSpec spec;
  engine::LoadErrors errors;
  engine::parse_object_spec(data, spec, "bar.json", "", root->runtime().assets(), errors);
  // The message is built only if the assert fails, so front() is not called on an empty list.
  ASSERT_TRUE(errors.empty()) << errors.messages.front();
  engine::InstantiateOptions options;
  options.parent = root;
  engine::Object* bar = engine::instantiate(spec, root->scene(), options);
  auto* image = bar->get_component<engine::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->fill_type, engine::ImageType::FILLED);
  EXPECT_FLOAT_EQ(image->get_fill_amount(), 0.25f);
}

// Nested groups multiply: 0.8 * 0.5 * 0.5 * 255 = 51. Once the inner group ignores its parents,
// 0.8 * 0.5 * 255 = 102. The margin of 1 allows for rounding to a byte.
TEST_F(Drawing, GroupsMultiplyAlphaAndHiddenObjectsDrawNothing) {
  engine::Object* panel = place(root, "panel", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  panel->add_component<engine::CanvasGroup>()->alpha = 0.5f;
  engine::Object* inner = place(panel, "inner", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  inner->add_component<engine::CanvasGroup>()->alpha = 0.5f;
  auto* image = inner->add_component<engine::Image>();
  image->color = {1, 0, 0, 0.8f};
  draw();
  ASSERT_EQ(list.triangle_count(), 2u);
  EXPECT_EQ(list.vertices()[0].color.r, 255);
  EXPECT_NEAR(list.vertices()[0].color.a, 0.8 * 0.25 * 255, 1.0);

  inner->get_component<engine::CanvasGroup>()->ignore_parent_groups = true;
  draw();
  EXPECT_NEAR(list.vertices()[0].color.a, 0.8 * 0.5 * 255, 1.0);

  // Ignoring parent groups concerns alpha alone: a hidden panel still hides what is inside it.
  panel->set_active(false);
  draw();
  EXPECT_EQ(list.triangle_count(), 0u);
}

// The tint goes into the vertices at drawing time. The release comes before the button is
// disabled, so the last draw shows the disabled colour and not a held press.
TEST_F(Drawing, PressedAndDisabledButtonsAreTinted) {
  engine::Button* b = button(root, "b", {0, 0});
  auto* image = b->object().get_component<engine::Image>();
  draw();
  EXPECT_EQ(list.vertices()[0].color, (engine::Rgba8{255, 255, 255, 255}));
  down(at({0, 0}));
  draw();
  EXPECT_EQ(list.vertices()[0].color.r, engine::to_rgba8(b->pressed_color).r);
  up(at({0, 0}));
  b->interactable = false;  // set directly: the next draw still shows it
  draw();
  EXPECT_EQ(list.vertices()[0].color.a, engine::to_rgba8(b->disabled_color).a);
  EXPECT_EQ(image->color, engine::Color::white()) << "the tint does not touch the image's own colour";
}

}  // namespace

namespace {

// The label is 100 * 0.02 = 2 units wide, so 144 px. Its centre is 2 units right of the screen's,
// at 640 + 144 = 784, and it spans 712 to 856.
TEST_F(Drawing, WorldCanvasesDrawWhereTheirObjectIsSeenByTheCamera) {
  engine::Object* cam = rt.scene().create_object("Main Camera");
  auto* camera = cam->add_component<engine::Camera>();
  camera->set_orthographic_size(5);  // 720 px show 10 units: 72 px per unit
  engine::Object* world = rt.scene().create_object("TextCanvas");
  auto* canvas = world->add_component<engine::Canvas>();
  canvas->render_mode = engine::CanvasRenderMode::WORLD_SPACE;
  canvas->reference_resolution = {5000, 5000};
  world->set_local_position({2, 1, 0});
  world->set_local_scale({0.02f, 0.02f});
  world->set_active(false);  // the mode is read when it is enabled
  world->set_active(true);
  engine::Object* label = place(world, "label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50});
  label->add_component<engine::Image>();
  ASSERT_NE(world->get_component<engine::WorldCanvasDrawer>(), nullptr);

  std::vector<engine::Canvas*> canvases;
  engine::UiSystem::of(rt).canvases_front_to_back(canvases);
  // The list of screen canvases leaves this one out, so it is neither drawn a second time over the
  // screen nor given presses.
  EXPECT_EQ(std::count(canvases.begin(), canvases.end(), canvas), 0) << "no overlay, no pointers";

  list.reset(1280, 720);
  engine::RenderContext& rc = engine::RenderContext::of(rt);
  engine::CameraView view = camera->view(1280, 720);
  engine::DrawContext ctx{list, view, rc.atlas(), rc.textures()};
  world->get_component<engine::WorldCanvasDrawer>()->draw(ctx);
  ASSERT_EQ(list.triangle_count(), 2u);
  EXPECT_NEAR(span().first, 640 + 2 * 72 - 72, 0.01);
  EXPECT_NEAR(span().second, 640 + 2 * 72 + 72, 0.01);

  // Moving a child by world units moves it by that much: what floating texts rely on.
  label->set_position(engine::Vec2{0, 0});
  // The same ctx serves the second draw, because the list it draws into is emptied in place. With
  // the label at x = 0 its left edge is at 640 - 72 = 568.
  list.reset(1280, 720);
  world->get_component<engine::WorldCanvasDrawer>()->draw(ctx);
  EXPECT_NEAR(span().first, 640 - 72, 0.01);
}

}  // namespace
