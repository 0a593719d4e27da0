#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/platform/sdl/offscreen.h"
#include "engine/render/line_renderer.h"
#include "engine/render/post_processing.h"
#include "engine/render/screen_layer.h"
#include "render_test_support.h"

namespace {

using engine::Rgba8;

// A 160x90 frame of a camera of size 5: 9 pixels per unit, (0, 0) at pixel (80, 45).
class FrameRenderTest : public test::RenderTest {
 protected:
  static constexpr int kW = 160, kH = 90;

  engine::Camera* camera() {
    engine::Camera* c = add_camera("cam", {0, 0}, 5);
    c->m_background_color = {0.2f, 0.4f, 0.6f, 1};
    return c;
  }
  void render() {
    ASSERT_TRUE(engine::render_offscreen(runtime, kW, kH, pixels));
    ASSERT_EQ(pixels.size(), std::size_t(kW * kH));
  }
  // x from the left, y from the bottom, as screen pixels count.
  Rgba8 at(int x, int y) const { return pixels[std::size_t(kH - 1 - y) * kW + std::size_t(x)]; }
  static bool close(Rgba8 a, Rgba8 b, int tolerance = 10) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }
  std::vector<Rgba8> pixels;
};

constexpr Rgba8 kBackground{51, 102, 153, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255},
    kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

TEST_F(FrameRenderTest, SpritesLinesAndBackgroundLandWhereTheCameraPutsThem) {
  camera();
  add_sprite("red", "Sprites/Test/red", {0, 0, 0});
  add_sprite("green", "Sprites/Test/green", {-5, 0, 0});
  add_sprite("blue", "Sprites/Test/blue", {5, 2, 0})->object().set_local_rotation(45);
  auto* tinted = add_sprite("tinted", "Sprites/Test/red", {-5, -3, 0});
  tinted->m_color = {1, 1, 1, 0.5f};  // half over the background
  auto* line = runtime.scene().create_object("line")->add_component<engine::LineRenderer>();
  line->m_positions = {{-8, 3, 0}, {8, 3, 0}};
  line->m_width = 0.5f;
  render();

  EXPECT_TRUE(close(at(2, 2), kBackground));
  EXPECT_TRUE(close(at(80, 45), kRed));
  EXPECT_TRUE(close(at(35, 45), kGreen));
  EXPECT_TRUE(close(at(125, 63), kBlue));
  EXPECT_TRUE(close(at(125 + 5, 63), kBlue));            // turned 45 degrees: a corner reaches 6.4 px out
  EXPECT_TRUE(close(at(125 + 4, 63 + 4), kBackground));  // while the sides pass 4.5 px from the centre
  EXPECT_TRUE(close(at(80, 45 + 27), kWhite));
  EXPECT_TRUE(close(at(35, 45 - 27), Rgba8{153, 51, 76, 255}, 16));
}

TEST_F(FrameRenderTest, SplitScreenShowsEachCameraInItsHalf) {
  engine::Camera* left = add_camera("left", {0, 0}, 5, {0, 0, 0.5f, 1});
  engine::Camera* right = add_camera("right", {50, 0}, 5, {0.5f, 0, 0.5f, 1});
  left->m_background_color = {1, 1, 1, 1};
  right->m_background_color = {0, 0, 0, 1};
  add_sprite("a", "Sprites/Test/red", {0, 0, 0});
  add_sprite("b", "Sprites/Test/blue", {50, 0, 0});
  add_sprite("edge", "Sprites/Test/green", {4.3f, 0, 0});  // straddles the left view's edge
  render();
  EXPECT_TRUE(close(at(40, 45), kRed));
  EXPECT_TRUE(close(at(120, 45), kBlue));
  EXPECT_TRUE(close(at(5, 80), kWhite));
  EXPECT_TRUE(close(at(155, 80), kBlack));
  EXPECT_TRUE(close(at(78, 45), kGreen));
  EXPECT_TRUE(close(at(82, 45), kBlack));  // clipped at the split, not drawn into the right half
}

