/*
 * Keeps a drawable registered with the runtime's RenderContext while it is enabled, and supplies
 * the layer order, default z and camera test used to order and cull it. The context pointer and
 * the layer order are cached on first use.
 */
#include "engine/render/drawable.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/render_context.h"
#include "engine/render/sorting_layers.h"

namespace engine {

void Drawable::fields(Fields<Drawable>& f) {
  f.add("m_sorting_layer", &Drawable::m_sorting_layer).add("m_order_in_layer", &Drawable::m_order_in_layer);
}

int Drawable::sorting_layer_order() {
  // Comparing names here also catches direct writes to m_sorting_layer, which bypass the setter.
  if (layer_order_ < 0 || resolved_layer_ != m_sorting_layer) {
    resolved_layer_ = m_sorting_layer;
    layer_order_ = engine::sorting_layer_order(m_sorting_layer);
  }
  return layer_order_;
}

RenderContext& Drawable::render_context() {
  if (!context_) context_ = &RenderContext::of(runtime());
  return *context_;
}

float Drawable::sort_z() { return object().position().z; }

bool Drawable::is_visible() {
  if (!is_active_and_enabled()) return false;
  RenderContext* ctx = RenderContext::find(runtime());
  if (!ctx) return false;
  WorldBounds box;
  if (!world_bounds(box)) return false;
  for (Camera* camera : ctx->cameras())
    if (camera->sees(box, object().layer())) return true;
  return false;
}

void Drawable::on_enable() { render_context().add_drawable(this); }

void Drawable::on_disable() {
  // Looks the context up with a null check, so disabling does nothing when the runtime has none.
  if (RenderContext* ctx = RenderContext::find(runtime())) ctx->remove_drawable(this);
}

}  // namespace engine
