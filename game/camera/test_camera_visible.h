#pragma once
// Tells its listeners when the drawable on its object comes on screen for some camera
// (ENTER) and when no camera shows it any more (EXIT), while the component is enabled.
// Visibility is checked after every frame update, so cameras have already moved. After being
// enabled again it starts from "not visible": a drawable on screen then reports ENTER anew.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/events/callback_list.h"

namespace engine {
class Drawable;
}

class TestCameraVisible : public engine::Component {
  TREADFIRE_COMPONENT(TestCameraVisible)
 public:
  enum class StateVisible { ENTER = 0, EXIT = 1 };
  using CurentStateDelegate = std::function<void(StateVisible)>;

  engine::CallbackList<StateVisible> DelegateStateVisibleChanged;
  bool m_is_enable = false;

  bool is_visible() const { return visible_; }

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  void late_update() override;

 private:
  engine::Weak<engine::Drawable> renderer_;
  bool visible_ = false;
};
