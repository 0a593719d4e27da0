// The teleporting traps: when each spawns and how many, the ambush's gate, the wave's order,
// the linger zone's clock, and traps with nothing to spawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/building_world.h"
#include "game/traps/simple_teleport_tank.h"
#include "game/traps/trap_1.h"
#include "game/traps/trap_2.h"
#include "game/traps/trap_boss_1.h"

namespace {

// A world for one trap, with a record of the Scouts it sends. The tests configure the trap's
// component, make its object active and then let watch() run the clock.
struct TrapWorld {
  test::BuildingWorld w;
  // The trap's object with "Positions" (pads along y = 5) and "fx_teleport".
  engine::Object* trap(const std::string& name, int pads) {
    engine::Object* o = w.object(name, {10, 10});
    engine::Object* positions = w.s.scene().create_object("Positions", o);
    // Pads stand 4 units apart from x = 4, so pad_0 is at 4 and pad_1 at 8. A spawn's x therefore
    // tells which pad was used.
    for (int i = 0; i < pads; ++i)
      w.s.scene().create_object("pad_" + std::to_string(i), positions)->set_position(engine::Vec2{float(4 + 4 * i), 5});
    w.s.scene().create_object("fx_teleport", o);
    return o;
  }
  // Traps that take their points from their settings only.
  static void pads_as_settings(TankTrap* trap, int pads) {
    // The paths start from the trap's own object, so the pads must be the ones that trap() made
    // under these names.
    for (int i = 0; i < pads; ++i) trap->m_list_position_create.push_back({"Positions/pad_" + std::to_string(i), {}});
  }
  int scouts_spawned() {
    auto counts = w.s.runtime().pool().spawn_counts();
    return int(counts[test::kScout]);
  }
  // Spawn times (game seconds since the call) and places, over that much time.
  struct Spawn {
    double t;
    float x;
  };
  // Steps frame by frame and notes a spawn when the count has gone up. Several in one frame would
  // make one entry. The clock starts at the call, so set the trap off just before it.
  std::vector<Spawn> watch(double seconds) {
    std::vector<Spawn> out;
    double start = w.s.runtime().time().time();
    int last = scouts_spawned();
    for (int f = 0; f < int(seconds * 60); ++f) {
      w.s.step();
      if (scouts_spawned() > last) {
        // The newest live Scout is the one just spawned.
        std::vector<engine::Object*> all;
        float x = -1;
        // Searches from all the scene's roots, because traps keep their tanks under their own
        // object and not with the level's enemies.
        for (std::size_t i = 0; i < w.s.scene().root_count(); ++i) collect(w.s.scene().root(i), x);
        out.push_back({w.s.runtime().time().time() - start, x});
      }
      last = scouts_spawned();
    }
    return out;
  }
  engine::Object* newest = nullptr;
  // Walks the tree for live Scouts not met before and leaves the x of the last one found; x stays
  // -1 if there is none. Objects are told apart by pointer, and the one test that reads x kills no
  // Scout.
  void collect(engine::Object* o, float& x) {
    if (o->name() == "Scout" && o->active_in_hierarchy() && o->get_component<TankEnemyAI>() && !seen(o)) {
      x = o->position().x;
      known.push_back(o);
    }
    for (std::size_t i = 0; i < o->child_count(); ++i) collect(o->child(i), x);
  }
  // Grows over the whole test, so a later watch() does not take earlier tanks for new ones.
  std::vector<engine::Object*> known;
  bool seen(engine::Object* o) { return std::find(known.begin(), known.end(), o) != known.end(); }
};

// The ambush needs no point settings: it takes its pads from "Positions". One template still gives
// two tanks, the second 6 s after the first, and the 20 s watched leave room for a third to show
// up.
TEST(Traps, AnAmbushShutsItsGateSendsItsTanksAndOpensOnceTheyAreDead) {
  TrapWorld t;
  engine::Object* o = t.trap("ambush", 3);
  engine::Object* gate = t.w.s.scene().create_object("Gate", o);
  auto* trap = o->add_component<Trap_1>();
  trap->m_list_create_tank = {{test::kScout}};
  o->set_active(true);
  t.w.s.step();
  EXPECT_FALSE(gate->active_self()) << "open until set off";
  trap->on_trigger_enter(*t.w.collider("Player", false));
  trap->on_trigger_enter(*t.w.collider("Player", false));  // once only
  // Checked without a step in between: the gate shuts within the trigger call itself.
  EXPECT_TRUE(gate->active_self());
  auto spawns = t.watch(20);
  ASSERT_EQ(spawns.size(), 2u) << "its total of two";
  EXPECT_NEAR(spawns[0].t, 6.5, 0.05);
  EXPECT_NEAR(spawns[1].t, 12.5, 0.05);
  engine::Object* tanks = o->find("Tanks");
  ASSERT_EQ(test::BuildingWorld::count(tanks), 2) << "kept apart from the level's enemies";
  // Both kills take child(0), which relies on a dead tank leaving "Tanks" at once, so that the
  // next one moves up.
  test::BuildingWorld::kill(tanks->child(0));
  t.w.s.step_seconds(7);
  EXPECT_TRUE(gate->active_self()) << "one is still alive";
  test::BuildingWorld::kill(tanks->child(0));
  // Long enough for one check to fall after the second death, and the trap's component is removed
  // along with the gate's opening.
  t.w.s.step_seconds(6.1);
  EXPECT_FALSE(gate->active_self()) << "open at the first check after both are dead";
  EXPECT_EQ(o->get_component<Trap_1>(), nullptr) << "the trap is spent";
}

// Five templates over two pads: the pads take turns, giving x = 4, 8, 4, 8, 4, and the tanks come
// at 0.5, 2, 3.5, 5 and 6.5 s. Watching for 12 s would show a sixth.
TEST(Traps, AWaveSendsEveryTemplateOnceOverItsPointsInTurn) {
  TrapWorld t;
  engine::Object* o = t.trap("wave", 2);
  auto* trap = o->add_component<Trap_2>();
  trap->m_list_create_tank.assign(5, {test::kScout});
  o->set_active(true);
  t.w.s.step();
  trap->on_trigger_enter(*t.w.collider("Player", false));
  auto spawns = t.watch(12);
  ASSERT_EQ(spawns.size(), 5u);
  const float xs[] = {4, 8, 4, 8, 4};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(spawns[i].t, 0.5 + 1.5 * double(i), 0.05) << i;
    EXPECT_NEAR(spawns[i].x, xs[i], 0.1) << i;
  }
  trap->on_trigger_enter(*t.w.collider("Player", false));
  EXPECT_TRUE(t.watch(10).empty()) << "a wave fires once";
}

