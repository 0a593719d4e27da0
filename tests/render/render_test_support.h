#pragma once
// A runtime whose assets are the small render fixtures (a 32x16 atlas page of plain colours
// at 8 px per unit), with helpers to place cameras and sprites.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite_renderer.h"

namespace test {

inline std::string render_fixtures() { return std::string(TREADFIRE_TEST_FIXTURES) + "/render"; }

class RenderTest : public ::testing::Test {
 protected:
  RenderTest() {
    runtime.assets().set_roots({render_fixtures()});
    context().set_screen_size(1280, 720);
  }

  engine::RenderContext& context() { return engine::RenderContext::of(runtime); }

  engine::Camera* add_camera(const std::string& name, engine::Vec2 at, float size, engine::ViewRect viewport = {}) {
    engine::Object* o = runtime.scene().create_object(name);
    o->set_local_position({at, -10});
    auto* c = o->add_component<engine::Camera>();
    c->m_orthographic_size = size;
    c->m_viewport = viewport;
    return c;
  }

  engine::SpriteRenderer* add_sprite(const std::string& name, const std::string& sprite, engine::Vec3 at) {
    engine::Object* o = runtime.scene().create_object(name);
    o->set_local_position(at);
    auto* s = o->add_component<engine::SpriteRenderer>();
    s->m_sprite = sprite;
    return s;
  }

  engine::Runtime runtime;
};

}  // namespace test
