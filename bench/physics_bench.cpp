// The physics layer against Box2D alone on the same bodies: 500 moving circles among 50 static
// boxes, 600 steps of 0.02 s. Counters: microseconds per step of each, their ratio (goal: at
// most 1.10), and heap allocations per step of the layer after warm-up (goal: 0).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "alloc_counter.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

constexpr int kCircles = 500;
constexpr int kSteps = 600;
constexpr int kWarmUpSteps = 60;
constexpr float kRadius = 0.4f;
constexpr float kArena = 60;  // a square of this side, walled in
constexpr float kStep = 0.02f;

struct Circle {
  b2Vec2 position, velocity;
};
struct Box {
  b2Vec2 position, size;
};
struct Setup {
  std::vector<Box> boxes;
  std::vector<Circle> circles;
};

// Four walls and 46 pillars, and circles on a grid between them moving every which way.
Setup make_setup() {
  Setup s;
  float h = kArena / 2;
  s.boxes.push_back({{0, h + 0.5f}, {kArena + 2, 1}});
  s.boxes.push_back({{0, -h - 0.5f}, {kArena + 2, 1}});
  s.boxes.push_back({{h + 0.5f, 0}, {1, kArena}});
  s.boxes.push_back({{-h - 0.5f, 0}, {1, kArena}});
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> unit(0, 1);
  for (int i = 0; i < 46; ++i) {
    int gx = i % 8, gy = i / 8;
    s.boxes.push_back({{-h + 5 + gx * 7.0f, -h + 6 + gy * 9.0f}, {1 + unit(rng), 1 + unit(rng)}});
  }
  for (int i = 0; i < kCircles; ++i) {
    int gx = i % 25, gy = i / 25;
    b2Vec2 p{-h + 2.6f + gx * 2.3f, -h + 1.7f + gy * 2.9f};
    float angle = unit(rng) * 2 * b2_pi, speed = 2 + 4 * unit(rng);
    s.circles.push_back({p, {speed * std::cos(angle), speed * std::sin(angle)}});
  }
  return s;
}

const Setup& setup() {
  static const Setup s = make_setup();
  return s;
}

// ---- through the project's physics layer

struct LayerWorld {
  engine::Runtime rt;
  std::vector<engine::Object*> circles;

  LayerWorld() {
    engine::physics(rt);
    for (const Box& b : setup().boxes) {
      engine::Object* o = rt.scene().create_object("box");
      o->set_position(engine::Vec2{b.position.x, b.position.y});
      auto* c = o->add_component<engine::BoxCollider>();
      c->set_size({b.size.x, b.size.y});
      c->set_friction(0);
      c->set_bounciness(1);
    }
    for (const Circle& c : setup().circles) {
      engine::Object* o = rt.scene().create_object("circle");
      o->set_position(engine::Vec2{c.position.x, c.position.y});
      auto* rb = o->add_component<engine::Rigidbody>();
      auto* col = o->add_component<engine::CircleCollider>();
      col->set_radius(kRadius);
      col->set_friction(0);
      col->set_bounciness(1);
      rb->set_velocity({c.velocity.x, c.velocity.y});
      circles.push_back(o);
    }
  }
  void step() { rt.tick(engine::Time::kFixedStepUs); }
};

// ---- Box2D alone, the same bodies; a game would at least read the poses back to draw them

struct Pose {
  float x, y, angle;
};

struct Box2dWorld {
  b2World world{b2Vec2(0, 0)};
  std::vector<b2Body*> circles;
  std::vector<Pose> poses;

  Box2dWorld() {
    for (const Box& b : setup().boxes) {
      b2BodyDef def;
      def.position = b.position;
      b2Body* body = world.CreateBody(&def);
      b2PolygonShape shape;
      shape.SetAsBox(b.size.x / 2, b.size.y / 2);
      b2FixtureDef fd;
      fd.shape = &shape;
      fd.friction = 0;
      fd.restitution = 1;
      body->CreateFixture(&fd);
    }
    for (const Circle& c : setup().circles) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = c.position;
      def.linearVelocity = c.velocity;
      def.angularDamping = 0.05f;
      b2Body* body = world.CreateBody(&def);
      b2CircleShape shape;
      shape.m_radius = kRadius;
      b2FixtureDef fd;
      fd.shape = &shape;
      fd.density = 1 / (b2_pi * kRadius * kRadius);  // a mass of 1, as the Rigidbody's
      fd.friction = 0;
      fd.restitution = 1;
      body->CreateFixture(&fd);
      circles.push_back(body);
    }
    poses.resize(circles.size());
  }
  void step() {
    world.Step(kStep, 8, 3);
    for (std::size_t i = 0; i < circles.size(); ++i) {
      const b2Vec2& p = circles[i]->GetPosition();
      poses[i] = {p.x, p.y, circles[i]->GetAngle()};
    }
  }
};

using Clock = std::chrono::steady_clock;

template <class World>
double timed_steps(World& w) {
  auto start = Clock::now();
  for (int i = 0; i < kSteps; ++i) w.step();
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Each iteration builds both worlds, warms them up and times 600 steps of each, one after the
// other (in turns, first one then the other first), so that both see the same machine state.
// The ratio is the median of the iterations' ratios, which shrugs off a busy moment.
void BM_PhysicsLayerAgainstBox2d(benchmark::State& state) {
  double layer_us = 0, box2d_us = 0, touching = 0;
  uint64_t layer_allocs = 0;
  std::vector<double> ratios;
  for (auto _ : state) {
    state.PauseTiming();
    auto layer = std::make_unique<LayerWorld>();
    auto raw = std::make_unique<Box2dWorld>();
    for (int i = 0; i < kWarmUpSteps; ++i) layer->step(), raw->step();
    state.ResumeTiming();
    double l = 0, r = 0;
    bool layer_first = ratios.size() % 2 == 0;
    if (!layer_first) r = timed_steps(*raw);
    uint64_t before = bench::allocation_count();
    l = timed_steps(*layer);
    layer_allocs += bench::allocation_count() - before;
    if (layer_first) r = timed_steps(*raw);
    state.PauseTiming();
    layer_us += l;
    box2d_us += r;
    ratios.push_back(l / r);
    touching += engine::physics(layer->rt).touching_count();
    layer.reset();
    raw.reset();
    state.ResumeTiming();
  }
  std::sort(ratios.begin(), ratios.end());
  double runs = double(state.iterations());
  state.counters["layer_us_per_step"] = layer_us / runs / kSteps;
  state.counters["box2d_us_per_step"] = box2d_us / runs / kSteps;
  state.counters["ratio"] = ratios[ratios.size() / 2];
  state.counters["allocs_per_step"] = double(layer_allocs) / runs / kSteps;
  state.counters["touching_pairs"] = touching / runs;
}
BENCHMARK(BM_PhysicsLayerAgainstBox2d)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
