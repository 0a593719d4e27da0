/*
 * Checks that the object pool hands out copies of a template, takes them back and loses none that
 * it should keep. The tests follow copies through preload, spawn and despawn, and tell reuse from
 * creation by comparing pointers, idle counts and the Probe's counters. Others cover what happens
 * at the edges of the pool: a parent that is destroyed, a scene that is replaced, a template that
 * does not exist and an object the pool did not make.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/pool/object_pool.h"
#include "support/probe_component.h"

namespace {

using test::Probe;

struct PoolTest : ::testing::Test {
  engine::Runtime rt;
  // The probe type is registered before a template is loaded, as the test prefab carries a Probe
  // that the loader has to be able to create.
  void SetUp() override {
    test::register_probe();
    rt.assets().set_roots({std::string(TREADFIRE_TEST_FIXTURES) + "/assets"});
  }
};

TEST_F(PoolTest, PreloadedCopiesAreReusedAndEnabledOnEverySpawn) {
  ASSERT_TRUE(rt.pool().preload("Prefabs/Test/Thing", 2));
  EXPECT_EQ(rt.pool().idle_count("Prefabs/Test/Thing"), 2);
  // Taken after the preload, so the two idle copies are already in the baseline.
  std::size_t objects = rt.live_object_count();
  engine::Object* a = rt.pool().spawn("Prefabs/Test/Thing", engine::Vec2{3, 4}, 90);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->active_in_hierarchy());
  EXPECT_EQ(a->position(), (engine::Vec3{3, 4, 0}));
  EXPECT_FLOAT_EQ(a->rotation(), 90);
  // Exactly one enable after the first spawn: preloading must not have enabled the copy.
  EXPECT_EQ(a->get_component<Probe>()->enables, 1);
  rt.pool().despawn(a);
  rt.pool().despawn(a);  // twice is harmless
  EXPECT_FALSE(a->active_self());
  // A second despawn that was counted would make this 3 and let one object be handed out twice.
  EXPECT_EQ(rt.pool().idle_count("Prefabs/Test/Thing"), 2);
  engine::Object* again = rt.pool().spawn("Prefabs/Test/Thing", engine::Vec2{0, 0}, 0);
  // Two copies are idle here, and the one returned last must come out first.
  EXPECT_EQ(again, a);
  EXPECT_EQ(again->get_component<Probe>()->enables, 2);
  // Reuse enables the copy again but does not create its components anew.
  EXPECT_EQ(again->get_component<Probe>()->creates, 1);
  EXPECT_EQ(rt.live_object_count(), objects) << "no new objects while copies are idle";
  // Counts the two spawns; the preloaded copies and the despawns do not add to it.
  EXPECT_EQ(rt.pool().spawn_counts().at("Prefabs/Test/Thing"), 2);
}

TEST_F(PoolTest, SpawningPastThePreloadMakesMoreAndMissingTemplatesAreSkipped) {
  rt.pool().preload("Prefabs/Test/Thing", 1);
  engine::Object* a = rt.pool().spawn("Prefabs/Test/Thing", engine::Vec2{}, 0);
  // The single preloaded copy is in use, so this call has to make another.
  engine::Object* b = rt.pool().spawn("Prefabs/Test/Thing", engine::Vec2{}, 0);
  EXPECT_NE(a, b);
  EXPECT_FALSE(rt.pool().preload("Prefabs/Test/Nothing", 5));
  EXPECT_EQ(rt.pool().spawn("Prefabs/Test/Nothing", engine::Vec2{}, 0), nullptr);
}

TEST_F(PoolTest, DespawnedChildLeavesItsContainerAndSurvivesIt) {
  engine::Object* container = rt.scene().create_object("Enemy");
  engine::Object* a = rt.pool().spawn("Prefabs/Test/Thing", engine::Vec2{1, 1}, 0, container);
  EXPECT_EQ(a->parent(), container);
  // The despawn comes first: it must move the copy out of the container, or the copy would be
  // destroyed along with it.
  rt.pool().despawn(a);
  engine::destroy(container);
  // Passes no time, but lets a destroy that waits for the frame take effect before the count is
  // read.
  rt.tick(0);
  EXPECT_EQ(rt.pool().idle_count("Prefabs/Test/Thing"), 1);
  EXPECT_EQ(rt.pool().spawn("Prefabs/Test/Thing", engine::Vec2{}, 0), a);
}

TEST_F(PoolTest, CopiesEndWithTheirSceneAndThePoolForgetsThem) {
  rt.pool().preload("Prefabs/Test/Thing", 3);
  // Any scene name resolves to a builder that adds nothing, so copies in the pool after the load
  // could only come from the old scene.
  rt.set_scene_resolver([](std::string_view) -> engine::SceneBuilder {
    return [](engine::Runtime&, engine::Scene&) { return true; };
  });
  rt.load_scene_now("next");
  EXPECT_EQ(rt.pool().idle_count("Prefabs/Test/Thing"), 0);
  // Keeping stale pointers would hand out an ended object here; the pool has to make a new copy in
  // the new scene.
  EXPECT_NE(rt.pool().spawn("Prefabs/Test/Thing", engine::Vec2{}, 0), nullptr);
}

TEST_F(PoolTest, AnObjectNotFromThePoolIsDestroyedOnDespawn) {
  engine::Object* o = rt.scene().create_object("loose");
  // o dangles once the object ends, so the end is checked through the handle.
  auto h = o->handle();
  rt.pool().despawn(o);
  rt.tick(0);
  EXPECT_FALSE(h);
}

}  // namespace
