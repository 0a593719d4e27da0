// The engine loop: its pitch follows the speed, and it stays silent when sound is switched
// off or for the second player.
#include "cosmetics_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/store/key_value_store.h"
#include "game/core/save_keys.h"
#include "game/damage/damage_script.h"
#include "game/tank/cosmetics/tank_engine_sound.h"
#include "game/tank/player_stats_script.h"

namespace {

struct EngineSound : test::TankBody {
  TankEngineSound* engine_sound = nullptr;
  engine::AudioSource* source() { return tank->get_component<engine::AudioSource>(); }
  // Parts go onto an inactive tank and go() then activates it and runs one step, so whatever a
  // test wants in the store has to be there before this call.
  void build(const char* player_name = "pl1") {
    make_tank();
    tank->add_component<DamageScript>();
    // The name decides whether the engine is heard: "pl1" plays and "pl2" stays silent.
    tank->add_component<PlayerStatsScript>()->set_Name(player_name);
    engine_sound = tank->add_component<TankEngineSound>();
    go();
  }
};

TEST_F(EngineSound, PitchRisesWithSpeedUpToItsTop) {
  build();
  ASSERT_NE(source(), nullptr);
  EXPECT_TRUE(source()->is_playing());
  EXPECT_TRUE(source()->loop());
  EXPECT_FLOAT_EQ(source()->volume(), 0.4f);
  // The pitch climbs in a straight line from 0.5 at rest to 1.04 at speed 2.1. Half that speed
  // gives half the rise, 0.5 + 0.27 = 0.77, and speed 6 stays at the top.
  const std::pair<float, float> speed_to_pitch[] = {{0, 0.5f}, {1.05f, 0.77f}, {2.1f, 1.04f}, {6, 1.04f}};
  for (auto [speed, pitch] : speed_to_pitch) {
    rb->set_velocity({speed, 0});
    s.step();
    EXPECT_NEAR(source()->pitch(), pitch, 1e-3) << "speed " << speed;
  }
  tank->set_active(false);  // killed
  EXPECT_FALSE(source()->is_playing());
  tank->set_active(true);  // respawned
  s.step();
  EXPECT_TRUE(source()->is_playing());
  EXPECT_FLOAT_EQ(source()->volume(), 0.4f);
}

TEST_F(EngineSound, SilentWhenSoundIsSwitchedOff) {
  engine::global_store().set_int(save_keys::kSoundOn, 0);
  build();
  ASSERT_NE(source(), nullptr);
  EXPECT_FALSE(source()->is_playing());
  EXPECT_FLOAT_EQ(source()->volume(), 0);
  tank->set_active(false);
  // Playback must not start again merely because the object became active.
  tank->set_active(true);  // a respawn keeps it silent
  s.step();
  EXPECT_FALSE(source()->is_playing());
}

TEST_F(EngineSound, StoredTextReadsAsOnAsEverywhereElse) {
  // The setting is stored as text here instead of an int and must still count as on.
  engine::global_store().set_string(save_keys::kSoundOn, "1");
  build();
  ASSERT_NE(source(), nullptr);
  EXPECT_TRUE(source()->is_playing());
  EXPECT_FLOAT_EQ(source()->volume(), 0.4f);
}

TEST_F(EngineSound, OnlyTheFirstPlayersEngineIsHeard) {
  build("pl2");
  // For the second player the component switches itself off, and the source is left at volume 0.
  EXPECT_FALSE(engine_sound->enabled());
  ASSERT_NE(source(), nullptr);
  EXPECT_FLOAT_EQ(source()->volume(), 0);
}

}  // namespace
