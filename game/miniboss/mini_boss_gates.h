#pragma once
// What both mini-boss activators share: a zone that, when the player comes in, shuts its gates
// behind them and brings the hidden enemy into play, then checks every period whether the enemy
// is gone, and takes itself and its gates away when it is.
#include <vector>

#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

class MiniBossGates : public engine::Component {
 public:
  engine::ObjectRef m_object;
  bool m_is_activate = false;

  void on_start() override;
  void on_trigger_enter(engine::Collider& other) override;

 protected:
  virtual float check_period() const = 0;
  virtual void show_gates(bool shown) = 0;

 private:
  engine::Routine check_destroy_object();
};
