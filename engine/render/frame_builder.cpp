/*
 * Turns the registered drawables, cameras and screen layers into one ordered draw list. Drawables
 * are measured once into prepared_, then each camera filters that list into visible_, sorts it and
 * lets the survivors draw inside its own clip. Screen layers follow once the cameras are done, and
 * the statistics are completed from the finished list.
 */
#include "engine/render/frame_builder.h"

#include <algorithm>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/render/drawable.h"
#include "engine/render/post_processing.h"
#include "engine/render/render_context.h"
#include "engine/render/screen_layer.h"

namespace engine {
namespace {

// Stable and allocation-free (std::stable_sort takes a buffer each call); the lists are short.
template <class T, class Less>
void insertion_sort(std::vector<T>& v, Less less) {
  // An element moves left only while strictly less than its neighbour, so equal ones keep their
  // order.
  for (std::size_t i = 1; i < v.size(); ++i)
    for (std::size_t j = i; j > 0 && less(v[j], v[j - 1]); --j) std::swap(v[j], v[j - 1]);
}

}  // namespace

uint64_t FrameBuilder::rank(int sorting_layer_order, int order_in_layer) {
  // The layer fills the high half and so outweighs the order. Flipping the sign bit makes signed
  // orders compare correctly as unsigned: -1 becomes 0x7FFFFFFF and 0 becomes 0x80000000.
  return (uint64_t(uint32_t(sorting_layer_order)) << 32) | uint64_t(uint32_t(order_in_layer) ^ 0x80000000u);
}

void FrameBuilder::sort_items(std::vector<Item>& items) {
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.z != b.z) return a.z > b.z;
    // Texture decides only between items equal in rank and z, where grouping cannot override the
    // requested order.
    if (a.texture != b.texture) return a.texture < b.texture;
    return a.serial < b.serial;
  });
}

void FrameBuilder::build(RenderContext& context, DrawList& list) {
  const int screen_w = context.screen_width(), screen_h = context.screen_height();
  list.reset(screen_w, screen_h);
  FrameStats& stats = context.stats();
  stats = {};

  prepared_.clear();
  for (Drawable* d : context.drawables()) {
    if (!d->is_active_and_enabled()) continue;
    ++stats.drawables_seen;
    Item item;
    // Such a drawable has already been counted as seen, but no camera will consider it.
    if (!d->world_bounds(item.box)) continue;
    item.rank = rank(d->sorting_layer_order(), d->order_in_layer());
    item.z = d->sort_z();
    item.texture = d->sort_texture().id;
    item.serial = d->serial();
    item.drawable = d;
    item.layer = d->object().layer();
    prepared_.push_back(item);
  }

  cameras_.clear();
  for (Camera* c : context.cameras())
    if (c->is_active_and_enabled()) cameras_.push_back(c);
  // Lower depth is drawn first; cameras of equal depth stay in the context's order.
  insertion_sort(cameras_, [](Camera* a, Camera* b) { return a->m_depth < b->m_depth; });

  for (Camera* camera : cameras_) {
    const CameraView view = camera->draw_view(screen_w, screen_h);
    if (view.pixels.empty()) continue;
    ++stats.cameras;
    list.push_clip(view.pixels);
    if (camera->m_clear)
      list.add_rect({float(view.pixels.x), float(view.pixels.y), float(view.pixels.w), float(view.pixels.h)},
                    to_rgba8(camera->m_background_color));

    visible_.clear();
    const unsigned mask = unsigned(camera->m_culling_mask);
    for (const Item& item : prepared_)
      if ((mask & layer_bit(item.layer)) && item.box.overlaps(view.world)) visible_.push_back(item);
    sort_items(visible_);
    stats.drawables_drawn += int(visible_.size());

    DrawContext ctx{list, view, context.atlas(), context.textures()};
    for (const Item& item : visible_) item.drawable->draw(ctx);

    if (auto* post = camera->object().get_component<PostProcessing>(); post && post->is_active_and_enabled())
      post->draw(list, view.pixels);
    // A drawable or the post-processing may have changed the blend, so the next camera starts from
    // Alpha again.
    list.set_blend(BlendMode::Alpha);
    list.pop_clip();
  }

  // Sorting works on layers_, so the context's own list keeps its order.
  layers_ = context.screen_layers();
  insertion_sort(layers_, [](ScreenLayer* a, ScreenLayer* b) { return a->screen_order() < b->screen_order(); });
  for (ScreenLayer* layer : layers_) {
    layer->draw_screen(list);
    list.set_blend(BlendMode::Alpha);
  }

  stats.triangles = list.triangle_count();
  stats.batches = list.batches().size();
}

}  // namespace engine