// The time inside must be unbroken. Leaving at 9 s drops it, and the 5 s watched afterwards would
// have passed the ten-second mark had the clock kept running.
TEST(Traps, ALingerZoneSendsATankAfterTenSecondsInsideAndItsClockRestarts) {
  TrapWorld t;
  engine::Object* o = t.trap("zone", 1);
  auto* zone = o->add_component<TrapBoss_1>();
  zone->m_list_create_tank = {{test::kScout}};
  TrapWorld::pads_as_settings(zone, 1);
  o->set_active(true);
  t.w.s.step();
  engine::Collider* player = t.w.collider("Player", false);
  zone->on_trigger_enter(*player);
  t.w.s.step_seconds(9);
  zone->on_trigger_exit(*player);
  EXPECT_FALSE(zone->timing());
  EXPECT_TRUE(t.watch(5).empty()) << "left after 9 s: no tank";
  zone->on_trigger_enter(*t.w.collider("Pickup", true));
  EXPECT_FALSE(zone->timing()) << "only a player's solid collider counts";
  zone->on_trigger_enter(*player);
  t.w.s.step_seconds(5);
  // The tank is due 10.5 s after this entry. If the first entry's clock still ran, it would come
  // about 5 s sooner, and a second clock would add another tank.
  zone->on_trigger_enter(*player);  // entering again restarts the one clock
  auto spawns = t.watch(25);
  ASSERT_EQ(spawns.size(), 1u) << "one alive at a time";
  EXPECT_NEAR(spawns[0].t, 10.5, 0.05);
  test::BuildingWorld::kill(o->find("Tanks")->child(0));
  // The clock goes on while the player stays inside, so the death alone, with no new entry, brings
  // the next tank.
  spawns = t.watch(10.2);
  EXPECT_EQ(spawns.size(), 1u) << "the next once the first is dead";
}

// The teleporter starts by itself, with no trigger. At one tank a second, 10 s would be ample for
// its total of three, so stopping at two shows the limit on tanks alive together.
TEST(Traps, ATeleporterKeepsItsTanksTogetherUpToItsTotalThenGoes) {
  TrapWorld t;
  engine::Object* o = t.trap("teleporter", 2);
  auto* tp = o->add_component<SimpleTeleportTank>();
  tp->m_list_create_tank = {{test::kScout}};
  tp->m_max_tanks = 3;
  tp->m_tank_together = 2;
  tp->m_time_create_tank = 1;
  TrapWorld::pads_as_settings(tp, 2);
  o->set_active(true);
  auto spawns = t.watch(10);
  EXPECT_EQ(spawns.size(), 2u) << "two alive at once";
  engine::Object* tanks = o->find("Tanks");
  test::BuildingWorld::kill(tanks->child(0));
  EXPECT_EQ(t.watch(3).size(), 1u) << "the third and last";
  while (test::BuildingWorld::count(tanks) > 0) test::BuildingWorld::kill(tanks->child(0));
  // Time for the trap to notice that its total is sent and dead. Its component then goes while the
  // object stays, so tp must not be used from here on.
  t.w.s.step_seconds(2);
  EXPECT_EQ(o->get_component<SimpleTeleportTank>(), nullptr);
}

// Half the variant number picks the trap, and its remainder picks what is lacking: even ones have
// pads but no templates, odd ones templates but no pads. Variant 3 is a SimpleTeleportTank without
// pads.
TEST(Traps, TrapsWithNoTemplatesOrNoPointsNeverSpawn) {
  for (int variant = 0; variant < 6; ++variant) {
    SCOPED_TRACE(variant);
    TrapWorld t;
    bool no_points = variant % 2;
    engine::Object* o = t.trap("trap", no_points ? 0 : 2);
    std::vector<engine::AssetPath> templates;
    if (no_points) templates = {{test::kScout}};
    TankTrap* trap = nullptr;
    switch (variant / 2) {
      case 0: trap = o->add_component<Trap_1>(); break;
      case 1: trap = o->add_component<SimpleTeleportTank>(); break;
      default: trap = o->add_component<TrapBoss_1>(); break;
    }
    trap->m_list_create_tank = templates;
    // Trap_1 is left out because it reads its pads from "Positions", which trap() has already made
    // or left empty.
    if (variant / 2 > 0) TrapWorld::pads_as_settings(trap, no_points ? 0 : 2);
    o->set_active(true);
    t.w.s.step();
    trap->on_trigger_enter(*t.w.collider("Player", false));
    // Longer than the first delay of the traps tested above, the longest being 10.5 s, so an empty
    // list means no tank and not a late one.
    EXPECT_TRUE(t.watch(25).empty());
  }
}

}  // namespace
