#include "engine/render/post_processing.h"

#include <algorithm>
#include <cmath>


namespace engine {

void PostProcessing::fields(Fields<PostProcessing>& f) {
  f.add("m_vignette_intensity", &PostProcessing::m_vignette_intensity)
      .add("m_vignette_radius", &PostProcessing::m_vignette_radius)
      .add("m_vignette_color", &PostProcessing::m_vignette_color);
}

void PostProcessing::draw(DrawList& list, const ClipRect& viewport) const {
  const float intensity = clamp01(m_vignette_intensity) * clamp01(m_vignette_color.a);
  if (intensity <= 0 || viewport.empty()) return;
  // Bands of plain strips along each edge, darker towards it; where two bands meet in a
  // corner they add up. Upright plain rectangles are the software renderer's cheapest draw,
  // and the strips never overlap, so thinner ones (smoother steps) cost no more fill. Their
  // edges sit on whole pixels: a renderer rounding fractional edges leaves bright seams.
  const float x0 = float(viewport.x), y0 = float(viewport.y), w = float(viewport.w), h = float(viewport.h);
  const float depth = 1.0f - clampf(m_vignette_radius, 0.0f, 1.0f);  // of the half size
  const float band_x = w * 0.5f * depth, band_y = h * 0.5f * depth;
  if (band_x < 1 && band_y < 1) return;
  const int strips = std::clamp(int(std::max(band_x, band_y) / 2), 12, 160);  // about 2 pixels each
  list.push_clip(viewport);
  for (int i = 0; i < strips; ++i) {
    const float outer = float(i) / float(strips), inner = float(i + 1) / float(strips);
    const float fade = 1.0f - (outer + inner) * 0.5f;
    Color c = m_vignette_color;
    c.a = intensity * fade * fade;
    const Rgba8 colour = to_rgba8(c);
    const float dx = std::round(band_x * outer), wx = std::round(band_x * inner) - dx;
    const float dy = std::round(band_y * outer), hy = std::round(band_y * inner) - dy;
    if (wx > 0) {
      list.add_rect({x0 + dx, y0, wx, h}, colour);           // left
      list.add_rect({x0 + w - dx - wx, y0, wx, h}, colour);  // right
    }
    if (hy > 0) {
      list.add_rect({x0, y0 + dy, w, hy}, colour);           // bottom
      list.add_rect({x0, y0 + h - dy - hy, w, hy}, colour);  // top
    }
  }
  list.pop_clip();
}

}  // namespace engine
