/*
 * Keeps turned copies of atlas pieces on one texture and answers a request with a rectangle there,
 * or with null. A request is looked up in a slot table first; on a miss the frames it was asked
 * for in a row are counted, and once there are enough the piece is given room, turned on the CPU
 * and uploaded. That count follows the frame number, so end_frame must run once per frame. Slots
 * are emptied all together, not singly, and the table's probing depends on this.
 */
#include "engine/platform/sdl/turned_sprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::sdl {

// Mixes in each field by xor and multiply, in the manner of FNV but 32 bits at a time. The last
// shift folds high bits down, because the tables index with the low 12 bits only.
std::size_t TurnedKey::hash() const {
  uint64_t h = 1469598103934665603ull;
  for (int v : {int(texture), piece.x, piece.y, piece.w, piece.h, flip, scale, angle}) h = (h ^ uint64_t(uint32_t(v))) * 1099511628211ull;
  return std::size_t(h ^ (h >> 29));
}

// Linear probing: gives the slot holding the key, or the first free one, where find may store it.
// The search ends at a free slot, so freeing one alone would hide keys placed beyond it.
TurnedSprites::Slot* TurnedSprites::lookup(const TurnedKey& key, std::size_t hash) {
  for (std::size_t i = 0; i < kSlots; ++i) {
    Slot& s = slots_[(hash + i) & (kSlots - 1)];
    if (!s.used || s.key == key) return &s;
  }
  return nullptr;
}

SDL_Texture* TurnedSprites::find(SDL_Renderer* renderer, const TurnedKey& key, const SDL_Surface* atlas_page, SDL_Rect* from) {
  const std::size_t hash = key.hash();
  Slot* slot = lookup(key, hash);
  if (!slot) return nullptr;
  if (slot->used) {
    *from = slot->at;
    return page_;
  }
  Asked& asked = asked_[hash & (kSlots - 1)];
  // Asked for in frames 10, 11 and 12, a key counts 1, 2, 3 and is kept in frame 12. A skipped
  // frame or another hash starts again at 1; a second request in the same frame changes nothing.
  if (asked.hash != hash || asked.frame + 1 < frame_) asked = {hash, frame_, 1};
  else if (asked.frame + 1 == frame_) asked = {hash, frame_, asked.frames + 1};
  // Stopping at half the slots, 2048, keeps probes short and leaves lookup a free slot to end on.
  if (asked.frames < kFramesToKeep || !atlas_page || full_ || kept_ * 2 >= int(kSlots)) return nullptr;

  const float s = float(key.scale) / 1024.0f;
  const double a = double(key.angle) * 2.0 * std::numbers::pi / double(kAngleSteps);
  const float width = float(key.piece.w) * s, height = float(key.piece.h) * s;
  // A margin, and the same parity as the turned extent, so that the picture's centre falls
  // where the quad's does and its pixels on the screen's.
  auto side = [](double extent) {
    // An extent of 10.4 gives 11 + 2 = 13, odd against the rounded 10, so 14; 10.6 rounds to 11
    // and stays 13. The 1e-3 stops float noise such as 10.0002 from adding a pixel.
    const int n = int(std::ceil(extent - 1e-3)) + 2;
    return (n - int(std::lround(extent))) % 2 ? n + 1 : n;
  };
  // The upright box around the turned piece: 40 by 20 at step 64, a quarter turn, needs 20 by 40,
  // with margins 22 by 42.
  const int w = side(std::fabs(std::cos(a)) * width + std::fabs(std::sin(a)) * height);
  const int h = side(std::fabs(std::sin(a)) * width + std::fabs(std::cos(a)) * height);
  if (w > kLargest || h > kLargest) {
    asked.frames = -1000000;  // never kept: do not ask again every frame
    return nullptr;
  }
  if (!page_) {
    page_ = SDL_CreateTexture(renderer, atlas_page->format->format, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!page_) return nullptr;
    SDL_SetTextureScaleMode(page_, SDL_ScaleModeNearest);
  }
  SDL_Rect at;
  if (!place(w, h, at)) return nullptr;
  if (!turn(key, atlas_page, w, h)) {
    asked.frames = -1000000;
    return nullptr;
  }
  SDL_UpdateTexture(page_, &at, pixels_.data(), w * 4);
  *slot = {key, at, true};
  ++kept_;
  *from = at;
  return page_;
}

