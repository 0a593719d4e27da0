/*
 * Carries out one TeleportOrder as a routine; a template in the order takes precedence over the
 * trap's own effect object.
 */
#include "game/traps/teleport_tank.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"
#include "game/buildings/spawn_tank.h"

engine::Routine teleport_tank(engine::Runtime& runtime, TeleportOrder order) {
  engine::Object* fx = order.effect_object.get();
  if (!order.effect_template.empty()) fx = runtime.pool().spawn(order.effect_template, order.at, 0);
  else if (fx) fx->set_position(order.at);
  // Held weakly across the wait, as the effect may be gone by the time it should close.
  engine::Weak<engine::Object> effect = fx ? fx->handle() : engine::Weak<engine::Object>();
  play_state(fx, "Teleport");
  co_await engine::wait_seconds(kTeleportSeconds);
  engine::Object* parent = order.parent.get();
  // A parent that died or is being destroyed by now is replaced by null.
  spawn_tank(runtime, order.tank, order.at, order.rotation, parent && !parent->destroy_pending() ? parent : nullptr,
             order.state);
  play_state(effect.get(), "Teleport_close");
}