TEST_F(FrameRenderTest, TextureOffsetScrollsAWrappingStrip) {
  camera();
  auto* strip = add_sprite("strip", "Sprites/Test/strip", {0, 0, 0});  // 1 x 2 units: white over black
  render();
  EXPECT_TRUE(close(at(80, 45 + 5), kWhite));
  EXPECT_TRUE(close(at(80, 45 - 5), kBlack));
  strip->m_texture_offset = {0, 0.5f};  // half a strip on: black over white
  render();
  EXPECT_TRUE(close(at(80, 45 + 5), kBlack));
  EXPECT_TRUE(close(at(80, 45 - 5), kWhite));
  strip->m_texture_offset = {0, 0.75f};  // three quarters: the seam sits in the top half
  render();
  EXPECT_TRUE(close(at(80, 45 + 7), kWhite));
  EXPECT_TRUE(close(at(80, 45 + 2), kBlack));
  EXPECT_TRUE(close(at(80, 45 - 7), kWhite));
}

TEST_F(FrameRenderTest, TiledDrawModeRepeatsThePicture) {
  camera();
  auto* floor = add_sprite("floor", "Sprites/Test/corner", {-6, -3, 0});  // 2 x 1 units, pivot at bottom-left
  floor->m_draw_mode = engine::SpriteRenderer::DrawMode::Tiled;
  floor->m_size = {6, 1};
  floor->m_color = {0, 1, 0, 1};  // red picture times green tint: black; the background shows its absence
  render();
  for (int tile = 0; tile < 3; ++tile) EXPECT_TRUE(close(at(80 - 54 + 9 + tile * 18, 45 - 23), kBlack)) << tile;
  EXPECT_TRUE(close(at(80 - 54 + 6 * 9 + 4, 45 - 23), kBackground));
}

TEST_F(FrameRenderTest, PostProcessingDarkensTheEdgesWhenEnabled) {
  engine::Camera* c = camera();
  auto* post = c->object().add_component<engine::PostProcessing>();
  render();
  const Rgba8 corner = at(1, 1), centre = at(80, 45);
  EXPECT_TRUE(close(centre, kBackground));
  EXPECT_LT(corner.r + corner.g + corner.b, kBackground.r + kBackground.g + kBackground.b - 60);
  post->set_enabled(false);
  render();
  EXPECT_TRUE(close(at(1, 1), kBackground));
}

struct Banner : engine::ScreenLayer {
  void draw_screen(engine::DrawList& list) override { list.add_rect({0, 80, 20, 10}, {255, 255, 0, 255}); }
};

TEST_F(FrameRenderTest, ScreenLayersDrawOverEveryCamera) {
  camera();
  add_sprite("under", "Sprites/Test/red", {-7, 4.3f, 0});
  Banner banner;
  context().add_screen_layer(&banner);
  render();
  context().remove_screen_layer(&banner);
  EXPECT_TRUE(close(at(10, 85), Rgba8{255, 255, 0, 255}));
}

TEST_F(FrameRenderTest, HeadlessPlatformWritesAScreenshot) {
  camera();
  add_sprite("red", "Sprites/Test/red", {0, 0, 0});
  engine::PlatformOptions options;
  options.headless = true;
  options.width = 320;
  options.height = 180;
  auto platform = engine::make_platform(options);
  ASSERT_TRUE(platform->open(options));
  ASSERT_TRUE(platform->pump_events(runtime));
  runtime.tick(platform->wait_next_frame());
  platform->draw(runtime);
  const std::string path = (std::filesystem::temp_directory_path() / "treadfire_render_test" / "shot.png").string();
  std::filesystem::remove(path);
  ASSERT_TRUE(platform->screenshot(runtime, path));
  platform->close();

  int w = 0, h = 0;
  std::vector<Rgba8> png;
  ASSERT_TRUE(engine::read_png(path, w, h, png));
  EXPECT_EQ(w, 320);
  EXPECT_EQ(h, 180);
  EXPECT_TRUE(close(png[std::size_t(90) * 320 + 160], kRed));
  EXPECT_TRUE(close(png[0], kBackground));
  EXPECT_EQ(context().screen_width(), 320);  // cameras see the frame's size between frames too
}

}  // namespace

