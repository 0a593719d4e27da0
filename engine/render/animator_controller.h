#pragma once
// Animation states as data (a JSON asset such as "Animations/Effects/Explosion"):
//
//   { "default": "idle",
//     "parameters": { "is_exit": false },
//     "states": {
//       "idle": { "sequence": "Sprites/Effects/explosion", "fps": 12, "loop": false,
//                 "next": "gone",
//                 "tracks": { "alpha": [[0, 1], [0.5, 0]], "scale": [[0, [1, 1]], [0.5, [2, 2]]] },
//                 "events": [ { "time": "end", "call": "destroy_object" } ] },
//       "gone": { "frames": ["Sprites/Effects/crater"] } },
//     "transitions": [ { "from": "*", "to": "gone", "when": "is_exit" } ] }
//
// A state shows sprite frames ("frames" listed, or the atlas "sequence" of numbered sprites)
// at "fps", and/or animates tracks: "alpha" (the sprite's opacity) and "scale" (the object's
// local scale), keys as [time, value] blended linearly. Its length is "length", else the
// frames' or the last key's time. Events call a named method of the object's components
// when the playhead passes their time ("end" = the length). A state that does not loop
// holds its last frame at its end, or goes on to "next". Transitions switch state when a
// bool parameter has the wanted value ("value", default true).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct DataValue;

struct AnimationKey {
  float time = 0;
  Vec2 value;  // alpha uses x
};

struct AnimationEvent {
  float time = 0;
  std::string method;
};

struct AnimationState {
  std::string name;
  std::vector<std::string> frames;  // sprite paths
  float fps = 12;
  float length = 0;                 // seconds, > 0
  bool loop = false;
  std::string next;
  std::vector<AnimationKey> alpha, scale;
  std::vector<AnimationEvent> events;  // by time
};

struct AnimationTransition {
  std::string from;  // "*" for any state
  std::string to;
  std::string parameter;
  bool value = true;
};

struct AnimatorController {
  std::string path;
  std::string default_state;
  std::vector<std::pair<std::string, bool>> parameters;
  std::vector<AnimationState> states;
  std::vector<AnimationTransition> transitions;

  const AnimationState* state(std::string_view name) const;
};

class SpriteAtlas;

// Reads a controller; each fault is added to errors as "place: what" and that part skipped.
// Sequences are expanded through the atlas when one is given.
std::shared_ptr<AnimatorController> parse_animator_controller(const DataValue& data, const std::string& path,
                                                              const SpriteAtlas* atlas,
                                                              std::vector<std::string>& errors);

// Value of a track at a time (clamped to its first and last keys).
Vec2 sample_track(const std::vector<AnimationKey>& keys, float time);

}  // namespace engine
