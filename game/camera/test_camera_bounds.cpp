/*
 * Turns both trigger callbacks into one state event, without saying which collider.
 */
#include "game/camera/test_camera_bounds.h"

void TestCameraBounds::on_trigger_enter(engine::Collider&) { DelegateStateChanged.invoke(State::ENTER); }

void TestCameraBounds::on_trigger_exit(engine::Collider&) { DelegateStateChanged.invoke(State::EXIT); }
