/*
 * Turns the two wrap flags into the one word that names them.
 */
#include "sprite_meta.h"

namespace atlas {

std::string wrap_name(Wrap wrap) {
  if (wrap.x && wrap.y) return "xy";
  if (wrap.x) return "x";
  if (wrap.y) return "y";
  return "none";
}

}  // namespace atlas
