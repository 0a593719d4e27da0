#pragma once
// Final levels: effects are scaled to a peak, music to a loudness (RMS) under a peak ceiling.
#include "audio.h"

namespace synth {

double db_to_linear(double db);
double linear_to_db(double linear);  // -inf for 0

// Scales so that the highest sample sits at `peak_db` dBFS (silence stays silent).
void normalize_peak(Audio& audio, double peak_db);

enum class Loudness {
  Whole,    // RMS of the whole clip (music)
  Loudest,  // RMS of the loudest 0.1 s (effects, which are mostly tail)
};

// Scales to `target_db` dBFS RMS while a look-ahead limiter keeps every sample at or under
// `peak_db`. A loop is limited round its seam, so the gain at its end leads into its start.
void master_to_loudness(Audio& audio, double target_db, double peak_db, Loudness measure);

// Brings the last `seconds` down to silence.
void fade_out_end(Audio& audio, double seconds);

}  // namespace synth
