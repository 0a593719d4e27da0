// Loops must come round without a click: tails, echoes and filters that run over the end carry on
// at the start, and steady tones meet their own beginning.
#include <gtest/gtest.h>

#include "tools/synth/levels.h"
#include "synth/synth_test_support.h"

namespace {

using synth_test::render_fixture;
using synth_test::seam_ratio;

TEST(LoopSeam, FirstAndLastFramesJoinWithoutAClick) {
  for (const char* name : {"pad_across_seam.json", "engine_loop.json"}) {
    synth::Audio audio = render_fixture(name);
    ASSERT_TRUE(audio.loop) << name;
    EXPECT_LT(seam_ratio(audio), 2.0) << name;
  }
}

TEST(LoopSeam, TailOverTheEndSoundsAtTheStart) {
  // The chord is held to the last frame; its release and echo must be heard at the loop's start
  // instead of being cut off.
  synth::Audio audio = render_fixture("pad_across_seam.json");
  synth::Audio head = audio;
  head.samples.resize(static_cast<size_t>(0.3 * audio.rate) * audio.channels);
  EXPECT_GT(synth::measure_levels(head).rms_db, -30);
}

}  // namespace
