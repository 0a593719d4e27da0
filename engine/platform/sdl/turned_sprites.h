#pragma once
// Turned (rotated) sprites for the software renderer. SDL draws a turned quad as two
// triangles, several times the cost of copying the same pixels upright; and SDL 2.26's own
// rotated copy clips a part of a texture. So a piece of an atlas page, at one scale and one
// of kAngleSteps angles, is turned once on the CPU into a page of turned pictures, and frames
// copy it from there upright. A piece is turned only once it has been asked for in
// kFramesToKeep frames running: what keeps turning (a tank, a puff of smoke) asks for a new
// angle every frame or two and stays triangles; track marks, wrecks, shots in flight and
// waiting tanks are kept. The page and the tables are made once: nothing is allocated per
// frame. When the page is full it is emptied after the frame and fills again.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::sdl {

struct TurnedKey {
  uint32_t texture = 0;
  SDL_Rect piece{};  // on the atlas page, pixels
  int flip = 0;      // 1: mirrored across, 2: upside down
  int scale = 0;     // screen pixels per page pixel, x1024
  int angle = 0;     // step of kAngleSteps, clockwise on screen
  bool operator==(const TurnedKey& o) const {
    return texture == o.texture && piece.x == o.piece.x && piece.y == o.piece.y && piece.w == o.piece.w &&
           piece.h == o.piece.h && flip == o.flip && scale == o.scale && angle == o.angle;
  }
  std::size_t hash() const;
};

class TurnedSprites {
 public:
  static constexpr int kAngleSteps = 256;  // 1.4 degrees: under 0.4 px at a tank's edge
  static constexpr int kFramesToKeep = 3;
  static constexpr int kPageSize = 1024;   // 4 MB
  static constexpr int kLargest = 256;     // a turned picture's side at most

  TurnedSprites() = default;
  TurnedSprites(const TurnedSprites&) = delete;
  TurnedSprites& operator=(const TurnedSprites&) = delete;
  ~TurnedSprites() { clear(); }

  // Where the turned picture for the key lies on the page (*from) and the page, made from the
  // atlas page's pixels (ARGB8888) once it has been asked for in kFramesToKeep frames running;
  // null: draw it another way.
  SDL_Texture* find(SDL_Renderer* renderer, const TurnedKey& key, const SDL_Surface* atlas_page, SDL_Rect* from);
  // Forgets what was turned from an atlas page (it changed or went).
  void forget(uint32_t texture);
  // Frees the page (before the renderer goes).
  void clear();
  void end_frame();

  int kept() const { return kept_; }

 private:
  struct Slot {
    TurnedKey key;
    SDL_Rect at{};
    bool used = false;
  };
  struct Asked {
    std::size_t hash = 0;
    uint64_t frame = 0;
    int frames = 0;  // running
  };
  static constexpr std::size_t kSlots = 4096;  // a power of two, well above what a page holds
  Slot* lookup(const TurnedKey& key, std::size_t hash);
  bool place(int w, int h, SDL_Rect& at);
  void empty_page();
  bool turn(const TurnedKey& key, const SDL_Surface* atlas_page, int w, int h);

  SDL_Texture* page_ = nullptr;
  std::vector<Slot> slots_ = std::vector<Slot>(kSlots);
  // Not kept yet: a key's hash and the frames it has been asked for, in a fixed table (a
  // clash only delays keeping one of the two).
  std::vector<Asked> asked_ = std::vector<Asked>(kSlots);
  std::vector<uint32_t> pixels_ = std::vector<uint32_t>(std::size_t(kLargest) * kLargest);
  int shelf_x_ = 0, shelf_y_ = 0, shelf_h_ = 0;
  bool full_ = false;
  int kept_ = 0;
  uint64_t frame_ = 1;
};

}  // namespace engine::sdl
