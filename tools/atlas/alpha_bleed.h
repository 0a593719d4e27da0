#pragma once
#include "image.h"

namespace atlas {

// Gives fully transparent pixels the colour of their visible neighbours (alpha stays 0),
// so that filtering at a sprite's soft edge blends towards its own colour, not black.
// Spreads `passes` pixels outwards from the visible area.
void bleed_colour_into_transparency(Image& image, int passes);

}  // namespace atlas
