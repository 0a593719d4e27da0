/*
 * Combines the clock's ticks with the source's current seed by exclusive or, so both affect the
 * result.
 */
#include "game/bosses/boss_seed.h"

#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"

void reseed_from_clock(engine::Runtime& runtime) {
  auto ticks = uint64_t(engine::utc_now_ticks(runtime.device()));
  runtime.random().set_seed(ticks ^ runtime.random().seed());
}
