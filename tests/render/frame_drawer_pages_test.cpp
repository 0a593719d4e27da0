// Atlas pages let go between scenes: a page drawn again after unload_pages is decoded again
// and draws the same, scaled copy and all.
#include "engine/platform/sdl/sdl_frame_drawer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/render/texture_registry.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSize = 256;

// A screen of 8 x 8 squares, each the page's left square (its height by its height) shrunk:
// enough draws at one scale for a scaled copy of the page.
void fill(engine::DrawList& list, engine::TextureHandle page, int page_width, int page_height) {
  list.reset(kSize, kSize);
  const float step = kSize / 8.0f;
  const engine::RectF corner{0, 0, float(page_height) / float(page_width), 1};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) list.add_rect({x * step, y * step, step, step}, {255, 255, 255, 255}, page, corner);
}

std::vector<uint32_t> draw(engine::sdl::FrameDrawer& drawer, SDL_Renderer* renderer, SDL_Surface* target,
                           engine::DrawList& list, engine::TextureRegistry& textures) {
  drawer.draw(list, textures, kSize);
  SDL_RenderPresent(renderer);
  const auto* p = static_cast<const uint32_t*>(target->pixels);
  return {p, p + kSize * kSize};
}

TEST(FrameDrawerPages, APageUnloadedDrawsTheSameWhenDrawnAgain) {
  const fs::path page_file = fs::path(TREADFIRE_BUILD_ASSETS) / "atlas" / "sprites_0.png";
  SDL_Surface* picture = IMG_Load(page_file.c_str());
  ASSERT_NE(picture, nullptr) << page_file;
  const int page_width = picture->w, page_height = picture->h;
  SDL_FreeSurface(picture);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, engine::sdl::kTextureFormat);
  ASSERT_NE(target, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    engine::sdl::FrameDrawer drawer(renderer);
    engine::TextureRegistry textures;
    const engine::TextureHandle page = textures.add_file(page_file.string());
    engine::DrawList list;
    fill(list, page, page_width, page_height);

    const std::vector<uint32_t> first = draw(drawer, renderer, target, list, textures);
    const std::vector<uint32_t> copied = draw(drawer, renderer, target, list, textures);  // from the scaled copy
    EXPECT_NE(first, std::vector<uint32_t>(first.size(), first[0])) << "the page drew nothing";
    EXPECT_NE(first, copied) << "no scaled copy was made (it filters)";

    drawer.unload_pages();
    EXPECT_EQ(draw(drawer, renderer, target, list, textures), first) << "the first frame after unloading";
    EXPECT_EQ(draw(drawer, renderer, target, list, textures), copied) << "with a new scaled copy";
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace
