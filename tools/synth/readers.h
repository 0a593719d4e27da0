#pragma once
// The readers of each part of a description, shared by read_description.cpp and read_music.cpp.
#include <functional>
#include <string>

#include "description.h"
#include "json_fields.h"

namespace synth {

struct LayerRules {
  bool needs_pitch = false;  // effects: tonal layers must give their pitch
  bool steady = false;       // loops: no sweeps, no envelope, no timing
};

Layer read_layer(const Field& field, const LayerRules& rules);
std::vector<Layer> read_layers(const Field& list, const LayerRules& rules);

// An instrument of a piece of music: its own "layers", or "use" of a shared instrument that
// `load_shared` reads (it throws DescriptionError naming the shared file when that one is bad).
using SharedInstrumentLoader = std::function<Instrument(const std::string& name, const Field& place)>;
Instrument read_instrument(const Field& field, const SharedInstrumentLoader& load_shared);
// A shared instrument file: an instrument with its own layers.
Instrument read_shared_instrument(const Field& root);

Effect read_effect(const Field& root);
Music read_music(const Field& root, const SharedInstrumentLoader& load_shared);

}  // namespace synth
