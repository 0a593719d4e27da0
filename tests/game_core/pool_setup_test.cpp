/*
 * Checks that PoolSetup fills the object pool from its table, and that a particle effect returns
 * to the pool once it has finished. Both tests read templates from the fixture asset folder, so
 * the expected counts depend on which templates exist there.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/pool/object_pool.h"
#include "engine/render/particle_system.h"
#include "game/core/pool_setup.h"
#include "support/probe_component.h"
#include "support/scenario.h"

namespace {

struct PoolSetupTest : ::testing::Test {
  test::Scenario s;
  void SetUp() override {
    test::register_probe();
    s.runtime().assets().set_roots({std::string(TREADFIRE_TEST_FIXTURES) + "/assets"});
  }
};

TEST_F(PoolSetupTest, PreloadsWhatExistsInTableOrderAndSkipsTheRest) {
  auto* setup = s.scene().create_object("PoolSetup")->add_component<PoolSetup>();
  // Fatal on failure, because the next lines index both entries. No step runs first: adding the
  // component is enough to preload.
  ASSERT_EQ(setup->pools.size(), 2u) << "fireShoot and Trails have no template here";
  EXPECT_EQ(setup->pools[0].m_name, "Tank/Bullet");
  EXPECT_EQ(setup->pools[0].m_count, 20);
  EXPECT_EQ(setup->pools[1].m_name, "Tank/Explosion");
  EXPECT_EQ(s.runtime().pool().idle_count("Prefabs/Tank/Bullet"), 20);
  EXPECT_EQ(s.runtime().pool().idle_count("Prefabs/Tank/Explosion"), 20);
}

TEST_F(PoolSetupTest, AFinishedParticleEffectGoesBackToThePoolByItself) {
  s.runtime().pool().preload("Prefabs/Tank/Explosion", 1);
  engine::Object* puff = s.runtime().pool().spawn("Prefabs/Tank/Explosion", engine::Vec2{2, 2}, 0);
  auto* ps = puff->get_component<engine::ParticleSystem>();
  s.step();
  ASSERT_TRUE(ps->is_playing());
  int frames = 0;
  // The frame limit turns an effect that never stops into a failure instead of an endless loop.
  while (ps->is_playing() && frames < 120) {
    s.step();
    ++frames;
  }
  ASSERT_LT(frames, 120) << "the burst's particles die after 0.3 s";
  EXPECT_FALSE(puff->active_self()) << "back in the pool the frame its particles stopped";
  EXPECT_EQ(s.runtime().pool().idle_count("Prefabs/Tank/Explosion"), 1);
  // The single preloaded object must be reused, so the pointer is the same one.
  EXPECT_EQ(s.runtime().pool().spawn("Prefabs/Tank/Explosion", engine::Vec2{}, 0), puff);
  s.step();
  EXPECT_TRUE(ps->is_playing()) << "a respawned effect plays again";
}

}  // namespace
