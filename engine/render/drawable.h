#pragma once
// Base of what cameras draw in the world: sprites, lines, particles. It sorts by sorting
// layer, then order in layer, then z (a larger z is farther away and drawn first), and adds
// itself to the RenderContext while enabled.
#include <string>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace engine {

class RenderContext;
class SpriteAtlas;
class TextureRegistry;

// What a drawable needs while it adds its triangles for one camera.
struct DrawContext {
  DrawList& list;
  const CameraView& view;
  SpriteAtlas& atlas;
  TextureRegistry& textures;
};

class Drawable : public Component {
 public:
  std::string m_sorting_layer = "Default";
  int m_order_in_layer = 0;

  static void fields(Fields<Drawable>& f);

  const std::string& sorting_layer() const { return m_sorting_layer; }
  void set_sorting_layer(std::string name) { m_sorting_layer = std::move(name); }
  int order_in_layer() const { return m_order_in_layer; }
  void set_order_in_layer(int order) { m_order_in_layer = order; }
  // The layer's position in the drawing order (resolved from the name, cached).
  int sorting_layer_order();

  // World box of what it draws now; false when it draws nothing.
  virtual bool world_bounds(WorldBounds& out) = 0;
  // Texture of its triangles, used to keep equal-ranked neighbours in one batch.
  virtual TextureHandle sort_texture() = 0;
  // World z used for sorting.
  virtual float sort_z();
  virtual void draw(DrawContext& ctx) = 0;

  // On screen for at least one active camera now (also headless: it is computed, not drawn).
  bool is_visible();
  uint64_t serial() const { return serial_; }

  // The runtime's drawing state (looked up once).
  RenderContext& render_context();

  // Subclasses that override these call them first.
  void on_enable() override;
  void on_disable() override;

 private:
  friend class RenderContext;
  RenderContext* context_ = nullptr;  // lives as long as the runtime
  int slot_ = -1;        // index in RenderContext::drawables()
  uint64_t serial_ = 0;  // when it was enabled: the last tie-breaker of the sort
  std::string resolved_layer_;
  int layer_order_ = -1;
};

}  // namespace engine
