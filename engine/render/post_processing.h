#pragma once
// A cheap full-screen effect on a camera: a vignette darkening the edges of its viewport.
// Put it on the camera's object; enabling or disabling the component switches it on or off.
// It only covers bands at the edges, so the software renderer pays little for it.
#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/render/draw_list.h"

namespace engine {

class PostProcessing : public Component {
  TREADFIRE_COMPONENT(PostProcessing)
 public:
  float m_vignette_intensity = 0.45f;     // opacity in the corners, 0..1
  float m_vignette_radius = 0.7f;         // clear middle: fraction of the viewport's half size
  Color m_vignette_color{0, 0, 0, 1};

  static void fields(Fields<PostProcessing>& f);

  // Adds the effect over a viewport (the frame builder calls it after the camera's world).
  void draw(DrawList& list, const ClipRect& viewport) const;
};

}  // namespace engine