// Fills shelves from left to right, each as tall as its tallest picture. At x 1000 a picture 30
// wide would pass 1024, so a new shelf starts below; with no height left either, the page counts
// as full until it is emptied.
bool TurnedSprites::place(int w, int h, SDL_Rect& at) {
  if (shelf_x_ + w > kPageSize) {
    shelf_y_ += shelf_h_;
    shelf_x_ = 0;
    shelf_h_ = 0;
  }
  if (shelf_y_ + h > kPageSize) {
    full_ = true;
    return false;
  }
  at = {shelf_x_, shelf_y_, w, h};
  shelf_x_ += w;
  shelf_h_ = std::max(shelf_h_, h);
  return true;
}

bool TurnedSprites::turn(const TurnedKey& key, const SDL_Surface* atlas_page, int w, int h) {
  const SDL_Rect& p = key.piece;
  if (p.x < 0 || p.y < 0 || p.w <= 0 || p.h <= 0 || p.x + p.w > atlas_page->w || p.y + p.h > atlas_page->h) return false;
  const float s = float(key.scale) / 1024.0f;
  const double a = double(key.angle) * 2.0 * std::numbers::pi / double(kAngleSteps);
  const float c = float(std::cos(a)), sn = float(std::sin(a));
  const float width = float(p.w) * s, height = float(p.h) * s;
  const auto* src = static_cast<const uint8_t*>(atlas_page->pixels);
  // Each pixel's centre taken back through the turn to the piece, nearest texel (as the
  // triangles sample it); "across" runs along the piece's top edge, "down" along its side.
  for (int y = 0; y < h; ++y) {
    uint32_t* row = pixels_.data() + std::size_t(y) * std::size_t(w);
    const float qy = float(y) + 0.5f - float(h) * 0.5f;
    for (int x = 0; x < w; ++x) {
      const float qx = float(x) + 0.5f - float(w) * 0.5f;
      // Turns the offset from the centre backwards and scales it to fractions of the piece, 0 to
      // 1; pixels outside that range stay transparent.
      float across = (qx * c + qy * sn) / width + 0.5f, down = (qy * c - qx * sn) / height + 0.5f;
      uint32_t texel = 0;
      if (across >= 0 && across < 1 && down >= 0 && down < 1) {
        if (key.flip & 1) across = 1 - across;
        if (key.flip & 2) down = 1 - down;
        // Mirroring turns 0 into exactly 1, which would read one texel past the piece without the
        // min.
        const int tx = p.x + std::min(p.w - 1, int(across * float(p.w)));
        const int ty = p.y + std::min(p.h - 1, int(down * float(p.h)));
        texel = reinterpret_cast<const uint32_t*>(src + std::size_t(ty) * std::size_t(atlas_page->pitch))[tx];
      }
      row[x] = texel;
    }
  }
  return true;
}

void TurnedSprites::empty_page() {
  std::fill(slots_.begin(), slots_.end(), Slot{});
  shelf_x_ = shelf_y_ = shelf_h_ = 0;
  full_ = false;
  kept_ = 0;
}

void TurnedSprites::forget(uint32_t texture) {
  for (const Slot& s : slots_)
    if (s.used && s.key.texture == texture) {
      empty_page();  // rare (a page changed): start the page again rather than leave holes
      return;
    }
}

void TurnedSprites::clear() {
  empty_page();
  std::fill(asked_.begin(), asked_.end(), Asked{});
  if (page_) SDL_DestroyTexture(page_);
  page_ = nullptr;
}

void TurnedSprites::end_frame() {
  // Drawn already: a full page can start again; what is still shown is turned again.
  if (full_ || kept_ * 2 >= int(kSlots)) empty_page();
  ++frame_;
}

}  // namespace engine::sdl
