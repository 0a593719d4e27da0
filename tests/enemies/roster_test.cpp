// The roster's templates: each builds cleanly with every sprite it names, carries the parts the
// enemy code needs, and fights: a tank or turret with a player ahead fires its own projectiles
// at the player's side. Pooled tanks come back whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/physics/circle_collider.h"
#include "engine/pool/object_pool.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "enemy_fixture.h"
#include "game/camera/test_camera_visible.h"
#include "game/damage/health_stats.h"
#include "game/damage/part_lookup.h"
#include "game/enemies/ai_turret_script.h"
#include "game/enemies/tank_enemy_ai.h"
#include "game/weapons/abstract_gun_script.h"

namespace {

// Both roster tests walk these two lists, so a new template is covered only once its name is added
// here. The name must match the last part of the template's path.
const std::vector<std::string> kTanks = {"Scout",   "Patrol",   "Hound",    "Twinner",   "Chatter",    "Bulwark",
                                         "Rime",    "Dasher",   "Corroder", "Brawler",   "Howler",     "Scorcher",
                                         "Ripsaw",  "Glare",    "Triad",    "Hound_Mk2",  "Twinner_Mk2", "Chatter_Mk2",
                                         "Bulwark_Mk2"};
const std::vector<std::string> kTurrets = {"Pillbox", "Bastion", "Prism", "Stinger", "Pillbox_Mk2", "Bastion_Mk2"};

// A kind not listed in kTurrets is taken for a tank, which decides both its folder and the parts
// asked of it.
bool is_turret(const std::string& kind) { return std::find(kTurrets.begin(), kTurrets.end(), kind) != kTurrets.end(); }
std::string path_of(const std::string& kind) { return (is_turret(kind) ? "Prefabs/Turret/" : "Prefabs/Tank/Enemy/") + kind; }

// Appends to out, the object's own sprites first and then each child's, depth first. Names used
// twice appear twice, which does no harm to a lookup.
void sprites_of(const engine::Object& o, std::vector<std::string>& out) {
  for (std::size_t i = 0; i < o.component_count(); ++i)
    if (auto* s = dynamic_cast<engine::SpriteRenderer*>(o.component(i))) out.push_back(s->sprite());
  for (std::size_t i = 0; i < o.child_count(); ++i) sprites_of(*o.child(i), out);
}

TEST(Roster, EveryTemplateBuildsWithItsSpritesAndTheEnemyParts) {
  test::Scenario s;
  auto& atlas = engine::RenderContext::of(s.runtime()).atlas();
  std::vector<std::string> all = kTanks;
  all.insert(all.end(), kTurrets.begin(), kTurrets.end());
  for (const std::string& kind : all) {
    SCOPED_TRACE(kind);
    engine::LoadErrors errors;
    auto t = s.runtime().assets().load_template(path_of(kind), errors);
    ASSERT_TRUE(t);
    // The text after << is evaluated only when the check fails, so front() is not reached while
    // there are no errors.
    EXPECT_TRUE(errors.empty()) << errors.messages.front();
    engine::InstantiateOptions options;
    options.errors = &errors;
    // Kept inactive, because this test only inspects the parts and needs none of them to run.
    options.force_inactive = true;
    engine::Object* o = engine::instantiate(*t, s.scene(), options);
    EXPECT_TRUE(errors.empty()) << errors.messages.front();
    EXPECT_EQ(o->tag(), "Enemy");
    std::vector<std::string> sprites;
    sprites_of(*o, sprites);
    for (const std::string& sprite : sprites) EXPECT_NE(atlas.find(sprite), nullptr) << sprite;
    std::vector<AbstractGunScript*> guns;
    // Stops the test here if the path is missing, since the next line dereferences the result.
    ASSERT_NE(o->find("turret/gun"), nullptr);
    o->find("turret/gun")->get_components_in_children(guns, true);
    EXPECT_FALSE(guns.empty());
    EXPECT_NE(o->get_component<AITurretScript>(), nullptr);
    // Tanks must have a solid body, stats, a driver and an AI; a turret is asked only for its
    // health.
    if (!is_turret(kind)) {
      auto* circle = o->get_component<engine::CircleCollider>();
      ASSERT_NE(circle, nullptr);
      EXPECT_FALSE(circle->is_trigger());
      EXPECT_NE(o->get_component<EnemyStatsScript>(), nullptr);
      EXPECT_NE(o->get_component<TankEnemyMoveToPoint>(), nullptr);
      EXPECT_NE(o->get_component<TankEnemyAI>(), nullptr);
    } else {
      EXPECT_NE(o->get_component<HealthStats>(), nullptr);
    }
  }
}

TEST(Roster, EachKindFiresItsOwnShotsAtAPlayerAhead) {
  std::vector<std::string> all = kTanks;
  all.insert(all.end(), kTurrets.begin(), kTurrets.end());
  for (const std::string& kind : all) {
    SCOPED_TRACE(kind);
    // A fresh world for each kind, so one kind's shots and leftovers cannot count for the next.
    test::EnemyWorld w;
    // Four units straight up, which is dead ahead of an enemy spawned at the origin with rotation
    // 0.
    w.player({0, 4});
    engine::Object* e = w.s.runtime().pool().spawn(path_of(kind), engine::Vec2{0, 0}, 0);
    ASSERT_NE(e, nullptr);
    // Kinds without a TankEnemyAI simply skip this.
    if (auto* ai = e->get_component<TankEnemyAI>()) ai->set_state(TankEnemyAI::StateTank::STAND);
    w.s.step();
    // Announces by hand that the body has come into view, so that whatever listens to the sensor
    // reacts without a camera having to see it.
    if (auto* sensor = find_on_child<TestCameraVisible>(*e, "body"))
      sensor->DelegateStateVisibleChanged.invoke(TestCameraVisible::StateVisible::ENTER);
    // Taken after the enemy itself was spawned, so only what appears during the next five seconds
    // makes a difference.
    auto before = w.s.runtime().pool().spawn_counts();
    w.s.step_seconds(5);
    auto after = w.s.runtime().pool().spawn_counts();
    int shots = 0;
    // rfind with position 0 matches only at the start, so this is a prefix test. A path absent
    // from before reads as 0: a bullet first spawned now with a count of 3 adds 3.
    for (auto& [path, n] : after)
      if (path.rfind("Prefabs/Tank/Enemy/Bullets/", 0) == 0) shots += int(n - before[path]);
    EXPECT_GT(shots, 0) << "fires its own enemy projectiles";
  }
}

TEST(Roster, ATankReusedFromThePoolComesBackWhole) {
  test::EnemyWorld w;
  engine::ObjectPool& pool = w.s.runtime().pool();
  engine::Object* e = pool.spawn("Prefabs/Tank/Enemy/Hound", engine::Vec2{0, 0}, 0);
  w.s.step();
  auto* stats = e->get_component<EnemyStatsScript>();
  auto* driver = e->get_component<TankEnemyMoveToPoint>();
  // Gives the driver a journey to forget; without it the IDLE check at the end would prove little.
  driver->move_to_point({3, 3, 0});
  e->get_component<DamageScript>()->Damage(1000, Dravo::TypeObjectDamage::ENEMY, Dravo::TypeDamage::PHYSICAL);
  EXPECT_FALSE(e->active_self()) << "died back into the pool";
  engine::Object* again = pool.spawn("Prefabs/Tank/Enemy/Hound", engine::Vec2{5, 5}, 0);
  // The same address proves the reuse, and it is also what lets stats and driver, fetched before
  // the death, stand for the new tank below.
  ASSERT_EQ(again, e) << "the same copy";
  w.s.step();
  EXPECT_FLOAT_EQ(stats->m_health, stats->m_max_health);
  EXPECT_EQ(driver->m_state_move, TankEnemyMoveToPoint::StateMove::IDLE);
  // The turret too must start its search afresh and not hold on to a target from its former life.
  EXPECT_EQ(again->get_component<AITurretScript>()->m_turret_state, AITurretScript::TurretSateEnum::FIND_TARGET);
}

}  // namespace
