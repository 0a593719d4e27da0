/*
 * Keeps one table of layer names, built with the defaults on first use and shared by the lookups
 * and define_layer. An empty string marks an unnamed slot.
 */
#include "engine/core/layers.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, kLayerCount>& names() {
  static std::array<std::string, kLayerCount> n = [] {
    std::array<std::string, kLayerCount> a;
    a[0] = "Default";
    a[1] = "TransparentFX";
    a[2] = "Ignore Raycast";
    a[4] = "Water";
    a[5] = "UI";
    a[8] = "Player";
    a[9] = "Enemy";
    a[10] = "OnlyPlayer_2";
    a[11] = "Bounds";
    a[12] = "Bullet";
    a[13] = "EnemyBullet";
    a[14] = "Trigger";
    a[15] = "Pickup";
    a[16] = "Decoration";
    a[17] = "WayPoint";
    a[18] = "PlayerZone";
    return a;
  }();
  return n;
}
}  // namespace

int layer_index(std::string_view name) {
  auto& n = names();
  // Unnamed slots are skipped so that an empty name gives -1 and not the first free slot; a
  // duplicated name gives its lowest index.
  for (int i = 0; i < kLayerCount; ++i)
    if (!n[i].empty() && n[i] == name) return i;
  return -1;
}

const std::string& layer_name(int index) {
  static const std::string none;
  return index >= 0 && index < kLayerCount ? names()[index] : none;
}

bool define_layer(int index, std::string_view name) {
  if (index < 0 || index >= kLayerCount) return false;
  // layer_name returns references into this table, so a reference taken earlier shows the new
  // name.
  names()[index] = std::string(name);
  return true;
}

}  // namespace engine
