#pragma once
// Timed buffs (pickups, briefing offers) and elemental debuffs (fire, ice, acid hits) on a player
// tank. Each effect changes one working value and, when it ends, puts back the tank's own value
// (never the value it found), so overlapping effects cannot leave a tank stuck fast or slow.
// The three multipliers are static: both players share them, and either tank's enable resets them.
#include <cstdint>
#include <string_view>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/weak.h"
#include "engine/events/messenger.h"
#include "engine/events/callback_list.h"
#include "game/core/type_damage.h"

class AbstractGunScript;
class DamageScript;
class FlamethrowerScript;
class PlayerStatsScript;
class TankControllerScript;

class EffectSystem : public engine::Component {
  TREADFIRE_COMPONENT(EffectSystem)
 public:
  // Identifiers stored and sent in events; compared for equality, never combined.
  enum class buff_effect : int32_t {
    NONE = 0,
    SPEED_2X = 1,
    DAMAGE_2X = 2,
    DAMAGE_4X = 4,
    SHOOTING_RATE = 8,
    RESSIST_ALL_2X = 22,
    RESSITS_ALL_40 = 50,
    RESSITS_ALL_80 = 100,
    HEALT_5 = 296,
    HEALT_10 = 598,
    DAMAGE_1_5x = 1298,
    DOLLAR_2X = 4132,
  };

  static constexpr float TIME_SPEED = 60;
  static constexpr float TIME_DAMAGE = 120;
  static constexpr float TIME_SHOOTING_RATE = 180;
  static constexpr float TIME_RESSIST = 120;
  static constexpr float TIME_HEALT = 15;
  static constexpr float TIME_DAMAGE_1_5 = 1800;
  static constexpr float TIME_DOLLAR_2X = 1800;
  static constexpr float TIME_FIRE_DEBUFF = 6;
  static constexpr float TIME_ICE_DEBUFF = 10;
  static constexpr float TIME_ACID_DEBUFF = 8;
  static constexpr float kBuffShootingRate = 0.2f;

  // Shared by every player tank.
  static inline int ADD_DAMAGE = 1;
  static inline float ADD_DAMAGE_2 = 1.0f;
  static inline int ADD_DOLLAR_2X = 1;
  // What the player's bullets and beams multiply their damage by.
  static float damage_multiplier() { return static_cast<float>(ADD_DAMAGE) * ADD_DAMAGE_2; }
  // Back to no bonus; every enable does this, and tests between cases.
  static void reset_multipliers() {
    ADD_DAMAGE = 1;
    ADD_DAMAGE_2 = 1.0f;
    ADD_DOLLAR_2X = 1;
  }

  buff_effect m_curr_resist = buff_effect::NONE;
  engine::Weak<TankControllerScript> m_tank_controller_script;
  engine::Weak<AbstractGunScript> m_gun_script;
  engine::Weak<DamageScript> m_ds;
  engine::Weak<PlayerStatsScript> m_pl_script;
  engine::Weak<FlamethrowerScript> m_burning;
  engine::Weak<FlamethrowerScript> m_dissolve;
  engine::Weak<FlamethrowerScript> m_freezing;
  float m_probability = 0.3f;
  bool m_is_debuff_fire = false;
  bool m_is_debuff_ice = false;
  bool m_is_debuff_acid = false;

  // Starts b, or restarts it from its full time (the old run ends without its ending step).
  // NONE and unknown values do nothing.
  void BuffEffect(buff_effect b);
  void EnableDamage_1_5();
  void EnableDollar2x();
  bool is_buff_running(buff_effect b) const;

  // Second damage listener of the tank: typed hits may start their debuff.
  void SlotOnDamage(float d, Dravo::TypeObjectDamage t, Dravo::TypeDamage td);

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

  static void fields(engine::Fields<EffectSystem>& f) {
    f.add("m_probability", &EffectSystem::m_probability);
  }

 private:
  struct BuffSlot {
    buff_effect effect;
    engine::RoutineId routine;
  };

  engine::Routine Speed2xBuff();
  engine::Routine Damage2x();
  engine::Routine Damage4x();
  engine::Routine Damage_1_5();
  engine::Routine Dollar_2x();
  engine::Routine ShootingRate();
  engine::Routine ResistAll(buff_effect b);
  engine::Routine Healt(buff_effect b, float per_second);
  engine::Routine FireDebuff();
  engine::Routine IceDebuff();
  engine::Routine AcidDebuff();

  engine::Routine make_routine(buff_effect b);
  engine::RoutineId* slot_of(buff_effect b);
  const engine::RoutineId* slot_of(buff_effect b) const;
  void start_debuff(Dravo::TypeDamage td);
  void set_look(Dravo::TypeDamage td, bool on);
  void restore_speed();
  void restore_shooting_rate();
  void restore_resists();
  void reset_everything();

  BuffSlot slots_[11] = {
      {buff_effect::SPEED_2X, {}},       {buff_effect::DAMAGE_2X, {}},
      {buff_effect::DAMAGE_4X, {}},      {buff_effect::SHOOTING_RATE, {}},
      {buff_effect::RESSIST_ALL_2X, {}}, {buff_effect::RESSITS_ALL_40, {}},
      {buff_effect::RESSITS_ALL_80, {}}, {buff_effect::HEALT_5, {}},
      {buff_effect::HEALT_10, {}},       {buff_effect::DAMAGE_1_5x, {}},
      {buff_effect::DOLLAR_2X, {}},
  };
  engine::CallbackId damage_subscription_ = 0;
};

// The spelling of b used by icons and logs ("SPEED_2X", ...); empty for NONE and unknown values.
std::string_view buff_effect_name(EffectSystem::buff_effect b);

TREADFIRE_ENUM_NAMES(EffectSystem::buff_effect, {"NONE", EffectSystem::buff_effect::NONE},
                     {"SPEED_2X", EffectSystem::buff_effect::SPEED_2X},
                     {"DAMAGE_2X", EffectSystem::buff_effect::DAMAGE_2X},
                     {"DAMAGE_4X", EffectSystem::buff_effect::DAMAGE_4X},
                     {"SHOOTING_RATE", EffectSystem::buff_effect::SHOOTING_RATE},
                     {"RESSIST_ALL_2X", EffectSystem::buff_effect::RESSIST_ALL_2X},
                     {"RESSITS_ALL_40", EffectSystem::buff_effect::RESSITS_ALL_40},
                     {"RESSITS_ALL_80", EffectSystem::buff_effect::RESSITS_ALL_80},
                     {"HEALT_5", EffectSystem::buff_effect::HEALT_5},
                     {"HEALT_10", EffectSystem::buff_effect::HEALT_10},
                     {"DAMAGE_1_5x", EffectSystem::buff_effect::DAMAGE_1_5x},
                     {"DOLLAR_2X", EffectSystem::buff_effect::DOLLAR_2X})

namespace GameEvents {
inline constexpr engine::EventName<EffectSystem::buff_effect, float> StartBuff{"StartBuff"};
inline constexpr engine::EventName<EffectSystem::buff_effect> StopBuff{"StopBuff"};
}  // namespace GameEvents
