#pragma once
// Which object layers touch each other (contacts only; queries take their own masks), and
// layer masks built from names.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/core/layers.h"

namespace engine {

// Every layer; and every layer but "Ignore Raycast", the usual mask of ray casts.
constexpr uint32_t kAllLayers = 0xffffffffu;
constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);

// The mask of the named layers. An unknown name is logged once and adds nothing.
uint32_t layer_mask(std::initializer_list<std::string_view> names);

// A symmetric 32 x 32 table: layer a touches layer b exactly when b touches a.
class LayerMatrix {
 public:
  // The game's defaults (docs/physics.md lists them).
  LayerMatrix();

  bool collides(int a, int b) const;
  // Out-of-range indices are ignored; unknown names are logged once and return false.
  void set_collides(int a, int b, bool collide);
  bool set_collides(std::string_view a, std::string_view b, bool collide);
  bool collides(std::string_view a, std::string_view b) const;
  // The layers that layer a touches (0 for an index out of range).
  uint32_t row(int a) const;
  void set_row(int a, uint32_t mask);
  // Nothing touches anything.
  void clear();

  // Bumped on every change, so that the world refilters only when something changed.
  uint32_t version() const { return version_; }

 private:
  uint32_t rows_[kLayerCount] = {};
  uint32_t version_ = 0;
};

}  // namespace engine
