#pragma once
// Clips what its object's children draw (and where they can be pressed) to its rectangle.
#include "engine/core/component.h"

namespace engine {

class RectMask : public Component {
  TREADFIRE_COMPONENT(RectMask)
};

}  // namespace engine
