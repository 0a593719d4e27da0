// A busy frame at 1280x720 through SDL's software renderer: 2,000 sprites from the game's
// atlas (a ground of tiles under the whole view, then what stands on a busy level: 30 tanks,
// the 300 pooled track marks, shots, coins, props, effects), 200 particles, and a heads-up
// interface (bars, icons, counters, sticks and buttons with text). Counters: "fps" for
// building plus drawing, "outside_sdl" the share of that frame spent outside SDL's own
// drawing calls (culling, sorting, vertices, interface layout), "allocs" heap allocations
// per frame once warm (0: texts keep their layouts and pictures; glyphs are real, through SDL_ttf).
// Then the busiest frames of the campaign, from levels 25 and 27 in play (see level_frame below).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "alloc_counter.h"
#include "app/game_app.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/sdl/offscreen.h"
#include "engine/platform/sdl/text/ttf_text_rasterizer.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/frame_builder.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_processing.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_engine.h"
#include "engine/ui/ui_input.h"
#include "engine/store/key_value_store.h"
#include "game/autoplay/autoplay.h"
#include "game/register_game.h"
#include "game/reset_game_statics.h"
#include "game/tank/player_stats_script.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kParticleSystems = 4, kParticlesEach = 50;

struct BusyScene {
  engine::Runtime runtime;
  bool ready = false;

  BusyScene(bool with_interface = false) {
    engine::install_ttf_text_rasterizer();  // the texts render real glyphs, as in the game
    engine::ui_set_screen(runtime, {float(kWidth), float(kHeight)});
    engine::SpriteAtlas& atlas = engine::RenderContext::of(runtime).atlas();
    if (!atlas.find("Sprites/Ground/grass_00") || !atlas.find("Sprites/Tank/Player_1/hull")) return;
    ready = true;

    engine::Object* cam = runtime.scene().create_object("camera");
    cam->set_local_position({0, 0, -10});
    cam->add_component<engine::Camera>()->m_orthographic_size = 7.2f;  // 14.4 x 25.6 units
    cam->add_component<engine::PostProcessing>();  // on unless the player switched it off

    for (int y = -8; y < 8; ++y)
      for (int x = -13; x < 13; ++x)
        add("Sprites/Ground/grass_0" + std::to_string(((x * 7 + y * 3) % 3 + 3) % 3), {x + 0.5f, y + 0.5f}, 0, "Ground", 0);
    struct Kind {
      const char* sprite;
      int count;
      bool turns;
      const char* layer;
    };
    const Kind kinds[] = {
        {"Sprites/Walls/stone", 60, false, "Ground"},
        {"Sprites/Effects/track_mark", 300, true, "Decals"},
        {"Sprites/Effects/crater", 20, false, "Decals"},
        {"Sprites/Tank/shadow", 30, false, "Units"},
        {"Sprites/Tank/Player_1/track_left", 30, true, "Units"},
        {"Sprites/Tank/Player_1/track_right", 30, true, "Units"},
        {"Sprites/Tank/Player_1/hull", 30, true, "Units"},
        {"Sprites/Tank/Player_1/gun", 30, true, "Units"},
        {"Sprites/Tank/Player_1/turret", 30, true, "Units"},
        {"Sprites/Pickups/coin_gold", 170, false, "Units"},
        {"Sprites/Pickups/coin_silver", 170, false, "Units"},
        {"Sprites/Pickups/coin_bronze", 70, false, "Units"},
        {"Sprites/Pickups/medkit", 20, false, "Units"},
        {"Sprites/Decor/crate", 40, false, "Units"},
        {"Sprites/Decor/barrel", 40, false, "Units"},
        {"Sprites/Projectiles/bullet", 200, true, "Effects"},
        {"Sprites/Effects/sparkle", 200, false, "Effects"},
        {"Sprites/Effects/smoke_puff", 100, false, "Effects"},
        {"Sprites/Effects/muzzle_flash_01", 20, true, "Effects"},
        {"Sprites/Effects/explosion_03", 8, false, "Effects"},
        {"Sprites/Decor/tree_top", 12, false, "Foreground"},
    };
    engine::Random& random = runtime.random();
    for (const Kind& k : kinds)
      for (int i = 0; i < k.count; ++i)
        add(k.sprite, {random.range(-12.8f, 12.8f), random.range(-7.2f, 7.2f)}, k.turns ? random.range(0.0f, 360.0f) : 0.0f,
            k.layer, random.range(0, 3));
    for (int i = 0; i < kParticleSystems; ++i) {
      engine::Object* o = runtime.scene().create_object("smoke");
      o->set_local_position({-9.0f + 6.0f * float(i), 0, 0});
      auto* p = o->add_component<engine::ParticleSystem>();
      p->m_max_particles = kParticlesEach;
      p->m_emission_rate = 1000;
      p->m_start_lifetime = {5, 5};
      p->m_start_speed = {0.2f, 1.0f};
      p->m_start_size = {0.2f, 0.4f};
      p->m_rotation_speed = {-90, 90};
      p->m_sorting_layer = "Effects";
      p->m_sprite = "Sprites/Effects/smoke_puff";
    }
    if (with_interface) add_interface();
    runtime.run_frames(3);  // particles fill up, sprites resolve, texts render: all warm
  }

