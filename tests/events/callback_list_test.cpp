/*
 * Pins down what a CallbackList does when its callbacks change it while it is being called. A call
 * works through the callbacks present when it began, and a nested call takes a snapshot of its
 * own, so a change shows only in calls that begin after it. The tests record or count the
 * callbacks that ran and compare that with what the snapshots predict.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/callback_list.h"

namespace {

using List = engine::CallbackList<int>;

TEST(CallbackList, CallsFromTheSnapshotTakenWhenTheCallBegan) {
  List list;
  std::vector<std::string> calls;
  // Declared before the first callback, which captures it by reference; the real id is filled in
  // by the second add, before invoke runs.
  engine::CallbackId second = 0;
  list.add([&](int) {
    calls.push_back("a");
    list.remove(second);                                    // removed now: still called this time
    list.add([&](int) { calls.push_back("late"); });        // added now: not called this time
  });
  second = list.add([&](int v) { calls.push_back("b" + std::to_string(v)); });
  list.invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b1"}));
  EXPECT_EQ(list.size(), 2u);  // "a" and "late"

  calls.clear();
  // "a" runs again: it removes an id that is already gone, without effect, and adds another "late"
  // that has to wait for a further call.
  list.invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
}

TEST(CallbackList, NestedCallsSeeRemovalsMadeBeforeThemAndSelfRemovalIsSafe) {
  List list;
  std::vector<std::string> calls;
  engine::CallbackId self = 0, target = 0;
  self = list.add([&](int depth) {
    calls.push_back("outer" + std::to_string(depth));
    if (depth == 0) {
      list.remove(self);    // the running callback removes itself
      list.remove(target);  // gone before the nested call begins
      // This call's snapshot holds only "last". The outer call then goes on with its older one and
      // still reaches "target" and "last".
      list.invoke(1);
    }
  });
  target = list.add([&](int depth) { calls.push_back("target" + std::to_string(depth)); });
  list.add([&](int depth) { calls.push_back("last" + std::to_string(depth)); });
  list.invoke(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"outer0", "last1", "target0", "last0"}));
  EXPECT_EQ(list.size(), 1u);
}

TEST(CallbackList, ClearDuringACallEndsNothingOfThatCallAndUnknownIdsDoNothing) {
  List list;
  int calls = 0;
  list.add([&](int) {
    ++calls;
    list.clear();
  });
  list.add([&](int) { ++calls; });
  list.remove(12345);
  // A null callback gets id 0 and adds nothing to call: the count of 2 below comes from the two
  // real ones.
  EXPECT_EQ(list.add(nullptr), 0u);
  list.invoke(0);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(list.empty());
  list.invoke(0);
  EXPECT_EQ(calls, 2);
}

}  // namespace
