/*
 * Loads sprite atlases from the JSON fixtures and checks both what a good one yields and how a
 * broken one is reported. Loading fills the atlas and registers its page in the texture registry,
 * so sprites refer to their page by a shared handle. The failure test collects log lines through a
 * temporary sink and depends on their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture_registry.h"
#include "render_test_support.h"

namespace {

TEST(SpriteAtlas, ReadsRectsPivotsSizesAndSequences) {
  engine::TextureRegistry textures;
  engine::SpriteAtlas atlas;
  ASSERT_TRUE(atlas.load(test::render_fixtures() + "/atlas/sprites.json", textures));
  const engine::SpriteInfo* strip = atlas.find("Sprites/Test/strip");
  ASSERT_TRUE(strip);
  // Rectangles are fractions of the 32 x 16 page: the strip starts at pixel 24 and is 8 wide and
  // 16 high, which at 8 pixels per unit makes 1 x 2 units.
  EXPECT_FLOAT_EQ(strip->uv.x, 24.0f / 32);
  EXPECT_FLOAT_EQ(strip->uv.w, 8.0f / 32);
  EXPECT_FLOAT_EQ(strip->uv.h, 1.0f);
  EXPECT_EQ(strip->size, (engine::Vec2{1, 2}));
  EXPECT_TRUE(strip->wrap_y);
  EXPECT_FALSE(strip->wrap_x);
  EXPECT_EQ(atlas.find("Sprites/Test/corner")->pivot, (engine::Vec2{0, 0}));
  const auto* frames = atlas.sequence("Sprites/Test/frame");
  ASSERT_TRUE(frames);
  EXPECT_EQ(frames->size(), 3u);
  // Every sprite of the page shares its texture, registered by file.
  EXPECT_EQ(strip->texture, atlas.find("Sprites/Test/red")->texture);
  EXPECT_EQ(textures.find(strip->texture)->width, 32);
}

TEST(SpriteAtlas, BadEntriesAreReportedOneByOneAndTheRestLoads) {
  std::vector<std::string> lines;
  // Clears what was already logged once, so an earlier test in the same process cannot swallow a
  // line counted here.
  engine::reset_log_once();
  auto previous = engine::set_log_sink([&](std::string_view l) { lines.emplace_back(l); });
  engine::TextureRegistry textures;
  engine::SpriteAtlas atlas;
  EXPECT_TRUE(atlas.load(test::render_fixtures() + "/atlas/broken_sprites.json", textures));
  EXPECT_FALSE(atlas.load(test::render_fixtures() + "/atlas/missing.json", textures));
  EXPECT_EQ(atlas.find("Sprites/Test/nowhere"), nullptr);
  EXPECT_EQ(atlas.find("Sprites/Test/nowhere"), nullptr);
  // Restored before the assertions: the sink refers to the local lines, and a failing ASSERT
  // returns early.
  engine::set_log_sink(previous);

  EXPECT_TRUE(atlas.find("Sprites/Test/good"));
  // An ASSERT because lines[3] and lines[4] are read below.
  ASSERT_EQ(lines.size(), 5u);  // three bad entries, the missing file, the unknown sprite once
  for (const char* name : {"no_page", "outside", "no_size"}) {
    bool named = false;
    for (auto& l : lines) named |= l.find("broken_sprites.json: sprites \"Sprites/Test/" + std::string(name)) != std::string::npos;
    EXPECT_TRUE(named) << name;
  }
  EXPECT_NE(lines[3].find("missing.json"), std::string::npos);
  EXPECT_NE(lines[4].find("unknown sprite 'Sprites/Test/nowhere'"), std::string::npos);
}

}  // namespace