  engine::Object* place(engine::Object* parent, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    engine::Object* o = runtime.scene().create_object("ui", parent);
    auto* r = o->add_component<engine::RectTransform>();
    r->anchor_min = r->anchor_max = anchor;
    r->size = size;
    o->set_local_position({position, 0});
    return o;
  }
  void image(engine::Object* parent, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, const char* sprite) {
    place(parent, anchor, position, size)->add_component<engine::Image>()->set_sprite(sprite);
    ++widgets;
  }
  void label(engine::Object* parent, engine::Vec2 anchor, engine::Vec2 position, const std::string& text) {
    auto* t = place(parent, anchor, position, {220, 40})->add_component<engine::Text>();
    t->text = text;
    t->font_size = 26;
    t->effect = engine::TextEffect::OUTLINE;
    ++widgets;
  }
  // What a level shows in play: two players' bars and counters, sticks, fire buttons, pause.
  void add_interface() {
    engine::Object* canvas = runtime.scene().create_object("Canvas");
    canvas->add_component<engine::Canvas>();
    for (int side = 0; side < 2; ++side) {
      const float x = side ? 1.0f : 0.0f, dir = side ? -1.0f : 1.0f;
      image(canvas, {x, 1}, {dir * 170, -40}, {240, 32}, "Sprites/UI/bar_frame");
      image(canvas, {x, 1}, {dir * 170, -40}, {232, 24}, "Sprites/UI/bar_fill_health");
      image(canvas, {x, 1}, {dir * 170, -80}, {240, 32}, "Sprites/UI/bar_frame");
      image(canvas, {x, 1}, {dir * 170, -80}, {232, 24}, "Sprites/UI/bar_fill_armor");
      image(canvas, {x, 1}, {dir * 50, -130}, {48, 48}, "Sprites/UI/Icons/money");
      label(canvas, {x, 1}, {dir * 190, -130}, side ? "12 345" : "99 870");
      image(canvas, {x, 1}, {dir * 50, -180}, {48, 48}, "Sprites/UI/Icons/kill");
      label(canvas, {x, 1}, {dir * 190, -180}, side ? "Kills 17" : "Kills 42");
      image(canvas, {x, 0}, {dir * 160, 160}, {200, 200}, "Sprites/UI/stick_base");
      image(canvas, {x, 0}, {dir * 160, 160}, {96, 96}, "Sprites/UI/stick_knob");
      image(canvas, {1 - x, 0}, {-dir * 130, 130}, {160, 160}, "Sprites/UI/fire_button");
    }
    image(canvas, {0.5f, 1}, {0, -40}, {64, 64}, "Sprites/UI/Icons/pause");
    label(canvas, {0.5f, 1}, {0, -90}, "Level 12");
    for (int i = 0; i < 6; ++i) image(canvas, {0.5f, 1}, {float(i - 3) * 56 + 28, -140}, {48, 48}, "Sprites/UI/Icons/buff_placeholder");
  }

