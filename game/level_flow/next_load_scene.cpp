/*
 * Hands out the runtime's single NextLoadScene, so callers share one object.
 */
#include "game/level_flow/next_load_scene.h"

#include "engine/core/runtime.h"

NextLoadScene& NextLoadScene::instance(engine::Runtime& runtime) { return runtime.single_instance<NextLoadScene>(); }
