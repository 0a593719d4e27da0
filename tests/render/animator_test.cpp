/*
 * Checks how the Animator plays the states of a controller file: which state is current, which
 * sprite shows and when events call methods on the object. The fixture builds one object with a
 * SpriteRenderer, an Animator and an EventSink, and most tests drive time by calling advance()
 * directly, so playhead times are exact. Events reach the sink by method name and are counted
 * there. Log lines are caught in a vector, so tests can check what is reported and how often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/core/log.h"
#include "engine/render/animator.h"
#include "engine/render/animator_controller.h"
#include "render_test_support.h"

namespace {

// Records the animation events it receives, with the state time at the call.
struct EventSink : engine::Component {
  TREADFIRE_COMPONENT(EventSink)
 public:
  std::vector<std::pair<std::string, float>> calls;
  engine::Animator* animator = nullptr;
  // A time of -1 marks a call recorded while no animator was set.
  void record(const char* what) { calls.emplace_back(what, animator ? animator->state_time() : -1.0f); }
  void mark() { record("mark"); }
  void finish() { record("finish"); }
  // Records before it disables the object, so the call is counted even though the animator is
  // switched off in the middle of delivering it.
  void vanish() {
    record("vanish");
    object().set_active(false);
  }
  int count(const std::string& what) const {
    int n = 0;
    for (auto& c : calls) n += c.first == what;
    return n;
  }
  // The names given here are the ones animation events refer to; a method left out could not be
  // found by an event.
  static void methods(engine::Methods<EventSink>& m) {
    m.add("mark", &EventSink::mark).add("finish", &EventSink::finish).add("vanish", &EventSink::vanish);
  }
};

class AnimatorTest : public test::RenderTest {
 protected:
  void SetUp() override {
    engine::ComponentRegistry::global().add<EventSink>();
    engine::reset_log_once();
    // The sink captures this fixture, so TearDown has to put the old one back before the fixture
    // is gone.
    previous_sink = engine::set_log_sink([this](std::string_view line) { logged.emplace_back(line); });
    engine::Object* o = runtime.scene().create_object("fx");
    // Inactive while it is put together: the animator starts on enable and needs its controller
    // path by then, and the EventSink should be in place too.
    o->set_active(false);
    sprite = o->add_component<engine::SpriteRenderer>();
    animator = o->add_component<engine::Animator>();
    animator->m_controller.path = "Animations/Test/Effect";
    sink = o->add_component<EventSink>();
    sink->animator = animator;
    o->set_active(true);
  }
  void TearDown() override { engine::set_log_sink(previous_sink); }

  static constexpr float kStep = 1.0f / 64;  // exact in binary: event times land predictably
  // Calls advance() itself instead of running frames, so no other source of time mixes in.
  void steps(int n) {
    for (int i = 0; i < n; ++i) animator->advance(kStep);
  }

  engine::SpriteRenderer* sprite = nullptr;
  engine::Animator* animator = nullptr;
  EventSink* sink = nullptr;
  std::vector<std::string> logged;
  engine::LogSink previous_sink;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateOnEveryEnable) {
  EXPECT_EQ(animator->current_state(), "idle");
  // The default state's sprite is already set although no time has passed.
  EXPECT_EQ(sprite->m_sprite, "Sprites/Test/blue");
  animator->play("spin");
  // Disabling and enabling must drop "spin" and begin again at the default state.
  animator->object().set_active(false);
  animator->object().set_active(true);
  EXPECT_EQ(animator->current_state(), "idle");
}

TEST_F(AnimatorTest, EventsFireExactlyOnceWhenThePlayheadPassesThem) {
  ASSERT_TRUE(animator->play("burst"));  // 3 frames at 10 fps: 0.3 s; "mark" at 0.1, "finish" at the end
  EXPECT_EQ(sprite->m_sprite, "Sprites/Test/frame_00");
  steps(6);  // 0.09375 s
  EXPECT_EQ(sink->count("mark"), 0);
  steps(1);  // 0.109375 s
  EXPECT_EQ(sink->count("mark"), 1);
  // The frame follows from the time: 0.109375 s at 10 fps is 1.09, so frame 1.
  EXPECT_EQ(sprite->m_sprite, "Sprites/Test/frame_01");
  steps(12);  // 0.296875 s
  EXPECT_EQ(sink->count("finish"), 0);
  EXPECT_EQ(sprite->m_sprite, "Sprites/Test/frame_02");
  // The 20th step reaches 0.3125 s, past the 0.3 s length.
  steps(1);  // past the end: finish, then on to "idle"
  EXPECT_EQ(sink->count("finish"), 1);
  EXPECT_EQ(animator->current_state(), "idle");
  // Goes on for another 100 steps to show that events of a finished state do not fire again.
  steps(100);
  EXPECT_EQ(sink->count("mark"), 1);
  EXPECT_EQ(sink->count("finish"), 1);

  // Through the runtime's own frames too: each event once per play.
  animator->play("burst");
  runtime.run_frames(60);
  EXPECT_EQ(sink->count("mark"), 2);
  EXPECT_EQ(sink->count("finish"), 2);
}

TEST_F(AnimatorTest, LoopingStatesFireOncePerLoopEvenInLongFrames) {
  animator->play("spin");  // 0.5 s loop, "mark" at 0.25
  steps(128);              // 2 s
  // Four loops of 0.5 s, with marks at 0.25, 0.75, 1.25 and 1.75 s.
  EXPECT_EQ(sink->count("mark"), 4);
  animator->advance(1.0f);  // one long frame crosses the mark twice
  EXPECT_EQ(sink->count("mark"), 6);
  animator->advance(1000.0f);  // a huge one is bounded, never a hang
  // 1000 s would be 2000 loops and as many marks; the test accepts at most 64 from one call.
  EXPECT_LE(sink->count("mark"), 6 + 64);
}

TEST_F(AnimatorTest, ParametersSwitchStatesAndTracksAnimateAlphaAndScale) {
  animator->set_bool("is_exit", true);
  EXPECT_EQ(animator->current_state(), "idle");  // switches on the next step
  // One call both switches to "fade" and plays into it, so the event at time 0 has fired and the
  // tracks have moved by the time it returns.
  animator->advance(0.5f);
  EXPECT_EQ(animator->current_state(), "fade");
  EXPECT_EQ(sink->count("mark"), 1);  // the event at time 0 of the new state
  EXPECT_NEAR(sprite->alpha(), 0.5f, 1e-5f);
  // x and y end at different values, so a track that scaled both alike would fail.
  EXPECT_NEAR(animator->object().local_scale().x, 2.0f, 1e-5f);
  EXPECT_NEAR(animator->object().local_scale().y, 1.5f, 1e-5f);
  animator->advance(0.6f);  // the end event disables the object; nothing runs after it
  EXPECT_EQ(sink->count("vanish"), 1);
  EXPECT_FALSE(animator->object().active_self());
  // Called directly on the disabled object, where the runtime's own updates play no part: the end
  // event must not fire again.
  animator->advance(1.0f);
  EXPECT_EQ(sink->count("vanish"), 1);
}

TEST_F(AnimatorTest, UnknownStatesAndMethodsAreLoggedOnceAndSkipped) {
  animator->play("spin");
  EXPECT_FALSE(animator->play("nope"));
  EXPECT_FALSE(animator->play("nope"));
  // A failed play() leaves the running state alone.
  EXPECT_EQ(animator->current_state(), "spin");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("Animations/Test/Effect: no animation state 'nope'"), std::string::npos);

  // Has no EventSink, so the "mark" event finds nobody to call.
  engine::Object* bare = runtime.scene().create_object("bare");
  bare->add_component<engine::SpriteRenderer>();
  auto* a = bare->add_component<engine::Animator>();
  a->m_controller.path = "Animations/Test/Effect";
  // The object was active when the animator was added, before the path was set. Switching it off
  // and on makes the animator start again with the path in place.
  bare->set_active(false);
  bare->set_active(true);
  a->play("spin");
  a->advance(1.0f);
  // By now the 0.5 s loop has passed its mark four times, yet the log may grow by one line only.
  a->advance(1.0f);
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_NE(logged[1].find("animation event 'mark' on 'bare'"), std::string::npos);
}

TEST_F(AnimatorTest, ABrokenControllerNamesTheFileAndEveryFault) {
  auto controller = context().animator_controller("Animations/Test/Broken");
  ASSERT_TRUE(controller);
  std::string all;
  for (auto& line : logged) {
    // Checked for each line, so a fault reported without its file name fails the test.
    EXPECT_NE(line.find("Broken.json: "), std::string::npos) << line;
    all += line + "\n";
  }
  // Words that have to appear somewhere in the log, one for each fault expected, so loading must
  // go on after the first fault.
  for (const char* fault : {"default", "bad_fps", "bad_event", "colour", "tracks alpha[0]", "ghost", "nowhere"})
    EXPECT_NE(all.find(fault), std::string::npos) << fault << " not reported in:\n" << all;
  EXPECT_TRUE(controller->state("ok"));  // what is good still loads
  // Asking again must return the same controller object.
  EXPECT_EQ(context().animator_controller("Animations/Test/Broken"), controller);  // parsed once
  EXPECT_FALSE(context().animator_controller("Animations/Test/Missing"));
}

}  // namespace