namespace {

// The software renderer's shortcuts (rectangle copies, opaque copies without blending,
// pre-scaled pages once a scale is used often) must draw what the triangles would.
TEST_F(FrameRenderTest, SoftwareShortcutsKeepEveryPixelWhereItBelongs) {
  camera();
  std::vector<engine::SpriteRenderer*> sprites;
  for (int i = 0; i < 20; ++i) {  // one scale, used often enough for a scaled copy of the page
    auto* s = add_sprite("tile", i % 2 ? "Sprites/Test/green" : "Sprites/Test/red", {-8.0f + float(i % 10) * 1.5f, i < 10 ? 2.0f : -2.0f, 0});
    if (i == 3) s->m_color = {1, 1, 1, 0.5f};
    sprites.push_back(s);
  }
  auto* flipped = add_sprite("flipped", "Sprites/Test/strip", {0, 0, 0});
  flipped->m_flip_y = true;  // mirrored: white now at the bottom
  std::vector<Rgba8> first;
  render();
  first = pixels;
  render();  // now through the scaled page
  int differing = 0;
  for (std::size_t i = 0; i < pixels.size(); ++i) differing += !close(pixels[i], first[i], 40);
  EXPECT_LE(differing, 2 * 20 * 4 * 9);  // at most a pixel's rounding along each sprite edge
  // Sprite centres and the gaps between them, both times.
  for (int i = 0; i < 10; ++i) {
    const int x = 80 + int(std::lround((-8.0f + float(i) * 1.5f) * 9));
    const Rgba8 expected = i == 3 ? Rgba8{26, 179, 77, 255} : (i % 2 ? kGreen : kRed);
    EXPECT_TRUE(close(at(x, 45 + 18), expected, 16)) << i;
    EXPECT_TRUE(close(at(x + 7, 45 + 18), kBackground)) << i;
  }
  EXPECT_TRUE(close(at(80, 45 - 5), kWhite));
  EXPECT_TRUE(close(at(80, 45 + 5), kBlack));
}

}  // namespace

namespace {

// The software renderer draws a turned sprite as triangles at first and, once it has been
// asked for a few frames running, as a copy of the piece turned once: both must put the same
// picture in the same place.
TEST_F(FrameRenderTest, ATurnedSpriteLooksTheSameOnceItsTurnedPictureIsKept) {
  add_camera("cam", {0, 0}, 1.5f)->m_background_color = {0.2f, 0.4f, 0.6f, 1};  // 30 px per unit
  auto* quarter = add_sprite("quarter", "Sprites/Test/strip", {-1.2f, 0, 0});    // white over black
  quarter->object().set_local_rotation(90);
  add_sprite("slant", "Sprites/Test/strip", {1.2f, 0, 0})->object().set_local_rotation(200);
  render();
  const std::vector<Rgba8> first = pixels;
  for (int frame = 0; frame < 5; ++frame) render();  // more frames than a piece waits to be kept
  int differ = 0;
  for (std::size_t i = 0; i < pixels.size(); ++i) differ += close(pixels[i], first[i], 40) ? 0 : 1;
  // SDL's triangles sample up to half a texel (2 px here) off; the kept picture is exact.
  EXPECT_LT(differ, 400) << "of the sprites' 3,600 pixels only edges and seams may move";
  // A quarter turn counter-clockwise puts the white top on the left: 60 x 30 px around (44, 45).
  for (int dx : {3, 15, 27}) {
    EXPECT_TRUE(close(at(44 - dx, 45), kWhite)) << dx;
    EXPECT_TRUE(close(at(44 + dx, 45), kBlack)) << dx;
  }
  EXPECT_TRUE(close(at(44 - 33, 45), kBackground));
  EXPECT_TRUE(close(at(44 + 33, 45), kBackground));
  EXPECT_TRUE(close(at(44, 45 + 18), kBackground)) << "turned: the strip is wide and low now";
  // Turned by 200 degrees the top points down and a little right, from (116, 45).
  EXPECT_TRUE(close(at(116 + 5, 45 - 14), kWhite));
  EXPECT_TRUE(close(at(116 - 5, 45 + 14), kBlack));
  EXPECT_TRUE(close(at(116 + 16, 45 + 6), kBackground));
}

}  // namespace
