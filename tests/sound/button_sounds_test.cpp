// Click sounds of buttons.
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/sound/button_sounds.h"
#include "sound/sound_fixture.h"

namespace {

using ButtonSoundsTest = sound_test::SoundFixture;

// The pitch is drawn anew for each click. With 40 even draws from 0.5 to 1, the chance that none
// falls below 0.6 is 0.8^40, about 1 in 7500, and the same holds for none above 0.9.
TEST_F(ButtonSoundsTest, EachClickPlaysItsSoundAtAPitchFromHalfToOne) {
  engine::Object* o = rt.scene().create_object("Play");
  auto* button = o->add_component<engine::Button>();
  auto* sounds = o->add_component<ButtonSounds>();
  sounds->SoundShoot = "expl";
  // The component has its button after the first frame, so clicks before it would prove nothing.
  rt.run_frames(1);
  EXPECT_EQ(sounds->m_button, button);

  engine::AudioSource* expl = sound("expl");
  float low = 1, high = 0;
  for (int i = 0; i < 40; ++i) {
    button->click();
    ASSERT_TRUE(expl->is_playing());
    // The clip is still sounding from the click before, so a time of 0 shows that it was
    // restarted.
    EXPECT_NEAR(expl->time(), 0, 1e-9);
    float pitch = expl->pitch();
    EXPECT_GE(pitch, 0.5f);
    EXPECT_LE(pitch, 1.0f);
    low = std::min(low, pitch);
    high = std::max(high, pitch);
  }
  EXPECT_LT(low, 0.6f) << "drawn over the whole range";
  EXPECT_GT(high, 0.9f);
}

TEST_F(ButtonSoundsTest, FindsAButtonAddedAfterItAndOutlivesNothing) {
  engine::Object* o = rt.scene().create_object("Late");
  auto* sounds = o->add_component<ButtonSounds>();
  auto* button = o->add_component<engine::Button>();
  rt.run_frames(1);
  button->click();
  EXPECT_TRUE(sound("butt")->is_playing());
  // Silenced here, so that a sound heard after the removal could only come from a new click.
  sound("butt")->stop();

  engine::destroy(sounds);
  rt.run_frames(1);
  button->click();
  EXPECT_FALSE(sound("butt")->is_playing()) << "a removed click sound is no longer called";

  engine::Object* bare = rt.scene().create_object("Bare");
  bare->add_component<ButtonSounds>();
  rt.run_frames(2);
  // Two frames have run, yet the missing button is reported once.
  EXPECT_EQ(log.count_containing("ButtonSounds on 'Bare': no Button"), 1u);
}

}  // namespace
