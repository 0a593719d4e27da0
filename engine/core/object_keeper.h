#pragma once

namespace engine {

class Object;

// Whoever keeps objects outside the scene tree (the pool's buckets) hears when one of them ends.
class ObjectKeeper {
 public:
  virtual void forget(Object* object) = 0;

 protected:
  ~ObjectKeeper() = default;
};

}  // namespace engine
