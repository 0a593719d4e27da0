// Track marks: dropped from the pool behind a driving player tank, faded out, and back in the
// pool when gone; none for enemies or in a two-player game.
#include "cosmetics_fixture.h"
#include "game/core/constants.h"
#include "game/tank/cosmetics/creation_trails.h"
#include "game/tank/cosmetics/trails.h"

namespace {

constexpr const char* kMarks = "Prefabs/Tank/Trails";

struct TrackMarks : test::TankBody {
  int64_t dropped() {
    auto counts = s.runtime().pool().spawn_counts();
    auto it = counts.find(kMarks);
    return it == counts.end() ? 0 : it->second;
  }
  void build(const char* tag = "Player") {
    make_tank(tag);
    tank->add_component<CreationTrails>();  // a mark every 4 units of speed summed per step
    go();
  }
};

TEST_F(TrackMarks, DroppedWhileDrivingAndBackInThePoolWhenFaded) {
  s.runtime().pool().preload(kMarks, 300);
  build();
  s.step_seconds(1);
  EXPECT_EQ(dropped(), 0) << "a tank at rest leaves no marks";
  rb->set_velocity({0, 2});
  s.step_seconds(1);  // 50 steps at 2 per step, one mark every second step
  EXPECT_NEAR(double(dropped()), 25, 1);
  rb->set_velocity({0, 0});
  s.step();
  int64_t total = dropped();
  EXPECT_EQ(s.runtime().pool().idle_count(kMarks), 300 - total);

  s.step_seconds(2.5);
  engine::Object* mark = nullptr;
  for (std::size_t i = 0; i < s.scene().root_count() && !mark; ++i)
    if (s.scene().root(i)->name() == "Trails" && s.scene().root(i)->active_self()) mark = s.scene().root(i);
  ASSERT_NE(mark, nullptr);
  float alpha = mark->get_component<engine::SpriteRenderer>()->alpha();
  EXPECT_GT(alpha, 0.3f);
  EXPECT_LT(alpha, 0.65f) << "half faded after half its five seconds";

  s.step_seconds(3);
  EXPECT_EQ(s.runtime().pool().idle_count(kMarks), 300) << "every mark returned by itself";
  EXPECT_EQ(dropped(), total);
}

TEST_F(TrackMarks, NoMarksBehindEnemyTanks) {
  build("Enemy");
  rb->set_velocity({0, 2});
  s.step_seconds(1);
  EXPECT_EQ(dropped(), 0);
}

TEST_F(TrackMarks, NoMarksInATwoPlayerGame) {
  Dravo::Constants::is_two_player = true;
  build();
  rb->set_velocity({0, 2});
  s.step_seconds(1);
  Dravo::Constants::is_two_player = false;
  EXPECT_EQ(dropped(), 0);
}

}  // namespace
