#pragma once
// Measured levels of a clip, for balancing effects against music without listening.
#include "audio.h"

namespace synth {

struct Levels {
  double peak_db = 0;       // highest sample, dBFS
  double rms_db = 0;        // whole clip, dBFS
  double loudest_db = 0;    // RMS of the loudest 100 ms, dBFS
  double seam_jump = 0;     // loops: step from the last frame to the first, in full scale units
};

Levels measure_levels(const Audio& audio);

}  // namespace synth
