/*
 * Reads the comfort settings from the store and applies them to volumes, on-screen controls and
 * text. The two components act once, in on_start(), and change the objects in place, so running
 * them twice would mirror the controls back or enlarge the text again.
 */
#include "game/menus/player_comfort.h"

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_controls.h"
#include "game/core/save_catalogue.h"
#include "game/core/save_load_manager.h"
#include "game/sound/sound_manager.h"

namespace comfort {

namespace {
// An absent key counts as 100, and a stored value outside 0 to 100 is brought back into range.
int percent(const char* key) { return std::clamp(int(SaveLoadManager::GetInt(key, 100)), 0, 100); }
}  // namespace

bool left_handed() { return SaveLoadManager::GetInt(kLeftHanded, 0) > 0; }
bool large_text() { return SaveLoadManager::GetInt(kLargeText, 0) > 0; }
bool vibration_on() { return hit_rumble::vibration_on(); }
int music_volume() { return percent(kMusicVolume); }
int sound_volume() { return percent(kSoundVolume); }

// Goes down to the next multiple of 25: 100 gives 99 / 25 = 3 and so 75, and 60 gives 50. From 25
// or less it returns to 100.
int next_volume(int p) { return p > 25 ? ((p - 1) / 25) * 25 : 100; }

void apply_volumes(engine::Runtime& runtime) {
  SoundManager& sound = SoundManager::instance(runtime);
  // A switch that is off gives volume 0 but leaves the stored percentage alone for when it is
  // turned on again.
  sound.SoundVolume(SaveCatalogue::sound_on() > 0 ? float(sound_volume()) / 100.0f : 0.0f);
  sound.MusicVolume(SaveCatalogue::music_on() > 0 ? float(music_volume()) / 100.0f : 0.0f);
}

}  // namespace comfort

void HandedLayout::on_start() {
  if (!comfort::left_handed()) return;
  for (std::size_t i = 0; i < object().child_count(); ++i) {
    engine::Object* child = object().child(i);
    auto* rt = child->get_component<engine::RectTransform>();
    // The mirror line: the screen's middle, or the middle of the half the control sits in.
    float axis = 0.5f;
    // The middle of the anchors picks the half: 0.1 mirrors about 0.25, while exactly 0.5 counts
    // as the right half.
    if (m_halves && rt) axis = (rt->anchor_min.x + rt->anchor_max.x) * 0.5f < 0.5f ? 0.25f : 0.75f;
    if (rt) {
      float min_x = rt->anchor_min.x, max_x = rt->anchor_max.x;
      // Each new edge comes from the opposite old one, hence the copies. Anchors 0.05 to 0.15
      // about 0.25 become 0.35 to 0.45.
      rt->anchor_min.x = 2 * axis - max_x;
      rt->anchor_max.x = 2 * axis - min_x;
      rt->pivot.x = 1 - rt->pivot.x;
    }
    engine::Vec3 p = child->local_position();
    child->set_local_position({-p.x, p.y, p.z});
    if (auto* stick = child->get_component<engine::TouchStick>()) stick->idle_position.x = 1 - stick->idle_position.x;
  }
}

void TextScale::on_start() {
  // Written as a negated comparison so that a NaN factor is turned away along with zero and
  // negative ones.
  if (!comfort::large_text() || !(m_factor > 0)) return;
  std::vector<engine::Text*> texts;
  object().get_components_in_children<engine::Text>(texts, true);
  for (engine::Text* t : texts) {
    // Adding 0.5 rounds to the nearest whole size: 24 at 1.2 is 28.8 and becomes 29.
    t->font_size = int(float(t->font_size) * m_factor + 0.5f);
    t->max_size = int(float(t->max_size) * m_factor + 0.5f);
  }
}
