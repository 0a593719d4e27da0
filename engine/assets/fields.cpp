/*
 * Resolves the object paths and colours that data files hold, for the setting readers: a path that
 * cannot be resolved gives null, and a malformed colour gives false.
 */
#include "engine/assets/fields.h"

#include <cstdlib>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

Object* resolve_object_path(Object* root, std::string_view path) {
  if (!root) return nullptr;
  if (path.empty() || path == ".") return root;
  // A leading slash searches the whole scene, not just below root.
  if (path.front() == '/') return root->scene().find(path.substr(1));
  return root->find(path);
}

namespace {
bool hex_byte(std::string_view s, std::size_t at, float& out) {
  if (at + 2 > s.size()) return false;
  int v = 0;
  for (std::size_t i = at; i < at + 2; ++i) {
    char c = s[i];
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (d < 0) return false;
    v = v * 16 + d;
  }
  // In "#ff8000" the pair "80" gives 8 * 16 + 0 = 128, so out is 128 / 255, about 0.5.
  out = float(v) / 255.0f;
  return true;
}
}  // namespace

bool read_color(const DataValue& v, Color& out) {
  if (v.is_string()) {
    std::string_view s = v.text;
    if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return false;
    // Filled apart from out, so a bad digit leaves the caller's colour unchanged.
    Color c;
    if (!hex_byte(s, 1, c.r) || !hex_byte(s, 3, c.g) || !hex_byte(s, 5, c.b)) return false;
    c.a = 1;
    if (s.size() == 9 && !hex_byte(s, 7, c.a)) return false;
    out = c;
    return true;
  }
  if (v.is_array() && (v.items.size() == 3 || v.items.size() == 4)) {
    // Alpha stays 1 when three numbers are given.
    float f[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < v.items.size(); ++i) {
      if (!v.items[i].is_number()) return false;
      f[i] = float(v.items[i].number());
    }
    out = {f[0], f[1], f[2], f[3]};
    return true;
  }
  return false;
}

}  // namespace engine