  void add(const std::string& sprite, engine::Vec2 at, float degrees, const char* layer, int order) {
    engine::Object* o = runtime.scene().create_object("sprite");
    o->set_local_position({at, 0});
    o->set_local_rotation(degrees);
    auto* s = o->add_component<engine::SpriteRenderer>();
    s->m_sprite = sprite;
    s->m_sorting_layer = layer;
    s->m_order_in_layer = order;
  }
  int widgets = 0;
};

void BM_BuildFrame(benchmark::State& state) {
  BusyScene scene(state.range(0) != 0);
  if (!scene.ready) {
    state.SkipWithError("no sprite atlas in the build's assets (build the treadfire_assets target)");
    return;
  }
  engine::RenderContext& ctx = engine::RenderContext::of(scene.runtime);
  engine::FrameBuilder builder;
  engine::DrawList list;
  builder.build(ctx, list);
  const uint64_t before = bench::allocation_count();
  for (auto _ : state) {
    builder.build(ctx, list);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  const double allocs = double(bench::allocation_count() - before);  // before the counters map allocates
  state.counters["allocs"] = benchmark::Counter(allocs, benchmark::Counter::kAvgIterations);
  state.counters["sprites"] = double(engine::RenderContext::of(scene.runtime).drawables().size() - kParticleSystems);
  state.counters["widgets"] = double(scene.widgets);
  state.counters["real_glyphs"] = engine::TextEngine::shared().has_rasterizer() ? 1 : 0;  // else texts only measure
  state.counters["triangles"] = double(list.triangle_count());
  state.counters["batches"] = double(list.batches().size());
}
BENCHMARK(BM_BuildFrame)->ArgName("interface")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BuildAndDrawFrameSoftware(benchmark::State& state) {
  BusyScene scene(state.range(0) != 0);
  if (!scene.ready) {
    state.SkipWithError("no sprite atlas in the build's assets (build the treadfire_assets target)");
    return;
  }
  engine::draw_offscreen(scene.runtime, kWidth, kHeight);  // uploads the pages
  double total = 0, sdl = 0;
  const uint64_t before = bench::allocation_count();
  for (auto _ : state) {
    if (!engine::draw_offscreen(scene.runtime, kWidth, kHeight)) {
      state.SkipWithError("offscreen drawing failed");
      return;
    }
    const engine::OffscreenTiming t = engine::last_offscreen_timing();
    total += t.total_seconds;
    sdl += t.sdl_seconds;
  }
  const double allocs = double(bench::allocation_count() - before);  // before the counters map allocates
  state.counters["allocs"] = benchmark::Counter(allocs, benchmark::Counter::kAvgIterations);
  if (total > 0) {
    state.counters["fps"] = double(state.iterations()) / total;
    state.counters["outside_sdl"] = (total - sdl) / total;
  }
}
BENCHMARK(BM_BuildAndDrawFrameSoftware)->ArgName("interface")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

namespace level_frame {

// The busiest frames of the campaign: a late level played by the built-in player (its tank
// kept alive) to the frame of its first minute that drew the most, then that one frame built,
// and built and drawn through the software renderer, again and again. Counters: what was
// drawn, how many sprite quads were turned (the software renderer keeps turned pictures of
// those that hold still, the rest are triangles), when in the run the frame came, and "fps".
struct LevelInPlay {
  engine::Runtime rt;
  bool ready = false;
  int frame = 0;  // the frame of the run kept: the one that drew the most

  // Plays up to `seconds` once to find the busiest frame (built every quarter second), then
  // plays again to that frame: runs are repeatable, and the frame stays the busiest one
  // whatever the built-in player learns to do.
  LevelInPlay(int level, double seconds) {
    int most = -1;
    {
      engine::Runtime probe;
      play(probe, level, int(seconds * 60), [&](int at) {
        if (at % 15) return;
        engine::FrameBuilder builder;
        engine::DrawList list;
        builder.build(engine::RenderContext::of(probe), list);
        const int drawn = engine::RenderContext::of(probe).stats().drawables_drawn;
        if (drawn > most) most = drawn, frame = at;
      });
    }
    if (most < 0 || !play(rt, level, frame + 1, [](int) {})) return;
    ready = engine::RenderContext::of(rt).atlas().find("Sprites/Tank/Player_1/hull") != nullptr;
  }

  // The built-in player on the level from the start, its tank kept alive, for `frames`.
  template <class EachFrame>
  static bool play(engine::Runtime& runtime, int level, int frames, EachFrame each_frame) {
    game::register_game_components();
    engine::global_store().reset_in_memory();
    game::reset_game_statics();
    app::install_scene_resolver(runtime);
    runtime.random().set_seed(7);
    engine::ui_set_screen(runtime, {float(kWidth), float(kHeight)});
    if (!runtime.load_scene_now("level_" + std::to_string(level))) return false;
    autoplay::Autoplay player(1);
    for (int at = 0; at < frames; ++at) {
      if (engine::Object* tank = runtime.scene().find_with_tag("Player"))
        if (auto* stats = tank->get_component<PlayerStatsScript>()) stats->m_health = 1e9f;
      player.apply(runtime);
      runtime.run_frames(1);
      each_frame(at);
    }
    return true;
  }
};

// Quads of the list that are not upright rectangles.
int turned_quads(const engine::DrawList& list) {
  const auto& v = list.vertices();
  int turned = 0;
  for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
    const engine::Vec2 a = v[i].position, b = v[i + 1].position;
    if (a.x != b.x && a.y != b.y) ++turned;
  }
  return turned;
}

void report(benchmark::State& state, LevelInPlay& level) {
  engine::Runtime& rt = level.rt;
  engine::FrameBuilder builder;
  engine::DrawList list;
  builder.build(engine::RenderContext::of(rt), list);
  const engine::FrameStats& stats = engine::RenderContext::of(rt).stats();
  state.counters["drawn"] = double(stats.drawables_drawn);
  state.counters["quads"] = double(list.vertices().size() / 4);
  state.counters["turned_quads"] = double(turned_quads(list));
  engine::Object* enemies = rt.scene().find("Level/Enemy");
  state.counters["enemies"] = enemies ? double(enemies->child_count()) : 0;
  state.counters["at_second"] = double(level.frame + 1) / 60.0;
}

void BM_BuildLevelFrame(benchmark::State& state) {
  LevelInPlay level(int(state.range(0)), double(state.range(1)));
  if (!level.ready) {
    state.SkipWithError("the level or the sprite atlas is missing (build the treadfire_assets target)");
    return;
  }
  engine::RenderContext& ctx = engine::RenderContext::of(level.rt);
  engine::FrameBuilder builder;
  engine::DrawList list;
  builder.build(ctx, list);
  for (auto _ : state) {
    builder.build(ctx, list);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  report(state, level);
}
BENCHMARK(BM_BuildLevelFrame)->ArgNames({"level", "seconds"})->Args({25, 60})->Args({27, 60})->Unit(benchmark::kMillisecond);

// upright:1 turns every sprite upright first: the same frame without the triangles, which
// tells what the turned sprites cost the software renderer.
void BM_BuildAndDrawLevelFrameSoftware(benchmark::State& state) {
  LevelInPlay level(int(state.range(0)), double(state.range(1)));
  if (!level.ready) {
    state.SkipWithError("the level or the sprite atlas is missing (build the treadfire_assets target)");
    return;
  }
  if (state.range(2))
    for (engine::Drawable* d : engine::RenderContext::of(level.rt).drawables()) d->object().set_rotation(0);
  engine::draw_offscreen(level.rt, kWidth, kHeight);  // uploads the pages
  double total = 0, sdl = 0;
  for (auto _ : state) {
    if (!engine::draw_offscreen(level.rt, kWidth, kHeight)) {
      state.SkipWithError("offscreen drawing failed");
      return;
    }
    const engine::OffscreenTiming t = engine::last_offscreen_timing();
    total += t.total_seconds;
    sdl += t.sdl_seconds;
  }
  if (total > 0) {
    state.counters["fps"] = double(state.iterations()) / total;
    state.counters["outside_sdl"] = (total - sdl) / total;
  }
  report(state, level);
}
BENCHMARK(BM_BuildAndDrawLevelFrameSoftware)
    ->ArgNames({"level", "seconds", "upright"})
    ->Args({25, 60, 0})
    ->Args({27, 60, 0})
    ->Args({27, 60, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace level_frame
