#pragma once
// A service the runtime keeps for its whole life: the messenger, the pool, input, assets. Each
// lives in its own layer above this one; the runtime makes it on first use (see
// Runtime::service) and tells it when a frame begins and when a scene was unloaded.
#include <cstdint>

namespace engine {

class RuntimeService {
 public:
  virtual ~RuntimeService() = default;
  // Also called once when the service is made, with the frame then running.
  virtual void begin_frame(int64_t frame) {}
  // After every object of the unloaded scene is gone.
  virtual void scene_unloaded() {}
};

}  // namespace engine
