#pragma once
// The objects of one canvas in drawing order (parents before children, siblings in order),
// each with its frame, the transparency groups above it and its clip. Drawing walks it
// forwards, pointer hit tests backwards.
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;
class Object;

struct UiNode {
  Object* object = nullptr;
  UiFrame frame;
  GroupState groups;
  bool clipped = false;
  Rect clip;  // canvas units, when clipped
};

// Active objects only; a canvas that is not the outermost one of its tree gives nothing.
void collect_ui_nodes(const Canvas& canvas, Vec2 screen, std::vector<UiNode>& out);

// The frame of one object under its canvas (walking up); false when it has no canvas.
bool ui_frame_of(const Object& object, Vec2 screen, UiFrame& out, const Canvas** canvas = nullptr);

// The outermost enabled canvas above (or on) the object.
const Canvas* root_canvas_of(const Object& object);

}  // namespace engine
