/*
 * Compares the drawable's visibility with the last known state after each update and tells
 * listeners only about changes.
 */
#include "game/camera/test_camera_visible.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/drawable.h"

void TestCameraVisible::on_create() {
  if (auto* drawable = object().get_component<engine::Drawable>())
    renderer_ = drawable->weak_self<engine::Drawable>();
  else
    engine::log_once("TestCameraVisible:" + object().name(),
                     "TestCameraVisible on '" + object().name() + "': no renderer on the object; it never becomes visible");
}

void TestCameraVisible::on_enable() { m_is_enable = true; }

void TestCameraVisible::on_disable() {
  m_is_enable = false;
  // No EXIT is sent here, even if the drawable was on screen.
  visible_ = false;
}

void TestCameraVisible::on_destroy() { m_is_enable = false; }

void TestCameraVisible::late_update() {
  if (!m_is_enable) return;
  engine::Drawable* drawable = renderer_.get();
  const bool now = drawable && drawable->is_visible();
  if (now == visible_) return;
  // Stored before the call, so a listener that asks is_visible() gets the new state.
  visible_ = now;
  DelegateStateVisibleChanged.invoke(now ? StateVisible::ENTER : StateVisible::EXIT);
}
