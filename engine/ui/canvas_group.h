#pragma once
// A transparency group: its alpha multiplies everything below it, and it can make its
// subtree non-interactable or let pointers pass through it.
#include "engine/assets/fields.h"
#include "engine/core/component.h"

namespace engine {

class CanvasGroup : public Component {
  TREADFIRE_COMPONENT(CanvasGroup)
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocks_raycasts = true;
  bool ignore_parent_groups = false;  // the groups above this one stop counting

  static void fields(Fields<CanvasGroup>& f) {
    f.add("alpha", &CanvasGroup::alpha)
        .add("interactable", &CanvasGroup::interactable)
        .add("blocks_raycasts", &CanvasGroup::blocks_raycasts)
        .add("ignore_parent_groups", &CanvasGroup::ignore_parent_groups);
  }
};

// What the groups above (and on) an object add up to.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocks_raycasts = true;
  // Folds in the enabled groups of one object.
  void apply(const class Object& object);
};
GroupState group_state_of(const Object& object);

}  // namespace engine
