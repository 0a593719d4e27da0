/*
 * Runs coroutines on a component and reads back, from a shared string log, which steps ran and in
 * what order. Each test starts routines on the Runner, moves the runtime on by whole frames or
 * ticks, and compares the log. Between them they cover game, real and fixed-step waits, nesting,
 * stopping, deactivation, exceptions and reuse of frame memory. A routine runs at once up to its
 * first wait, so an entry can be there before a single frame has passed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/frame_allocator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace {

struct Runner : engine::Component {
  TREADFIRE_COMPONENT(Runner)
 public:
  std::vector<std::string> log;
  double last_resume = -1;

  engine::Routine game_wait(double s) {
    log.push_back("begin");
    co_await engine::wait_seconds(s);
    // Records the game time of the frame that resumed the routine, so a test can check the exact
    // moment as well as the order.
    last_resume = time().time();
    log.push_back("after");
  }
  engine::Routine real_wait(double s) {
    co_await engine::wait_real_seconds(s);
    log.push_back("real");
  }
  engine::Routine forever() {
    for (;;) {
      log.push_back("tick");
      co_await engine::next_frame();
    }
  }
  engine::Routine stops_itself() {
    log.push_back("a");
    // Deactivating the object ends its routines, but the one now running carries on to its next
    // co_await. That is why "b" is logged and "never" is not.
    object().set_active(false);
    log.push_back("b");  // finishes its current step
    co_await engine::next_frame();
    log.push_back("never");
  }
  engine::Routine child() {
    co_await engine::wait_seconds(0.1);
    log.push_back("child");
  }
  engine::Routine parent() {
    log.push_back("parent-begin");
    co_await child();
    log.push_back("parent-end");
  }
  engine::Routine throws_after_a_wait() {
    // The wait moves the throw out of start_routine and into a later resume, when the awaiting
    // parents are already suspended.
    co_await engine::next_frame();
    throw std::runtime_error("broken");
  }
  engine::Routine awaits_a_throwing_child() {
    log.push_back("outer-begin");
    co_await throws_after_a_wait();
    log.push_back("outer-after-child");
    co_await engine::next_frame();
    log.push_back("outer-later");
  }
  engine::Routine grandparent() {
    co_await awaits_a_throwing_child();
    log.push_back("grandparent-after");
  }
  // The name is taken by value so that it lives in the coroutine frame; a reference to the
  // caller's temporary would dangle after the first wait. A negative s picks next_frame instead of
  // a timed wait.
  engine::Routine named_wait(std::string name, double s) {
    if (s < 0) co_await engine::next_frame();
    else co_await engine::wait_seconds(s);
    log.push_back(name);
  }
  engine::Routine fixed() {
    co_await engine::next_fixed_step();
    log.push_back("fixed");
  }
};

struct RoutineTest : ::testing::Test {
  engine::Runtime rt;
  // The initializer uses rt, so rt has to be declared first.
  Runner* r = rt.scene().create_object("runner")->add_component<Runner>();
};

TEST_F(RoutineTest, GameTimeWaitResumesOnTheFirstFrameAtOrPastItsTime) {
  r->start_routine(r->game_wait(1.0));
  EXPECT_EQ(r->log, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";
  // 59 frames of 1/60 s end at about 0.983 s, just short of the wait.
  rt.run_frames(59);
  EXPECT_EQ(r->log.size(), 1u);
  rt.run_frames(1);  // frame 60 ends at exactly 1 s
  EXPECT_EQ(r->log.back(), "after");
  EXPECT_DOUBLE_EQ(r->last_resume, 1.0);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameWaitsButNotRealWaits) {
  r->start_routine(r->game_wait(0.5));
  r->start_routine(r->real_wait(0.5));
  rt.time().set_time_scale(0);
  // 120 frames are 2 s of real time, well past 0.5 s, while game time stands still.
  rt.run_frames(120);
  EXPECT_EQ(r->log, (std::vector<std::string>{"begin", "real"}));
  rt.time().set_time_scale(1);
  // 30 frames add up to 0.5 s of game time, and one more goes clearly past it.
  rt.run_frames(31);
  EXPECT_EQ(r->log.back(), "after");
}

TEST_F(RoutineTest, ZeroOrNegativeWaitStillWaitsOneFrame) {
  for (double s : {0.0, -1.0}) {
    r->log.clear();
    r->start_routine(r->game_wait(s));
    EXPECT_EQ(r->log.size(), 1u);
    rt.run_frames(1);
    EXPECT_EQ(r->log.back(), "after") << s;
  }
}

TEST_F(RoutineTest, WaitsDueInTheSameFrameResumeInTheOrderTheyBegan) {
  // All due in the first frame (1/60 s), whatever their wake times; -1 waits for a frame.
  r->start_routine(r->named_wait("a", 0.012));
  r->start_routine(r->named_wait("b", 0.002));
  r->start_routine(r->named_wait("frame", -1));
  r->start_routine(r->named_wait("c", 0.016));
  r->start_routine(r->named_wait("d", 0.0));
  r->start_routine(r->named_wait("later", 0.02));
  rt.run_frames(1);
  // Sorting by wake time would put "d" and "b" ahead of "a"; the order expected here is that of
  // the start calls.
  EXPECT_EQ(r->log, (std::vector<std::string>{"a", "b", "frame", "c", "d"}));
  rt.run_frames(1);
  EXPECT_EQ(r->log.back(), "later");
}

TEST_F(RoutineTest, StoppedLongWaitsNeverResumeAndLeaveTheLiveOnesDue) {
  // Many more stopped waits than routine records: their leftovers must go, the live ones stay.
  engine::RoutineId keep = r->start_routine(r->named_wait("kept", 0.5));
  for (int i = 0; i < 2000; ++i) {
    // The stopped waits would wake between 0.2 s and 0.4 s, all inside the first 25 frames, so the
    // empty log below shows that none of them resumed.
    engine::RoutineId id = r->start_routine(r->named_wait("stopped", 0.2 + i * 1e-4));
    r->stop_routine(id);
  }
  r->start_routine(r->named_wait("late", 0.6));
  rt.run_frames(25);  // 0.42 s
  EXPECT_TRUE(r->log.empty()) << "nothing due yet";
  // 35 frames end at about 0.583 s, between the 0.5 s and 0.6 s waits.
  rt.run_frames(10);
  EXPECT_EQ(r->log, (std::vector<std::string>{"kept"}));
  EXPECT_FALSE(r->routine_running(keep));
  rt.run_frames(5);
  EXPECT_EQ(r->log, (std::vector<std::string>{"kept", "late"}));
}

TEST_F(RoutineTest, DeactivationEndsRoutinesAndStopTakesEffectAtTheNextWait) {
  r->start_routine(r->forever());
  rt.run_frames(2);
  // One tick comes from the start itself and one from each of the two frames.
  EXPECT_EQ(r->log.size(), 3u);
  r->object().set_active(false);
  rt.run_frames(3);
  EXPECT_EQ(r->log.size(), 3u);
  EXPECT_EQ(rt.routines().active_count(), 0u);

  r->object().set_active(true);
  r->log.clear();
  r->start_routine(r->stops_itself());
  EXPECT_EQ(r->log, (std::vector<std::string>{"a", "b"}));
  // Activating the object again must not revive a routine that the deactivation ended.
  r->object().set_active(true);
  rt.run_frames(2);
  EXPECT_EQ(r->log.size(), 2u);
  EXPECT_EQ(rt.routines().active_count(), 0u);
}

TEST_F(RoutineTest, StopOneLeavesOthersAndStaleIdsAreHarmless) {
  engine::RoutineId a = r->start_routine(r->forever());
  engine::RoutineId b = r->start_routine(r->game_wait(0.05));
  EXPECT_TRUE(r->routine_running(a));
  engine::RoutineId stale = a;
  r->stop_routine(a);
  EXPECT_FALSE(r->routine_running(stale));
  // The 0.05 s wait is due after 3 frames, so 5 are enough to finish it.
  rt.run_frames(5);
  EXPECT_EQ(r->log.back(), "after");
  EXPECT_FALSE(r->routine_running(b)) << "finished";
  r->stop_routine(stale);  // stopping an ended routine does nothing
  r->stop_all_routines();
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToTheEnd) {
  r->start_routine(r->parent());
  // The child's 0.1 s wait takes 6 frames; the seventh leaves room to spare.
  rt.run_frames(7);
  EXPECT_EQ(r->log, (std::vector<std::string>{"parent-begin", "child", "parent-end"}));
  r->log.clear();
  engine::RoutineId id = r->start_routine(r->parent());
  // The stop comes while the parent is suspended in its child, and only the parent's id is known
  // here.
  r->stop_routine(id);  // stops the child with it
  rt.run_frames(10);
  EXPECT_EQ(r->log, (std::vector<std::string>{"parent-begin"}));
}

TEST_F(RoutineTest, AThrowingSubRoutineEndsItsParentsAndIsLoggedOncePerType) {
  std::vector<std::string> lines;
  // The sink writes into the local vector, so the old sink has to be put back before lines goes
  // out of scope.
  engine::LogSink before = engine::set_log_sink([&](std::string_view l) { lines.emplace_back(l); });
  // Forgets what was logged before, so that the count of one does not depend on earlier tests.
  engine::reset_log_once();
  // The exception rises through two awaiting routines here, and neither may go on after its
  // co_await.
  engine::RoutineId id = r->start_routine(r->grandparent());
  rt.run_frames(3);
  EXPECT_EQ(r->log, (std::vector<std::string>{"outer-begin"})) << "nothing after the co_await runs";
  EXPECT_FALSE(r->routine_running(id));
  r->start_routine(r->awaits_a_throwing_child());
  rt.run_frames(3);
  engine::set_log_sink(before);
  // An ASSERT, because the checks below index lines[0].
  ASSERT_EQ(lines.size(), 1u) << "the second failure of the same type is not logged again";
  EXPECT_NE(lines[0].find("Runner"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("broken"), std::string::npos) << lines[0];
  r->start_routine(r->forever());
  rt.run_frames(2);
  EXPECT_EQ(r->log.back(), "tick") << "the component's other routines still run";
}

TEST_F(RoutineTest, FixedStepWaitResumesAfterAPhysicsStep) {
  r->start_routine(r->fixed());
  // One tick falls short of a physics step; the second completes it.
  rt.tick(10000);
  EXPECT_TRUE(r->log.empty());
  rt.tick(10000);
  EXPECT_EQ(r->log, (std::vector<std::string>{"fixed"}));
}

TEST_F(RoutineTest, RestartingRoutinesReusesFrameMemory) {
  // Warm-up rounds let the allocator obtain its memory first. After that, 50 more rounds must be
  // served from frames already given back.
  for (int i = 0; i < 3; ++i) {
    r->start_routine(r->game_wait(0.01));
    rt.run_frames(2);
  }
  std::size_t before = engine::frame_allocator::heap_requests();
  for (int i = 0; i < 50; ++i) {
    r->start_routine(r->game_wait(0.01));
    rt.run_frames(2);
  }
  EXPECT_EQ(engine::frame_allocator::heap_requests(), before);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothing) {
  r->object().set_active(false);
  engine::RoutineId id = r->start_routine(r->forever());
  // The returned id tests as false, and not even the first "tick" is logged, though an active
  // object would log it at once.
  EXPECT_FALSE(id);
  EXPECT_TRUE(r->log.empty());
}

}  // namespace
