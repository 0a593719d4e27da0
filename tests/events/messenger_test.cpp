/*
 * Checks how a Messenger passes named broadcasts to member functions of its listeners. A name
 * takes its signature from its first listener and loses it with its last; a listener or broadcast
 * that doesn't match is skipped and counted as an error. The handlers write their labels to one
 * shared list, so the tests read from it who was called and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/messenger.h"

namespace {

// Owns none of what it points to. to_remove or to_add must be set before removes_other or
// adds_other runs, as they are passed on unchecked.
struct Listener {
  std::vector<std::string>* out;
  std::string label;
  engine::Messenger* messenger = nullptr;
  Listener* to_remove = nullptr;
  Listener* to_add = nullptr;
  void on_event() { out->push_back(label); }
  // The value is cut to a whole number, so 3.0f gives "a=3".
  void on_value(float v) { out->push_back(label + "=" + std::to_string(int(v))); }
  void removes_other() {
    out->push_back(label);
    messenger->remove_listener("e", to_remove, &Listener::on_event);
  }
  void adds_other() {
    out->push_back(label);
    messenger->add_listener("e", to_add, &Listener::on_event);
  }
  void nests() {
    out->push_back(label + ">");
    messenger->broadcast("inner");
    out->push_back(label + "<");
  }
};

struct MessengerTest : ::testing::Test {
  engine::Messenger m;
  std::vector<std::string> out;
  Listener a{&out, "a", &m}, b{&out, "b", &m}, c{&out, "c", &m};
};

TEST_F(MessengerTest, ListenersRunInTheOrderAdded) {
  m.add_listener("NextLevel", &b, &Listener::on_event);
  m.add_listener("NextLevel", &a, &Listener::on_event);
  m.broadcast("NextLevel");
  EXPECT_EQ(out, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(m.broadcast_count("NextLevel"), 1);
}

TEST_F(MessengerTest, RemovedDuringABroadcastIsStillCalledAddedIsNot) {
  a.to_remove = &b;
  a.to_add = &c;
  m.add_listener("e", &a, &Listener::removes_other);
  m.add_listener("e", &b, &Listener::on_event);
  // The same object is listed twice under one name. Object and method together identify a
  // listener, so each entry can be removed on its own below.
  m.add_listener("e", &a, &Listener::adds_other);
  m.broadcast("e");
  EXPECT_EQ(out, (std::vector<std::string>{"a", "b", "a"}));
  out.clear();
  m.remove_listener("e", &a, &Listener::removes_other);
  m.remove_listener("e", &a, &Listener::adds_other);
  m.broadcast("e");
  // b was removed and c added during the first broadcast, so with both entries of a gone only c is
  // left.
  EXPECT_EQ(out, (std::vector<std::string>{"c"}));
}

TEST_F(MessengerTest, BroadcastsNest) {
  m.add_listener("outer", &a, &Listener::nests);
  m.add_listener("inner", &b, &Listener::on_event);
  m.broadcast("outer");
  // The inner broadcast runs to its end inside the outer handler, which puts "b" between "a>" and
  // "a<".
  EXPECT_EQ(out, (std::vector<std::string>{"a>", "b", "a<"}));
}

TEST_F(MessengerTest, NameWithoutListenersIsIgnoredAndLastRemovalForgetsTheName) {
  m.broadcast("pl2_hp", 5.0f);  // the one-player game has no player-2 bar
  // A broadcast is counted even when nobody listens.
  EXPECT_EQ(m.broadcast_count("pl2_hp"), 1);
  m.add_listener("x", &a, &Listener::on_value);
  m.remove_listener("x", &a, &Listener::on_value);
  EXPECT_FALSE(m.has_listeners("x"));
  m.add_listener("x", &a, &Listener::on_event);  // a new signature is fine once the name is gone
  m.broadcast("x");
  EXPECT_EQ(out, (std::vector<std::string>{"a"}));
  EXPECT_EQ(m.signature_errors(), 0);
}

TEST_F(MessengerTest, SignatureMismatchIsReportedAndSkipped) {
  m.add_listener("pl1_hp", &a, &Listener::on_value);
  m.add_listener("pl1_hp", &b, &Listener::on_event);  // wrong signature: refused
  m.broadcast("pl1_hp", 3);                            // an int where a float is expected
  EXPECT_TRUE(out.empty());
  // One error is the refused listener, the other the int broadcast. As b was never added, the
  // float broadcast below reaches only a.
  EXPECT_EQ(m.signature_errors(), 2);
  m.broadcast("pl1_hp", 3.0f);
  EXPECT_EQ(out, (std::vector<std::string>{"a=3"}));
}

TEST_F(MessengerTest, TypedNamesConvertTheirPayload) {
  static constexpr engine::EventName<float> kHp{"pl1_hp"};
  m.add_listener(kHp, &a, &Listener::on_value);
  // The typed name carries the payload type, so 7 becomes 7.0f before it is sent; under a plain
  // string name, as in the test above, an int is refused.
  m.broadcast(kHp, 7);  // converted to float
  EXPECT_EQ(out, (std::vector<std::string>{"a=7"}));
}

TEST_F(MessengerTest, ReAddingAfterRemovalAddsOnce) {
  m.add_listener("e", &a, &Listener::on_event);
  m.remove_listener("e", &a, &Listener::on_event);
  m.broadcast("e");
  m.add_listener("e", &a, &Listener::on_event);
  m.broadcast("e");
  // Of the two broadcasts the first falls between removal and re-adding and is not heard, so a
  // single "a" also shows that the old entry did not come back.
  EXPECT_EQ(out, (std::vector<std::string>{"a"}));
}

}  // namespace
