#pragma once
// A trigger sensor: tells its listeners when something enters or leaves its trigger. Enemy
// buildings use it to know that a camera's bounds box (layer "Bounds") is near; what may enter
// is decided by the layers, not here.
#include <functional>

#include "engine/core/component.h"
#include "engine/events/callback_list.h"

class TestCameraBounds : public engine::Component {
  TREADFIRE_COMPONENT(TestCameraBounds)
 public:
  enum class State { ENTER = 0, EXIT = 1 };
  using CurentStateDelegate = std::function<void(State)>;

  // Add returns an id for removing the listener.
  engine::CallbackList<State> DelegateStateChanged;

  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;
};
