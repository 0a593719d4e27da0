#pragma once
// The music's shared effects, fed by each instrument's sends: a stereo room reverb (parallel
// combs and series all-passes) and a tempo-locked ping-pong echo.
#include <vector>

#include "description.h"

namespace synth {

class Reverb {
 public:
  Reverb(const ReverbSettings& settings, int rate);
  void process(float in, float& left, float& right);

 private:
  struct Comb {
    std::vector<float> line;
    size_t at = 0;
    float store = 0;
  };
  struct AllPass {
    std::vector<float> line;
    size_t at = 0;
  };
  float comb(Comb& c, float in);
  static float all_pass(AllPass& a, float in);

  float feedback_;
  float damping_;
  Comb combs_[2][8];
  AllPass all_passes_[2][4];
};

class Echo {
 public:
  Echo(const EchoSettings& settings, double tempo, int rate);
  void process(float in, float& left, float& right);

 private:
  std::vector<float> left_, right_;
  size_t at_ = 0;
  float feedback_;
  float damping_;
  float tone_left_ = 0, tone_right_ = 0;
};

}  // namespace synth
