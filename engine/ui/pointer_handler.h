#pragma once
// What receives a pointer that landed on an interface graphic. The handler nearest above
// the graphic that was hit gets the press; it then keeps that pointer (moves and the
// release come to it wherever they happen) until it is let go or cancelled.
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Canvas;
class UiSystem;

struct PointerContact {
  int64_t id = 0;
  Vec2 position;        // screen pixels, y up
  Vec2 press_position;  // where it went down
  const Canvas* canvas = nullptr;  // the canvas of the handler
  UiSystem* ui = nullptr;
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // False: the press is swallowed here all the same (a disabled button still covers what
  // is behind it) but no moves or release follow.
  virtual bool pointer_down(const PointerContact& contact) = 0;
  virtual void pointer_move(const PointerContact&) {}
  // over_self: the pointer was let go over this handler (a click, for a button). A
  // cancelled pointer (lost touch, handler gone) comes here with over_self false.
  virtual void pointer_up(const PointerContact&, bool over_self) { (void)over_self; }
  // Fingertip-sized hit area in points: the hit rectangle grows to at least this size.
  virtual float min_touch_points() const { return 0; }
};

}  // namespace engine
