#pragma once
// A runtime with a 1280x720 screen and helpers to build interface objects and press them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"

namespace uitest {

using engine::Vec2;

struct UiFixture : ::testing::Test {
  engine::Runtime rt;

  void SetUp() override { engine::ui_set_screen(rt, {1280, 720}); }

  engine::Object* make_canvas(const std::string& name = "Canvas", int sort_order = 0) {
    engine::Object* o = rt.scene().create_object(name);
    auto* c = o->add_component<engine::Canvas>();
    c->sort_order = sort_order;
    return o;
  }

  // An object laid out by anchors, position and size (canvas units).
  engine::Object* place(engine::Object* parent, const std::string& name, Vec2 anchor_min, Vec2 anchor_max,
                        Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    engine::Object* o = rt.scene().create_object(name, parent);
    auto* rt_ = o->add_component<engine::RectTransform>();
    rt_->anchor_min = anchor_min;
    rt_->anchor_max = anchor_max;
    rt_->pivot = pivot;
    rt_->size = size;
    o->set_local_position({position.x, position.y, 0});
    return o;
  }

  // A centred button with an image; clicks counted into *clicks when given.
  engine::Button* button(engine::Object* parent, const std::string& name, Vec2 position, Vec2 size = {200, 80},
                         int* clicks = nullptr) {
    engine::Object* o = place(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    o->add_component<engine::Image>();
    auto* b = o->add_component<engine::Button>();
    b->min_touch_size = 0;
    if (clicks) b->on_click.add([clicks] { ++*clicks; });
    return b;
  }

  // Canvas units of a 1280x720 canvas (centre 0, 0) to screen pixels of the current screen.
  Vec2 at(Vec2 canvas_point, const engine::Canvas* c = nullptr) {
    Vec2 screen = engine::UiSystem::of(rt).screen_size();
    if (c) return c->canvas_to_screen(canvas_point, screen);
    return {canvas_point.x + screen.x * 0.5f, canvas_point.y + screen.y * 0.5f};
  }

  bool pointer(int64_t id, engine::PointerPhase phase, Vec2 screen) {
    return engine::ui_pointer_event(rt, {id, phase, screen});
  }
  bool down(Vec2 p, int64_t id = engine::kMousePointerId) { return pointer(id, engine::PointerPhase::kDown, p); }
  bool move(Vec2 p, int64_t id = engine::kMousePointerId) { return pointer(id, engine::PointerPhase::kMove, p); }
  bool up(Vec2 p, int64_t id = engine::kMousePointerId) { return pointer(id, engine::PointerPhase::kUp, p); }
  void tap(Vec2 p, int64_t id = engine::kMousePointerId) {
    down(p, id);
    up(p, id);
  }

  // The object's rectangle in screen pixels.
  engine::Rect screen_rect(const engine::Object* o) {
    engine::UiFrame f;
    const engine::Canvas* c = nullptr;
    Vec2 screen = engine::UiSystem::of(rt).screen_size();
    EXPECT_TRUE(engine::ui_frame_of(*o, screen, f, &c));
    return c ? c->canvas_to_screen(f.canvas_rect(), screen) : engine::Rect{};
  }
};

}  // namespace uitest
