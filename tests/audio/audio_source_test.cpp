// Players on objects: clips by resource path, data files, and the object's activation.
#include "audio/audio_fixture.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/audio/register_audio.h"
#include "store/store_test_support.h"

namespace {

using audio_test::AudioFixture;
using AudioSourceTest = AudioFixture;
using engine::AudioMixer;

// Both ways of asking, load_clip() and a player's set_clip(), share one clip per path, which is
// why three successful requests after the first leave the clip count at 1.
TEST_F(AudioSourceTest, ClipsLoadOnceByResourcePath) {
  store_test::LogCapture log;
  engine::ClipId beep = audio.load_clip("GameSounds/Sounds/beep");
  ASSERT_NE(beep, engine::kNoClip);
  EXPECT_EQ(audio.load_clip("GameSounds/Sounds/beep"), beep);
  EXPECT_EQ(audio.clip(beep)->name(), "beep");
  EXPECT_DOUBLE_EQ(audio.clip(beep)->length(), 0.5);

  auto* a = rt.scene().create_object("a")->add_component<engine::AudioSource>();
  auto* b = rt.scene().create_object("b")->add_component<engine::AudioSource>();
  EXPECT_TRUE(a->set_clip("GameSounds/Sounds/beep"));
  EXPECT_TRUE(b->set_clip("GameSounds/Sounds/beep"));
  EXPECT_EQ(a->clip(), b->clip());
  EXPECT_EQ(audio.clip_count(), 1u);

  // A failed load is remembered as well: three requests for the same broken file return kNoClip
  // each time but log a single line.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(audio.load_clip("GameSounds/Sounds/torn"), engine::kNoClip);
  // A failed set_clip() does not leave the old clip in place. This player held beep until now, and
  // play() further down is refused because the missing clip has taken its place.
  EXPECT_FALSE(a->set_clip("GameSounds/Sounds/missing"));
  // A path that climbs out of the asset root is turned down as invalid, with a message different
  // from the one for a clip that was not found.
  EXPECT_EQ(audio.load_clip("../outside"), engine::kNoClip);
  ASSERT_EQ(log.lines.size(), 3u) << "one line per bad clip, however often it is asked for";
  EXPECT_NE(log.lines[0].find(audio_test::fixture_root() + "/GameSounds/Sounds/torn.wav: "), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[0].find("truncated"), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[1].find("no clip 'GameSounds/Sounds/missing'"), std::string::npos) << log.lines[1];
  EXPECT_NE(log.lines[2].find("'../outside' is not a valid resource path"), std::string::npos) << log.lines[2];

  a->play();  // no clip: refused, said once
  a->play();
  EXPECT_FALSE(a->is_playing());
  // The message names both the object and the path that failed, so the player keeps the requested
  // path even though no clip came of it. The second play() adds no line.
  EXPECT_EQ(log.count_containing("AudioSource on 'a': clip 'GameSounds/Sounds/missing' is not loaded"), 1u);
}

// Loading a folder skips what it cannot decode and carries on, so one bad file costs only itself
// and its own log line. The names are compared as an ordered list, so the order of the result
// matters too.
TEST_F(AudioSourceTest, FolderGivesItsPlayableClipsByName) {
  store_test::LogCapture log;
  std::vector<std::string> names;
  for (engine::ClipId id : audio.load_folder("GameSounds/Sounds")) names.push_back(audio.clip(id)->name());
  EXPECT_EQ(names, (std::vector<std::string>{"beep", "shot"})) << "broken clips and other files are left out";
  EXPECT_EQ(log.count_containing("notes.wav: header: not a WAV file"), 1u);
  EXPECT_EQ(log.count_containing("torn.wav"), 1u);
  EXPECT_EQ(audio.load_folder("GameSounds/Music").size(), 1u);
  // A folder that does not exist gives an empty list, the same as one with nothing playable in it.
  EXPECT_TRUE(audio.load_folder("GameSounds/None").empty());
}

TEST_F(AudioSourceTest, DataFileSetsUpAPlayer) {
  // The component types are registered before the template is loaded, so that the data file's
  // player can be matched to its type.
  engine::register_audio_components();
  engine::LoadErrors errors;
  auto t = rt.assets().load_template("Prefabs/Speaker", errors);
  ASSERT_TRUE(t);
  // GoogleTest evaluates the streamed message only when the check fails, so front() is not called
  // on an empty list.
  EXPECT_TRUE(errors.messages.empty()) << errors.messages.front();
  // The group is turned down before instantiate(), because the player starts inside that call and
  // its voice is read without running a frame.
  audio.set_group_volume(AudioMixer::kMusic, 0.5f);
  engine::Object* o = engine::instantiate(*t, rt.scene());
  auto* s = o->get_component<engine::AudioSource>();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->is_playing()) << "plays on enable";
  EXPECT_EQ(s->clip()->name(), "tune");
  engine::VoiceParams p = audio.params(s->voice());
  EXPECT_FLOAT_EQ(p.gain, 0.25f);
  EXPECT_FLOAT_EQ(p.pitch, 1.5f);
  EXPECT_TRUE(p.loop);
}

// Starts a sibling player from its own on_enable, as an engine-sound component does.
struct Starter : engine::Component {
  TREADFIRE_COMPONENT(Starter)
 public:
  // Stays null until the test has added both components; a null player makes on_enable() do
  // nothing.
  engine::AudioSource* player = nullptr;
  void on_enable() override {
    if (player) player->play();
  }
};

TEST_F(AudioSourceTest, FollowsItsObjectsActivation) {
  engine::ClipId c = clip(1);
  engine::Object* o = rt.scene().create_object("tank");
  // The order of these two additions matters: the starter goes on first so that its on_enable()
  // runs before the player's own when the object is activated again.
  auto* starter = o->add_component<Starter>();
  auto* s = o->add_component<engine::AudioSource>();
  s->set_clip(c);
  s->set_loop(true);
  starter->player = s;

  s->play();
  rt.run_frames(10);
  o->set_active(false);
  EXPECT_FALSE(s->is_playing());
  EXPECT_EQ(audio.voices_in_use(), 0) << "a deactivated player gives its voice back";

  // play() has to work although the player's on_enable() has not run yet, and that later call must
  // not stop the sound again. The position is 0 because this is a new start, not a return to where
  // the ten frames had got.
  o->set_active(true);  // the starter comes first, before the player's own on_enable
  EXPECT_TRUE(s->is_playing());
  EXPECT_EQ(s->time(), 0.0);

  store_test::LogCapture log;
  o->set_active(false);
  // With the object inactive the call is refused and logged, so no voice is taken.
  s->play();
  EXPECT_FALSE(s->is_playing());
  EXPECT_EQ(log.count_containing("AudioSource on 'tank': play() while the player or its object is inactive"), 1u);

  s->set_play_on_enable(true);
  // With the starter disconnected, only the player's own play-on-enable setting can start the
  // sound at the next activation.
  starter->player = nullptr;
  o->set_active(true);
  EXPECT_TRUE(s->is_playing());
  // Disabling the component alone is enough to stop it; the object itself stays active here.
  s->set_enabled(false);
  EXPECT_FALSE(s->is_playing());
}

}  // namespace
