/*
 * Turns the batches of a draw list into SDL render calls, keeping one uploaded texture per handle
 * id. draw() first discards what the registry released, flips the vertices and decodes new pages;
 * it then walks the batches in order, fetching textures through texture_for() and passing each
 * batch to submit(). There the software renderer gets the batch split by quad between draw_rect(),
 * turned_for() and leftover triangles, while other renderers get it whole. scaled_ and turned_
 * hold pictures derived from uploaded pages, so drop() clears them along with the texture.
 */
#include "engine/platform/sdl/sdl_frame_drawer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstddef>

#include "engine/core/log.h"
#include "engine/render/texture_registry.h"

namespace engine::sdl {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, uv) == offsetof(SDL_Vertex, tex_coord));

FrameDrawer::FrameDrawer(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  // If the query fails this stays false, and batches go whole to SDL_RenderGeometry.
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

FrameDrawer::~FrameDrawer() { release_all(); }

void FrameDrawer::release_all() {
  turned_.clear();
  scaled_.clear();
  for (auto& [id, u] : uploaded_)
    if (u.texture) SDL_DestroyTexture(u.texture);
  // This also forgets failed entries, so their textures are tried again when next drawn.
  uploaded_.clear();
}

void FrameDrawer::unload_pages() {
  for (auto it = uploaded_.begin(); it != uploaded_.end();) {
    // The page flag is set only after a picture has loaded, so the entry of an unreadable file
    // stays here and keeps its failed mark across scenes.
    if (!it->second.page) {
      ++it;
      continue;
    }
    it = drop(it);
  }
}

std::unordered_map<uint32_t, FrameDrawer::Uploaded>::iterator FrameDrawer::drop(
    std::unordered_map<uint32_t, Uploaded>::iterator it) {
  if (it->second.texture) SDL_DestroyTexture(it->second.texture);
  scaled_.forget(it->first);
  turned_.forget(it->first);
  // Erased last, because the calls above still read the id from the entry.
  return uploaded_.erase(it);
}

FrameDrawer::Uploaded* FrameDrawer::texture_for(TextureHandle handle, TextureRegistry& textures, SDL_Surface* decoded) {
  const TextureRegistry::Entry* entry = textures.find(handle);
  Uploaded* found = entry ? &uploaded_[handle.id] : nullptr;
  // A failed entry stays failed even when the version moves on; it is cleared only by dropping it.
  // A decoded picture that is not needed was still given to this call, so it is freed here.
  if (!found || found->failed || (found->texture && found->version == entry->version)) {
    if (decoded) SDL_FreeSurface(decoded);
    return found && !found->failed ? found : nullptr;
  }
  Uploaded& u = *found;

  if (!entry->file.empty()) {
    SDL_Surface* surface = decoded ? decoded : IMG_Load(entry->file.c_str());
    if (!surface) {
      log(entry->file + ": cannot load the texture: " + IMG_GetError());
      u.failed = true;
      return nullptr;
    }
    u.page = true;
    upload_page(handle.id, u, surface);
    SDL_FreeSurface(surface);
    // Pictures turned from the page's former pixels would be stale.
    turned_.forget(handle.id);
  } else {
    // Not marked as failed, so a dynamic texture without a size yet is tried again at the next
    // draw.
    if (entry->width <= 0 || entry->height <= 0) return nullptr;
    int w = 0, h = 0;
    if (u.texture) SDL_QueryTexture(u.texture, nullptr, nullptr, &w, &h);
    // A texture of the right size is kept and only its pixels are replaced; a new one is created
    // only when the size changes.
    if (!u.texture || w != entry->width || h != entry->height) {
      if (u.texture) SDL_DestroyTexture(u.texture);
      u.texture = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, entry->width, entry->height);
    }
    if (u.texture) {
      converted_.resize(entry->pixels.size());
      SDL_ConvertPixels(entry->width, entry->height, SDL_PIXELFORMAT_RGBA32, entry->pixels.data(), entry->width * 4,
                        kTextureFormat, converted_.data(), entry->width * 4);
      SDL_UpdateTexture(u.texture, nullptr, converted_.data(), entry->width * 4);
      // Only draw_rect() reads the opaque regions, and it runs only on the software renderer. The
      // pointer starts at the first pixel's alpha and steps four bytes a pixel.
      if (software_)
        u.opacity.set_source(&entry->pixels.data()->a, entry->width, entry->height, std::size_t(entry->width) * 4);
    }
  }
  if (!u.texture) {
    log_once("sdl texture:" + std::to_string(handle.id), std::string("cannot create a texture: ") + SDL_GetError());
    u.failed = true;
    return nullptr;
  }
  // Bilinear scaling costs the software renderer several times a plain copy.
  SDL_SetTextureScaleMode(u.texture, entry->linear_filter && !software_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  // Recorded only after success; from now on the early return above serves this texture until the
  // registry's version differs.
  u.version = entry->version;
  return &u;
}

namespace {

// Corners of a quad as DrawList::add_quad writes them (0 1 2, 0 2 3, clockwise from the
// top-left on screen), when it is an upright rectangle of one colour.
bool upright_quad(const SDL_Vertex* v, const uint32_t* q) {
  // The shared corners must repeat for q[5] to be the fourth corner; other index patterns are not
  // taken as quads.
  if (q[3] != q[0] || q[4] != q[2]) return false;
  const SDL_Vertex &a = v[q[0]], &b = v[q[1]], &c = v[q[2]], &d = v[q[5]];
  // Compared exactly: a quad turned even slightly fails here and is offered to turned_for()
  // instead.
  if (!(a.position.y == b.position.y && b.position.x == c.position.x && c.position.y == d.position.y &&
        d.position.x == a.position.x))
    return false;
  if (!(a.position.x < b.position.x && b.position.y < c.position.y)) return false;  // mirrored: leave to triangles
  auto same = [](const SDL_Color& x, const SDL_Color& y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
  return same(a.color, b.color) && same(a.color, c.color) && same(a.color, d.color);
}

}  // namespace

// Draws a quad that upright_quad() accepted, as a fill or a copy. Corners a and c alone give the
// rectangle, and a's colour stands for all four, which holds only after that check.
void FrameDrawer::draw_rect(const SDL_Vertex* v, const uint32_t* q, SDL_Texture* texture, uint32_t texture_id,
                            const OpaqueRegions* opacity, SDL_BlendMode blend) {
  const SDL_Vertex &a = v[q[0]], &c = v[q[2]];
  const SDL_FRect dst{a.position.x, a.position.y, c.position.x - a.position.x, c.position.y - a.position.y};
  const SDL_Color k = a.color;
  if (!texture) {
    // A fully opaque fill covers what is below it, so blending would cost time for the same
    // result. Additive fills keep their mode.
    SDL_SetRenderDrawBlendMode(renderer_, blend == SDL_BLENDMODE_BLEND && k.a == 255 ? SDL_BLENDMODE_NONE : blend);
    SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
    SDL_RenderFillRectF(renderer_, &dst);
    return;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  // Flipped pieces have their coordinates in falling order; the source rectangle needs them
  // rising, and the flip is passed separately.
  const float u0 = std::min(a.tex_coord.x, c.tex_coord.x), u1 = std::max(a.tex_coord.x, c.tex_coord.x);
  const float v0 = std::min(a.tex_coord.y, c.tex_coord.y), v1 = std::max(a.tex_coord.y, c.tex_coord.y);
  // Rounded to whole texels: u from 0.25 to 0.5 on a texture 256 wide gives x 64 and width 64.
  const SDL_Rect src{int(std::lround(u0 * float(tw))), int(std::lround(v0 * float(th))),
                     int(std::lround((u1 - u0) * float(tw))), int(std::lround((v1 - v0) * float(th)))};
  if (src.w <= 0 || src.h <= 0) return;
  const bool opaque = blend == SDL_BLENDMODE_BLEND && k.a == 255 && opacity && opacity->opaque(u0, v0, u1, v1);
  const int flip = (a.tex_coord.x > c.tex_coord.x ? SDL_FLIP_HORIZONTAL : 0) | (a.tex_coord.y > c.tex_coord.y ? SDL_FLIP_VERTICAL : 0);
  auto prepare = [&](SDL_Texture* t) {
    // Blend mode and tint stay on a texture between calls, and many quads share one, so they are
    // set before each copy.
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : blend);
    SDL_SetTextureColorMod(t, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(t, k.a);
  };

  // Same scale both ways and a page copy at that scale: a whole-pixel unscaled copy.
  const float sx = dst.w / float(src.w), sy = dst.h / float(src.h);
  float exact = 0;
  // A scale near 1 needs no scaled copy, and flipped quads go to SDL_RenderCopyExF below. A 32 by
  // 32 piece drawn at 48 by 48 asks for scale 1.5.
  if (!flip && std::fabs(sx - sy) <= 0.002f * sx && std::fabs(sx - 1.0f) > 1e-3f) {
    if (SDL_Texture* page = scaled_.find(texture_id, sx, &exact)) {
      const int x0 = int(std::lround(dst.x)), y0 = int(std::lround(dst.y));
      // Edges are rounded, not the width, so neighbours meet without a gap: x 10.4 and width 20.3
      // cover 10 to 31, and a quad starting at 30.7 begins at 31.
      const SDL_Rect to{x0, y0, int(std::lround(dst.x + dst.w)) - x0, int(std::lround(dst.y + dst.h)) - y0};
      // The source takes the target's size, so the copy stays unscaled even when rounding moved an
      // edge by a pixel.
      const SDL_Rect from{int(std::lround(u0 * float(tw) * exact)), int(std::lround(v0 * float(th) * exact)), to.w, to.h};
      if (to.w <= 0 || to.h <= 0) return;
      prepare(page);
      SDL_RenderCopy(renderer_, page, &from, &to);
      return;
    }
  }
  prepare(texture);
  if (flip) SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
  else SDL_RenderCopyF(renderer_, texture, &src, &dst);
}

// Tries to show a turned quad as an upright copy of a picture turned beforehand. It measures the
// quad's two edges, refuses shapes that a turn with one even scale cannot give, and builds a key
// of piece, flip, scale and angle for turned_ to look up.
SDL_Texture* FrameDrawer::turned_for(const SDL_Vertex* v, const uint32_t* q, SDL_Texture* texture, uint32_t texture_id,
                                     SDL_Rect* from, SDL_Rect* dst) {
  if (q[3] != q[0] || q[4] != q[2]) return nullptr;
  const SDL_Vertex &a = v[q[0]], &b = v[q[1]], &c = v[q[2]], &d = v[q[5]];
  auto same = [](const SDL_Color& x, const SDL_Color& y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
  if (!same(a.color, b.color) || !same(a.color, c.color) || !same(a.color, d.color)) return nullptr;
  const SDL_FPoint eu{b.position.x - a.position.x, b.position.y - a.position.y};
  const SDL_FPoint ev{d.position.x - a.position.x, d.position.y - a.position.y};
  const float du = b.tex_coord.x - a.tex_coord.x, dv = d.tex_coord.y - a.tex_coord.y;
  // A whole picture piece: across the quad only u changes, down it only v.
  if (b.tex_coord.y != a.tex_coord.y || d.tex_coord.x != a.tex_coord.x || du == 0 || dv == 0) return nullptr;
  // The fourth corner must close a parallelogram to within half a pixel, since the checks below
  // measure only the two edges from a.
  if (std::fabs(c.position.x - (b.position.x + ev.x)) > 0.5f || std::fabs(c.position.y - (b.position.y + ev.y)) > 0.5f)
    return nullptr;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const float pw = std::fabs(du) * float(tw), ph = std::fabs(dv) * float(th);
  const float lu = std::hypot(eu.x, eu.y), lv = std::hypot(ev.x, ev.y);
  // Keeps the divisions below away from zero and leaves tiny quads to triangles.
  if (pw < 1 || ph < 1 || lu < 1 || lv < 1) return nullptr;
  const float su = lu / pw, sv = lv / ph;
  // Same scale both ways, square corners, not mirrored, not huge.
  if (std::fabs(su - sv) > 0.01f * su || std::fabs(eu.x * ev.x + eu.y * ev.y) > 0.01f * lu * lv) return nullptr;
  // With y downwards the cross product is positive for an unmirrored quad: edges (10, 0) and (0,
  // 10) give 100, while (10, 0) and (0, -10) give -100.
  if (eu.x * ev.y - eu.y * ev.x <= 0 || lu * lv > 512.0f * 512.0f) return nullptr;
  TurnedKey key;
  key.texture = texture_id;
  key.piece = {int(std::lround(std::min(a.tex_coord.x, b.tex_coord.x) * float(tw))),
               int(std::lround(std::min(a.tex_coord.y, d.tex_coord.y) * float(th))), int(std::lround(pw)), int(std::lround(ph))};
  key.flip = (du < 0 ? 1 : 0) | (dv < 0 ? 2 : 0);
  // In steps of 1/1024, so nearly equal scales share one turned picture: 1.5 becomes 1536.
  key.scale = int(std::lround(su * 1024.0f));
  const double turns = std::atan2(double(eu.y), double(eu.x)) / (2.0 * std::numbers::pi);
  // atan2 gives half a turn either way and % keeps the sign, so the steps are added and reduced
  // again. A quarter turn back, -0.25, ends at three quarters of the steps.
  key.angle = int(((std::lround(turns * TurnedSprites::kAngleSteps) % TurnedSprites::kAngleSteps) + TurnedSprites::kAngleSteps) %
                  TurnedSprites::kAngleSteps);
  SDL_Texture* turned = turned_.find(renderer_, key, scaled_.source(texture_id), from);
  if (!turned) return nullptr;
  // The turned picture is placed by the quad's centre, the midpoint of its diagonal, and keeps its
  // own size, so it lands on whole pixels unscaled.
  const float cx = (a.position.x + c.position.x) * 0.5f, cy = (a.position.y + c.position.y) * 0.5f;
  *dst = {int(std::lround(cx - float(from->w) * 0.5f)), int(std::lround(cy - float(from->h) * 0.5f)), from->w, from->h};
  return turned;
}

void FrameDrawer::submit(const DrawBatch& b, const uint32_t* indices, SDL_Texture* texture, const OpaqueRegions* opacity) {
  const SDL_BlendMode blend = b.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  const SDL_Vertex* v = vertices_.data() + b.first_vertex;
  auto triangles = [&](uint32_t first, uint32_t count) {
    if (count == 0) return;
    if (texture) {
      // draw_rect() may have left its tint on this same texture. Geometry takes its colours from
      // the vertices, so the texture's own tint must be neutral.
      SDL_SetTextureBlendMode(texture, blend);
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, blend);
    }
    SDL_RenderGeometry(renderer_, texture, v, int(b.vertex_count), reinterpret_cast<const int*>(indices + first), int(count));
  };
  // An index count that is not a multiple of six cannot be all quads, so the batch is not split.
  if (!software_ || b.index_count % 6 != 0) {
    triangles(0, b.index_count);
    return;
  }
  uint32_t run = 0;  // first index of the pending triangles
  for (uint32_t i = 0; i < b.index_count; i += 6) {
    const bool upright = upright_quad(v, indices + i);
    SDL_Rect from, to;
    SDL_Texture* turned = upright || !texture ? nullptr : turned_for(v, indices + i, texture, b.texture.id, &from, &to);
    if (!upright && !turned) continue;
    // The triangles waiting before this quad go first, or overlapping sprites would change order.
    // With three quads and only the second upright, this draws indices 0 to 5, then the rectangle,
    // and the call after the loop draws 12 to 17.
    triangles(run, i - run);
    if (upright) {
      draw_rect(v, indices + i, texture, b.texture.id, opacity, blend);
    } else {
      const SDL_Color k = v[indices[i]].color;
      SDL_SetTextureBlendMode(turned, blend);
      SDL_SetTextureColorMod(turned, k.r, k.g, k.b);
      SDL_SetTextureAlphaMod(turned, k.a);
      SDL_RenderCopy(renderer_, turned, &from, &to);
    }
    run = i + 6;
  }
  triangles(run, b.index_count - run);
}

void FrameDrawer::draw(const DrawList& list, TextureRegistry& textures, int output_height) {
  // Ids mean something only within one registry; with another, the same id could name a different
  // picture.
  if (registry_id_ != textures.instance_id()) {
    release_all();
    registry_id_ = textures.instance_id();
  }
  released_.clear();
  textures.take_released(released_);
  // A released texture may never have been drawn here, so a missing entry is normal. Dropping
  // comes before the batches, so they cannot pick up a released entry.
  for (TextureHandle h : released_)
    if (auto it = uploaded_.find(h.id); it != uploaded_.end()) drop(it);

  // The list's pixels grow upwards; SDL's downwards from the top of the target.
  const float flip = float(output_height);
  const auto& source = list.vertices();
  vertices_.resize(source.size());
  for (std::size_t i = 0; i < source.size(); ++i) {
    const DrawVertex& v = source[i];
    // With an output height of 720, a vertex at y 20 moves to 700.
    vertices_[i] = {{v.position.x, flip - v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}};
  }

  // Done before the clock starts, so decoding does not count as drawing time.
  decode_pages(list, textures);
  const uint64_t start = SDL_GetPerformanceCounter();
  // The copies the last frame asked for, made before this one draws, which is as soon as they
  // can be used: the first frame then shows without waiting for them.
  if (software_) scaled_.end_frame(renderer_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  // A value no drawable batch carries, so the first one sets its own clip; later batches with an
  // equal clip skip the call.
  ClipRect current_clip{-1, -1, -1, -1};
  const auto& indices = list.indices();
  for (const DrawBatch& b : list.batches()) {
    if (b.clip.empty() || b.index_count == 0) continue;
    if (!(b.clip == current_clip)) {
      current_clip = b.clip;
      // SDL wants the top edge, the list gives the bottom one: y 10 and height 100 in a 720 high
      // output give 610.
      SDL_Rect r{b.clip.x, output_height - (b.clip.y + b.clip.h), b.clip.w, b.clip.h};
      SDL_RenderSetClipRect(renderer_, &r);
    }
    Uploaded* uploaded = nullptr;
    if (b.texture) {
      uploaded = texture_for(b.texture, textures);
      if (!uploaded) continue;  // reported once when it failed
    }
    submit(b, indices.data() + b.first_index, uploaded ? uploaded->texture : nullptr, uploaded ? &uploaded->opacity : nullptr);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  // SDL may queue render commands; flushing runs them now, so the time measured below includes
  // their work.
  SDL_RenderFlush(renderer_);
  if (software_) turned_.end_frame();
  last_sdl_seconds_ = double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
}

}  // namespace engine::sdl
