/*
 * Registers the seven component types of the renderer with the global component registry;
 * RenderContext is not among them, since its runtime creates it on first use.
 */
#include "engine/assets/component_registry.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_processing.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_grid_renderer.h"

namespace engine {

void register_render_components() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<SpriteRenderer>();
  r.add<LineRenderer>();
  r.add<ParticleSystem>();
  r.add<Animator>();
  r.add<Camera>();
  r.add<PostProcessing>();
  r.add<TileGridRenderer>();
}

}  // namespace engine
