#pragma once
// What a resource-name setting names, so the content checker can look the name up. A setting
// of kind None is not a resource name.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

enum class ResourceKind : uint8_t {
  None,
  Sprite,     // an atlas sprite path ("Sprites/Tank/Player_1/hull")
  Sound,      // a sound effect name ("expl") or a clip path ("GameSounds/Sounds/expl")
  Music,      // a music track name ("menu")
  Animation,  // an animation controller ("Animations/Tank/Explosion")
  Template,   // a template ("Prefabs/Tank/Bullet")
  Scene,      // a scene by name ("level_1", "title")
};

inline const char* resource_kind_name(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Sprite: return "sprite";
    case ResourceKind::Sound: return "sound";
    case ResourceKind::Music: return "music track";
    case ResourceKind::Animation: return "animation";
    case ResourceKind::Template: return "template";
    case ResourceKind::Scene: return "scene";
    case ResourceKind::None: break;
  }
  return "resource";
}

// Asked for every non-empty resource name a data file sets; returns "" when it exists, else
// what is missing ("no sprite 'Sprites/Crate/crat'").
using ResourceCheck = std::function<std::string(ResourceKind, const std::string& name)>;

}  // namespace engine
