#pragma once
// A boss reseeds the game's random source from the device clock when it is made. The clock of
// headless runs stands still, and the run's own seed is mixed in, so a seeded run repeats.
namespace engine {
class Runtime;
}

void reseed_from_clock(engine::Runtime& runtime);
