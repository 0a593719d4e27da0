// Generators, protectors, spawn markers and level filing.
#include <gtest/gtest.h>

#include "building_world.h"
#include "game/buildings/enemy_creator.h"
#include "game/buildings/generator_building.h"
#include "game/buildings/protector_building.h"
#include "game/buildings/to_level_object.h"
#include "game/core/constants.h"
#include "game/enemies/enemy_stats_script.h"
#include "game/weapons/abstract_gun_script.h"

namespace {

// Builds each building or marker in code, lets it resolve its targets by scene path or level
// container, then triggers it by killing it or calling its handler. What follows is read from the
// scene: which objects are active, whose child they are, and what health, damage and speed they
// carry. Objects from the world helper start inactive, so fields are filled in before activation.
// The two-player flag is static, so tests that raise it put it back.
TEST(Buildings, ADestroyedGeneratorDropsItsGates) {
  test::BuildingWorld w;
  engine::Object* gates = w.object("Gates", {}, w.level);
  // The parent has to be active as well, because active_in_hierarchy is false for a child of an
  // inactive object and the first check below would fail.
  gates->set_active(true);
  engine::Object* gate_a = w.object("gate_a", {5, 5}, gates);
  engine::Object* gate_b = w.object("gate_b", {7, 5}, gates);
  gate_a->set_active(true);
  gate_b->set_active(true);
  engine::Object* o = w.building("generator", {10, 10});
  auto* g = o->add_component<GeneratorBuilding>();
  // The third path names nothing in the scene: an entry that finds no gate must not keep the
  // others from dropping.
  g->m_gate_lighting = {{"/Level/Gates/gate_a", {}}, {"/Level/Gates/gate_b", {}}, {"/Level/Gates/nothing", {}}};
  o->set_active(true);
  w.s.step();
  EXPECT_TRUE(gate_a->active_in_hierarchy());
  test::BuildingWorld::kill(o);
  w.s.step();
  EXPECT_FALSE(gate_a->active_in_hierarchy());
  EXPECT_FALSE(gate_b->active_in_hierarchy());
}

TEST(Buildings, AProtectorsBuildingsAreImmortalUntilItDies) {
  test::BuildingWorld w;
  engine::Object* hangar = w.building("hangar", {4, 4}, 50);
  hangar->set_active(true);
  engine::Object* o = w.building("protector", {10, 10});
  auto* p = o->add_component<ProtectorBuilding>();
  p->m_list_protect_building = {{"/Level/Building/hangar", {}}};
  o->set_active(true);
  w.s.step();
  auto* hs = hangar->get_component<HealthStats>();
  EXPECT_TRUE(hs->m_is_immortal);
  EXPECT_NE(o->find("cable"), nullptr) << "a cable runs to it";
  EXPECT_NE(hangar->find("protected"), nullptr) << "and a shield shows over it";
  // The same 30 damage is dealt twice: now it leaves 50, and once the protector is dead it leaves
  // 50 - 30 = 20, so the protection alone makes the difference.
  hangar->get_component<DamageScript>()->Damage(30, Dravo::TypeObjectDamage::ENEMY, Dravo::TypeDamage::PHYSICAL);
  EXPECT_FLOAT_EQ(hs->m_health, 50) << "no damage while protected";
  test::BuildingWorld::kill(o);
  w.s.step();
  EXPECT_FALSE(hs->m_is_immortal);
  EXPECT_EQ(hangar->find("protected"), nullptr);
  hangar->get_component<DamageScript>()->Damage(30, Dravo::TypeObjectDamage::ENEMY, Dravo::TypeDamage::PHYSICAL);
  EXPECT_FLOAT_EQ(hs->m_health, 20);
}

TEST(Buildings, AProtectedBuildingThatDiesFirstLeavesTheProtectorStanding) {
  test::BuildingWorld w;
  engine::Object* hangar = w.building("hangar", {4, 4}, 50);
  hangar->set_active(true);
  engine::Object* o = w.building("protector", {10, 10});
  o->add_component<ProtectorBuilding>()->m_list_protect_building = {{"/Level/Building/hangar", {}}};
  o->set_active(true);
  w.s.step();
  // Without this the kill on the next line would do nothing, since the protector still holds the
  // hangar immortal.
  hangar->get_component<HealthStats>()->m_is_immortal = false;  // as by a script gone wrong
  test::BuildingWorld::kill(hangar);
  w.s.step();
  // The protector now dies with its target already gone, and must still be removed itself for the
  // count to reach zero.
  test::BuildingWorld::kill(o);
  w.s.step();
  EXPECT_EQ(test::BuildingWorld::count(w.buildings), 0);
}

struct Marker {
  EnemyCreator* creator;
  engine::Object* object;
};

Marker marker(test::BuildingWorld& w, int health, int damage, int speed) {
  engine::Object* o = w.object("marker", {5, 5});
  auto* c = o->add_component<EnemyCreator>();
  c->m_enemy_tank = {test::kScout};
  c->m_healt = health;
  c->m_damage = damage;
  c->m_speed = speed;
  c->m_state_tank = TankEnemyAI::StateTank::MOVE_RANDOM;
  // Activation comes last because the marker files itself among the level's enemies at that
  // moment, before any frame has run.
  o->set_active(true);
  return {c, o};
}

TEST(Buildings, AMarkerCountsAsAnEnemyUntilItSpawnsItsTankWithItsOverrides) {
  struct Case {
    bool two_players;
    float health;
    int damage;
    float speed;
  };
  // Two players scale the marker's numbers: health 100 x 1.5 = 150, damage 7 x 1.5 = 10.5, cut to
  // 10 as a whole number, and speed 10 x 1.2 = 12.
  for (Case k : {Case{false, 100, 7, 10}, Case{true, 150, 10, 12}}) {
    SCOPED_TRACE(k.two_players ? "two players" : "one player");
    test::BuildingWorld w;
    Dravo::Constants::is_two_player = k.two_players;
    Marker m = marker(w, 100, 7, 10);
    EXPECT_EQ(m.object->parent(), w.enemies) << "filed as an enemy";
    // The handler is called directly with a solid collider tagged as the player, so no physics
    // overlap has to be arranged.
    m.creator->on_trigger_enter(*w.collider("Player", false));
    w.s.step();
    // The marker itself was the one child before, so the count alone would not show the change;
    // the stats read below prove that the child is now a tank.
    ASSERT_EQ(test::BuildingWorld::count(w.enemies), 1) << "the marker left, its tank came";
    engine::Object* tank = w.enemies->child(0);
    auto* stats = tank->get_component<EnemyStatsScript>();
    EXPECT_FLOAT_EQ(stats->m_health, k.health);
    EXPECT_EQ(stats->m_damage, k.damage);
    EXPECT_FLOAT_EQ(stats->m_BaseSpeed, k.speed);
    EXPECT_EQ(tank->find("turret/gun")->get_component<AbstractGunScript>()->Damage(), k.damage) << "its gun too";
    EXPECT_EQ(tank->get_component<TankEnemyAI>()->m_state_tank, TankEnemyAI::StateTank::MOVE_RANDOM);
    EXPECT_FALSE(m.object->active_self());
    m.creator->create_tank();
    EXPECT_EQ(test::BuildingWorld::count(w.enemies), 1) << "it never spawns again";
    Dravo::Constants::is_two_player = false;
  }
}

TEST(Buildings, AReusedTankStartsFromItsOwnNumbersNotTheLastMarkers) {
  test::BuildingWorld w;
  Dravo::Constants::is_two_player = true;
  Marker first = marker(w, 100, 7, 10);
  first.creator->create_tank();
  w.s.step();
  engine::Object* tank = w.enemies->child(0);
  test::BuildingWorld::kill(tank);
  w.s.step();
  // These values override nothing, so the tank has to fall back on its template's own numbers.
  Marker second = marker(w, -1, 0, -1);
  second.creator->create_tank();
  w.s.step();
  // If the pool gave out another copy, the checks below would say nothing about values left over
  // from the first marker.
  ASSERT_EQ(w.enemies->child(0), tank) << "the same pooled copy";
  auto* stats = tank->get_component<EnemyStatsScript>();
  // The Scout's own 30 health, 4 damage and 500 speed, scaled once for two players.
  EXPECT_FLOAT_EQ(stats->m_health, 45);
  // Health and damage take a factor of 1.5 and speed 1.2: 30 becomes 45, 4 becomes 6 and 500
  // becomes 600. Scaling an already scaled tank would give 67.5, 9 and 720.
  EXPECT_EQ(stats->m_damage, 6);
  EXPECT_FLOAT_EQ(stats->m_BaseSpeed, 600);
  Dravo::Constants::is_two_player = false;
}

TEST(Buildings, ToLevelObjectFilesItsObjectIntoTheLevel) {
  test::BuildingWorld w;
  engine::Object* o = w.object("depot");
  o->add_component<ToLevelObject>()->m_name_object = "Building";
  o->set_active(true);
  // No frame has run yet, so the move happens during activation, and the name must be set before
  // it.
  EXPECT_EQ(o->parent(), w.buildings);
  EXPECT_EQ(ToLevelObject::get_layer_in_level(w.s.scene(), "Nothing"), nullptr);
}

}  // namespace
