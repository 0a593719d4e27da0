#pragma once
// Turns a checked description into audio. Pure: the same description gives the same samples.
#include "audio.h"
#include "description.h"

namespace synth {

Audio render_effect(const Effect& effect);
Audio render_music(const Music& music);
Audio render(const Description& description);

}  // namespace synth
