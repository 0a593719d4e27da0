/*
 * Turns effect start and stop events into icons in a row of slots. Each handler turns its effect
 * into a name and passes it, with the effect's flag, to the shared start or stop. A flag says that
 * the effect holds a slot, and the slot's m_name_effect says which effect that is, so the two must
 * change together. Slots and sprite paths are gathered in on_create, before any event is listened
 * to.
 */
#include "game/hud/effect_icons.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite_atlas.h"
#include "game/core/game_events.h"
#include "game/hud/effect_icons_slot.h"
#include "game/damage/damage_type_names.h"

using Dravo::TypeDamage;
using buff_effect = EffectSystem::buff_effect;

std::string debuff_effect_name(TypeDamage type) {
  // The handlers ignore an effect whose name is empty, so these two never take a slot.
  if (type == TypeDamage::NONE || type == TypeDamage::PHYSICAL) return {};
  for (const auto& [name, value] : engine::EnumNames<TypeDamage>::names())
    if (value == type) return std::string(name);
  return {};
}

namespace {
std::string lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

void EffectIconDraw::on_create() {
  list_concrete_effect_icon.clear();
  object().get_components_in_children<ConcreteEffectIcon>(list_concrete_effect_icon, true);
  load_sprites();
}

void EffectIconDraw::load_sprites() {
  const std::string_view folder = kSpriteFolder;
  for (const std::string& path : engine::RenderContext::of(runtime()).atlas().paths()) {
    // Skips paths outside the folder and the bare folder path, which would leave an empty name.
    if (path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0) continue;
    std::string name = path.substr(folder.size());
    // Files in deeper folders are left out. The key is stored as found, so it must already be
    // lower case to match the lowered name in sprite_for.
    if (name.find('/') == std::string::npos) m_map_sprite[name] = path;
  }
}

std::string EffectIconDraw::sprite_for(std::string_view effect_name) const {
  // File names are lower case; the effect names are the enumeration's spelling.
  auto it = m_map_sprite.find(lower(effect_name));
  return it == m_map_sprite.end() ? std::string() : it->second;
}

void EffectIconDraw::on_enable() {
  // Done only on the first enable, so switching the row off and on keeps the icons it shows.
  if (!flags_reset_) {
    flags_reset_ = true;
    ClearAllEffect();
  }
  auto& m = runtime().messenger();
  m.add_listener(GameEvents::StartBuff, this, &EffectIconDraw::StartBuff);
  m.add_listener(GameEvents::StartDebuff, this, &EffectIconDraw::StartDebuff);
  m.add_listener(GameEvents::StopBuff, this, &EffectIconDraw::SoptBuff);
  m.add_listener(GameEvents::StopDebuff, this, &EffectIconDraw::StopDebuff);
  m.add_listener(GameEvents::ClearAllEffect, this, &EffectIconDraw::ClearAllEffect);
}

void EffectIconDraw::on_disable() {
  auto& m = runtime().messenger();
  m.remove_listener(GameEvents::StartBuff, this, &EffectIconDraw::StartBuff);
  m.remove_listener(GameEvents::StartDebuff, this, &EffectIconDraw::StartDebuff);
  m.remove_listener(GameEvents::StopBuff, this, &EffectIconDraw::SoptBuff);
  m.remove_listener(GameEvents::StopDebuff, this, &EffectIconDraw::StopDebuff);
  m.remove_listener(GameEvents::ClearAllEffect, this, &EffectIconDraw::ClearAllEffect);
}

// Shows an effect and starts its countdown. The flag is a reference into the flag map, so setting
// it here is remembered for the next event.
void EffectIconDraw::start(const std::string& name, bool& flag, float time, const char* error_prefix) {
  std::string sprite = sprite_for(name);
  // An effect without a sprite is left out silently and its flag stays as it was.
  if (sprite.empty()) return;
  // A running effect restarts the countdown in the slot it already has, so a second FIRE does not
  // take a second slot.
  if (flag) {
    for (ConcreteEffectIcon* slot : list_concrete_effect_icon) {
      if (slot->m_name_effect != name) continue;
      slot->show(name, sprite);
      slot->start_hide_icon(time);
      return;
    }
  } else {
    for (ConcreteEffectIcon* slot : list_concrete_effect_icon) {
      if (!slot->is_free()) continue;
      flag = true;
      slot->show(name, sprite);
      slot->start_hide_icon(time);
      return;
    }
  }
  // Reached when no slot is free, or when a set flag has no slot of that name. Clearing the flag
  // makes the next start look for a free slot.
  flag = false;
  engine::log(std::string(error_prefix) + name + " is none of list.");
}

void EffectIconDraw::stop(const std::string& name, bool& flag) {
  // Cleared even if no slot carries the name, so the next start begins afresh.
  flag = false;
  for (ConcreteEffectIcon* slot : list_concrete_effect_icon) {
    if (slot->m_name_effect != name) continue;
    slot->clear_all();
    return;
  }
}

void EffectIconDraw::StartBuff(buff_effect b, float time) {
  std::string_view name = buff_effect_name(b);
  if (name.empty()) return;
  // The map's index operator adds a missing entry as false, so an effect's first start needs no
  // setup.
  start(std::string(name), m_map_is_buff_effect[b], time, "Error StartBuff ");
}

void EffectIconDraw::StartDebuff(TypeDamage type, float time) {
  std::string name = debuff_effect_name(type);
  if (name.empty()) return;
  start(name, m_map_is_debuff_effect[type], time, "Error StartDebuff ");
}

void EffectIconDraw::SoptBuff(buff_effect b) {
  std::string_view name = buff_effect_name(b);
  if (name.empty()) return;
  stop(std::string(name), m_map_is_buff_effect[b]);
}

void EffectIconDraw::StopDebuff(TypeDamage type) {
  std::string name = debuff_effect_name(type);
  if (name.empty()) return;
  stop(name, m_map_is_debuff_effect[type]);
}

// Slots and flags are reset together: a flag left set would send the next start looking for a slot
// that no longer has the name.
void EffectIconDraw::ClearAllEffect() {
  for (ConcreteEffectIcon* slot : list_concrete_effect_icon) slot->clear_all();
  for (const auto& [name, value] : engine::EnumNames<buff_effect>::names())
    if (value != buff_effect::NONE) m_map_is_buff_effect[value] = false;
  // Debuffs are listed by hand, unlike the buffs above, so a new debuff type with an icon must be
  // added here.
  for (TypeDamage t : {TypeDamage::FIRE, TypeDamage::ICE, TypeDamage::ACID, TypeDamage::PLASMA})
    m_map_is_debuff_effect[t] = false;
}
