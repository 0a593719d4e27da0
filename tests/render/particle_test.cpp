/*
 * Checks when a particle system emits, how long its particles live, where they are placed, and
 * what stopping or replaying does to them. Each test configures the inactive object from the
 * fixture and then activates it, which starts playback. Most tests step the system by hand with
 * simulate and count live particles, so timing is exact; one lets the runtime's frames drive it
 * instead.
 */
#include <gtest/gtest.h>

#include "engine/pool/object_pool.h"
#include "engine/render/frame_builder.h"
#include "engine/render/particle_system.h"
#include "render_test_support.h"

namespace {

class ParticleTest : public test::RenderTest {
 protected:
  engine::ParticleSystem* make(bool play_on_awake = true) {
    engine::Object* o = runtime.scene().create_object("fx");
    // Inactive before the component is added, so a test can still set fields; its later
    // set_active(true) then starts playback with the final values.
    o->set_active(false);
    auto* p = o->add_component<engine::ParticleSystem>();
    p->m_play_on_awake = play_on_awake;
    p->m_start_lifetime = {0.5f, 0.5f};
    p->m_emission_rate = 0;
    p->m_max_particles = 50;
    return p;
  }
};

// Ageing starts with the step after the one that emitted a particle: those from the first step,
// which ends at 0.25, are still counted at 0.5 and die at 0.75. The step lengths are binary
// fractions, so a rate of 8 gives exactly 2 per 0.25 s and 1 per 0.125 s.
TEST_F(ParticleTest, BurstsAndRateEmitOnTimeAndParticlesAgeOut) {
  auto* p = make();
  p->m_duration = 1;
  p->m_looping = false;
  p->m_emission_rate = 8;
  p->m_bursts = {{0.5f, 5}, {0, 3}};  // out of order on purpose
  p->object().set_active(true);
  EXPECT_TRUE(p->is_playing());
  EXPECT_EQ(p->particle_count(), 0);

  p->simulate(0.25f);  // the burst at 0, and 2 from the rate
  EXPECT_EQ(p->particle_count(), 3 + 2);
  p->simulate(0.25f);  // 2 more, and the burst landing exactly at 0.5
  EXPECT_EQ(p->particle_count(), 5 + 2 + 5);
  p->simulate(0.125f);
  EXPECT_EQ(p->particle_count(), 12 + 1);
  p->simulate(0.125f);  // the first five reach their 0.5 s of life
  EXPECT_EQ(p->particle_count(), 13 - 5 + 1);
  p->simulate(0.25f);   // seven more die; the 1 s cycle ends and emission stops
  EXPECT_EQ(p->particle_count(), 9 - 7 + 2);
  EXPECT_FALSE(p->is_emitting());
  EXPECT_TRUE(p->is_playing());  // particles still alive
  // The last four came from the steps ending at 0.625, 0.75 and 1.0, so another 0.5 s ages out
  // even the youngest.
  p->simulate(0.5f);
  EXPECT_EQ(p->particle_count(), 0);
  EXPECT_FALSE(p->is_playing());
}

TEST_F(ParticleTest, StopLetsParticlesFinishUnlessCleared) {
  auto* p = make();
  p->m_emission_rate = 100;
  p->object().set_active(true);
  p->simulate(0.1f);
  ASSERT_GT(p->particle_count(), 0);
  p->stop();
  EXPECT_TRUE(p->is_playing());
  // With a life of 0.5 s, 0.3 s after the stop some must remain; at 0.6 s none can.
  p->simulate(0.3f);
  EXPECT_GT(p->particle_count(), 0);
  p->simulate(0.3f);
  EXPECT_FALSE(p->is_playing());
  p->play();
  p->simulate(0.1f);
  p->stop(true);
  EXPECT_EQ(p->particle_count(), 0);
  EXPECT_FALSE(p->is_playing());
}

TEST_F(ParticleTest, FixedBufferNeverGrowsWhilePlayingOrReplaying) {
  auto* p = make();
  p->m_emission_rate = 1000;  // far more than fits
  p->m_looping = true;
  p->object().set_active(true);
  // Taken after activation; the same address and capacity at the end show that no cycle
  // reallocated.
  const auto* buffer = p->particles();
  const std::size_t capacity = p->buffer_capacity();
  EXPECT_EQ(capacity, 50u);
  for (int cycle = 0; cycle < 3; ++cycle) {
    // Two seconds at about 16 or 17 particles a step: the 50 places fill in about three steps, and
    // the rest of the cycle runs against the limit.
    for (int i = 0; i < 120; ++i) p->simulate(1.0f / 60);
    EXPECT_EQ(p->particle_count(), 50);
    p->emit(10);  // no room: ignored
    EXPECT_EQ(p->particle_count(), 50);
    p->object().set_active(false);  // back into a pool, out again: replays in place
    EXPECT_EQ(p->particle_count(), 0);
    p->object().set_active(true);
  }
  EXPECT_EQ(p->particles(), buffer);
  EXPECT_EQ(p->buffer_capacity(), capacity);
}

TEST_F(ParticleTest, SimulatesInGameTimeWithoutAWindow) {
  auto* p = make();
  p->m_looping = false;
  p->m_duration = 0.1f;
  p->m_bursts = {{0, 4}};
  p->object().set_active(true);
  runtime.run_frames(1);
  EXPECT_EQ(p->particle_count(), 4);
  runtime.time().set_time_scale(0);  // paused: nothing ages
  // Far more frames than the 31 that end the effect below, so an unchanged count can only come
  // from the zero time scale.
  runtime.run_frames(120);
  EXPECT_EQ(p->particle_count(), 4);
  runtime.time().set_time_scale(1);
  runtime.run_frames(31);
  EXPECT_FALSE(p->is_playing());
}

TEST_F(ParticleTest, WorldParticlesStayBehindLocalOnesFollow) {
  for (auto space : {engine::ParticleSystem::Space::World, engine::ParticleSystem::Space::Local}) {
    auto* p = make();
    p->m_simulation_space = space;
    // No speed and a long life leave the object's move from x = 2 to x = 7 as the only thing that
    // can shift the bounds.
    p->m_start_speed = {0, 0};
    p->m_start_lifetime = {10, 10};
    p->m_bursts = {{0, 1}};
    p->object().set_local_position({2, 0, 0});
    p->object().set_active(true);
    p->simulate(0.01f);
    p->object().set_local_position({7, 0, 0});
    engine::WorldBounds box;
    ASSERT_TRUE(p->world_bounds(box));
    const float centre = (box.min.x + box.max.x) / 2;
    EXPECT_NEAR(centre, space == engine::ParticleSystem::Space::World ? 2.0f : 7.0f, 1e-4f);
  }
}

TEST_F(ParticleTest, EmitsFromTheObjectsUpAxisWithinTheSpread) {
  auto* p = make();
  p->m_simulation_space = engine::ParticleSystem::Space::World;
  p->m_shape_angle = 30;
  p->m_start_speed = {2, 2};
  p->m_bursts = {{0, 20}};
  p->object().set_local_rotation(-90);  // up now points along +x
  p->object().set_active(true);
  p->simulate(0.01f);
  ASSERT_EQ(p->particle_count(), 20);
  for (int i = 0; i < p->particle_count(); ++i) {
    const engine::Vec2 v = p->particles()[i].velocity;
    EXPECT_NEAR(v.length(), 2.0f, 1e-3f);
    // The shape angle is the full width of the cone: 30 degrees allows 15 to either side of up,
    // plus a little for rounding.
    EXPECT_LE(engine::planar_angle(v, {1, 0}), 15.01f);
  }
}

}  // namespace
