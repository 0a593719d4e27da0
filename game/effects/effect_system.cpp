/*
 * Runs the timed buffs and elemental debuffs of a tank as routines. Buffs enter through
 * BuffEffect(), which keeps one routine id per buff in slots_; debuffs start by chance from
 * SlotOnDamage() and are guarded by one flag per element. A routine typically changes a value on
 * the controller, gun or DamageScript, broadcasts the start, waits, then restores and broadcasts
 * the stop. Restoring relies on the reference values those parts keep. Disabling cuts the routines
 * off without their endings, so on_enable() resets everything.
 */
#include "game/effects/effect_system.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "game/core/game_events.h"
#include "game/damage/damage_script.h"
#include "game/damage/flamethrower_script.h"
#include "game/damage/part_lookup.h"
#include "game/effects/effect_look.h"
#include "game/tank/player_stats_script.h"
#include "game/tank/tank_controller_script.h"
#include "game/weapons/abstract_gun_script.h"

using Dravo::TypeDamage;
using Dravo::TypeObjectDamage;
using buff_effect = EffectSystem::buff_effect;

namespace {

// The end colours have alpha 0, so particles fade out instead of vanishing.
constexpr EffectLookStyle kBurning{"burning", {1.0f, 0.62f, 0.18f, 1.0f}, {0.85f, 0.16f, 0.08f, 0.0f}, 1.6f};
constexpr EffectLookStyle kFreezing{"freezing", {0.78f, 0.93f, 1.0f, 1.0f}, {0.38f, 0.66f, 0.95f, 0.0f}, 0.5f};
constexpr EffectLookStyle kDissolve{"dissolve", {0.62f, 0.95f, 0.25f, 1.0f}, {0.25f, 0.55f, 0.1f, 0.0f}, 0.8f};

// Per-tick damage before resistance: whole numbers in [lo, hi).
struct DebuffTable {
  int lo, hi;
  // Taken from the debuff's length in seconds; with ticks one second apart the two numbers agree.
  float ticks;
};
// A roll on this row gives 10 to 19, as the upper bound is left out.
constexpr DebuffTable kFire{10, 20, EffectSystem::TIME_FIRE_DEBUFF};
constexpr DebuffTable kIce{1, 10, EffectSystem::TIME_ICE_DEBUFF};
constexpr DebuffTable kAcid{5, 15, EffectSystem::TIME_ACID_DEBUFF};

}  // namespace

// Searches the registered enum names; NONE and values without a name give an empty view.
std::string_view buff_effect_name(buff_effect b) {
  if (b == buff_effect::NONE) return {};
  for (const auto& [name, value] : engine::EnumNames<buff_effect>::names())
    if (value == b) return name;
  return {};
}

void EffectSystem::on_create() {
  engine::Object& tank = object();
  m_tank_controller_script = weak_of(tank.get_component<TankControllerScript>());
  m_gun_script = weak_of(find_on_child<AbstractGunScript>(tank, "turret/gun"));
  m_ds = weak_of(tank.get_component<DamageScript>());
  m_pl_script = weak_of(tank.get_component<PlayerStatsScript>());
  // These calls create missing children, so the tank has all three toggles afterwards, whatever
  // its template brought.
  m_burning = weak_of(ensure_effect_look(tank, kBurning));
  m_freezing = weak_of(ensure_effect_look(tank, kFreezing));
  m_dissolve = weak_of(ensure_effect_look(tank, kDissolve));
}

void EffectSystem::on_enable() {
  // Parts added after this component (tests, late template children) are picked up here.
  engine::Object& tank = object();
  if (!m_tank_controller_script) m_tank_controller_script = weak_of(tank.get_component<TankControllerScript>());
  if (!m_gun_script) m_gun_script = weak_of(find_on_child<AbstractGunScript>(tank, "turret/gun"));
  if (!m_ds) m_ds = weak_of(tank.get_component<DamageScript>());
  if (!m_pl_script) m_pl_script = weak_of(tank.get_component<PlayerStatsScript>());

  // The id check prevents a second subscription, which would roll twice for a debuff on each hit.
  if (auto* ds = m_ds.get(); ds && damage_subscription_ == 0)
    damage_subscription_ = ds->add_DelegateOnDamage(
        [this](float d, TypeObjectDamage t, TypeDamage td) { SlotOnDamage(d, t, td); });
  // Comes after the lookups above, since it writes through those references.
  reset_everything();
  auto& messenger = runtime().messenger();
  messenger.add_listener(GameEvents::Damage_1_5, this, &EffectSystem::EnableDamage_1_5);
  messenger.add_listener(GameEvents::Dollar2x, this, &EffectSystem::EnableDollar2x);
}

void EffectSystem::on_disable() {
  if (auto* ds = m_ds.get()) ds->remove_DelegateOnDamage(damage_subscription_);
  damage_subscription_ = 0;
  auto& messenger = runtime().messenger();
  messenger.remove_listener(GameEvents::Damage_1_5, this, &EffectSystem::EnableDamage_1_5);
  messenger.remove_listener(GameEvents::Dollar2x, this, &EffectSystem::EnableDollar2x);
  // Ending steps are skipped on purpose: the next enable resets everything.
  stop_all_routines();
  // Forget the ids of the stopped routines, so that no slot still refers to one.
  for (auto& slot : slots_) slot.routine = {};
}

void EffectSystem::reset_everything() {
  for (auto td : {TypeDamage::FIRE, TypeDamage::ICE, TypeDamage::ACID}) set_look(td, false);
  // A debuff cut off by disabling never cleared its flag; left set, it would block that element
  // for good.
  m_is_debuff_fire = m_is_debuff_ice = m_is_debuff_acid = false;
  m_curr_resist = buff_effect::NONE;
  runtime().messenger().broadcast(GameEvents::ClearAllEffect);
  restore_speed();
  reset_multipliers();
  restore_shooting_rate();
  restore_resists();
}

// A part not yet created has not taken its reference values; it keeps its own settings.
void EffectSystem::restore_speed() {
  // Created is the condition because the reference values are taken at creation; copying them
  // earlier would overwrite the template's speed with unset ones.
  if (auto* c = m_tank_controller_script.get(); c && c->created()) {
    c->BaseSpeed = c->m_buff_speed;
    c->BaseRotation = c->m_buff_rotation;
  }
}

void EffectSystem::restore_shooting_rate() {
  if (auto* g = m_gun_script.get(); g && g->created()) g->ShootingRate = g->m_buff_shooting_rate;
}

void EffectSystem::restore_resists() {
  if (auto* ds = m_ds.get(); ds && ds->created()) ds->reset_resists();
}

// Whatever is neither FIRE nor ICE selects the dissolve look, so callers should pass only the
// three elements.
void EffectSystem::set_look(TypeDamage td, bool on) {
  engine::Weak<FlamethrowerScript>* look = td == TypeDamage::FIRE  ? &m_burning
                                           : td == TypeDamage::ICE ? &m_freezing
                                                                   : &m_dissolve;
  if (auto* f = look->get()) f->SetPlayFire(on);
}

// Returns a pointer into slots_, so the caller can replace the id in place; null when the buff has
// no slot.
engine::RoutineId* EffectSystem::slot_of(buff_effect b) {
  for (auto& slot : slots_)
    if (slot.effect == b) return &slot.routine;
  return nullptr;
}

const engine::RoutineId* EffectSystem::slot_of(buff_effect b) const {
  // The cast only reuses the search above; nothing is modified, and the result is const again.
  return const_cast<EffectSystem*>(this)->slot_of(b);
}

bool EffectSystem::is_buff_running(buff_effect b) const {
  const engine::RoutineId* id = slot_of(b);
  return id && routine_running(*id);
}

// Maps a buff to its routine. The three resistance buffs share one routine, and so do the two
// healing ones, with the buff passed along for their broadcasts.
engine::Routine EffectSystem::make_routine(buff_effect b) {
  switch (b) {
    case buff_effect::SPEED_2X: return Speed2xBuff();
    case buff_effect::DAMAGE_2X: return Damage2x();
    case buff_effect::DAMAGE_4X: return Damage4x();
    case buff_effect::SHOOTING_RATE: return ShootingRate();
    case buff_effect::RESSIST_ALL_2X:
    case buff_effect::RESSITS_ALL_40:
    case buff_effect::RESSITS_ALL_80: return ResistAll(b);
    case buff_effect::HEALT_5: return Healt(b, 5);
    case buff_effect::HEALT_10: return Healt(b, 10);
    case buff_effect::DAMAGE_1_5x: return Damage_1_5();
    case buff_effect::DOLLAR_2X: return Dollar_2x();
    case buff_effect::NONE: break;
  }
  return {};
}

void EffectSystem::BuffEffect(buff_effect b) {
  engine::RoutineId* id = slot_of(b);
  if (!id) return;  // NONE or a value outside the table
  // Picking up a running buff starts its time afresh. The stopped routine skips its ending, so
  // listeners get a second StartBuff with no StopBuff between.
  stop_routine(*id);
  *id = start_routine(make_routine(b));
}

void EffectSystem::EnableDamage_1_5() { BuffEffect(buff_effect::DAMAGE_1_5x); }
void EffectSystem::EnableDollar2x() { BuffEffect(buff_effect::DOLLAR_2X); }

engine::Routine EffectSystem::Speed2xBuff() {
  if (auto* c = m_tank_controller_script.get()) {
    // Computed from the reference value, not the current one, so a renewed buff stays at double
    // and never reaches four times.
    c->BaseSpeed = 2 * c->m_buff_speed;
    c->BaseRotation = 2 * c->m_buff_rotation;
  }
  runtime().messenger().broadcast(GameEvents::StartBuff, buff_effect::SPEED_2X, TIME_SPEED);
  co_await engine::wait_seconds(TIME_SPEED);
  runtime().messenger().broadcast(GameEvents::StopBuff, buff_effect::SPEED_2X);
  restore_speed();
}

engine::Routine EffectSystem::Damage2x() {
  // The stronger buff is in force: leave without a broadcast, so no weaker one is announced.
  if (ADD_DAMAGE == 4) co_return;
  ADD_DAMAGE = 2;
  runtime().messenger().broadcast(GameEvents::StartBuff, buff_effect::DAMAGE_2X, TIME_DAMAGE);
  co_await engine::wait_seconds(TIME_DAMAGE);
  // Damage4x() may have started during the wait; its 4 must survive the end of this buff.
  if (ADD_DAMAGE != 4) ADD_DAMAGE = 1;
  runtime().messenger().broadcast(GameEvents::StopBuff, buff_effect::DAMAGE_2X);
}

engine::Routine EffectSystem::Damage4x() {
  // Overwrites a running 2 without stopping that routine, which checks for 4 when it ends.
  ADD_DAMAGE = 4;
  runtime().messenger().broadcast(GameEvents::StartBuff, buff_effect::DAMAGE_4X, TIME_DAMAGE);
  co_await engine::wait_seconds(TIME_DAMAGE);
  ADD_DAMAGE = 1;
  runtime().messenger().broadcast(GameEvents::StopBuff, buff_effect::DAMAGE_4X);
}

engine::Routine EffectSystem::Damage_1_5() {
  // Held apart from ADD_DAMAGE, so this buff can overlap the 2x or 4x one and neither ending
  // resets the other's factor.
  ADD_DAMAGE_2 = 1.5f;
  runtime().messenger().broadcast(GameEvents::StartBuff, buff_effect::DAMAGE_1_5x, TIME_DAMAGE_1_5);
  co_await engine::wait_seconds(TIME_DAMAGE_1_5);
  ADD_DAMAGE_2 = 1.0f;
  runtime().messenger().broadcast(GameEvents::StopBuff, buff_effect::DAMAGE_1_5x);
}

engine::Routine EffectSystem::Dollar_2x() {
  // Only the multiplier is set here; nothing is paid out by this routine.
  ADD_DOLLAR_2X = 2;
  runtime().messenger().broadcast(GameEvents::StartBuff, buff_effect::DOLLAR_2X, TIME_DOLLAR_2X);
  co_await engine::wait_seconds(TIME_DOLLAR_2X);
  ADD_DOLLAR_2X = 1;
  runtime().messenger().broadcast(GameEvents::StopBuff, buff_effect::DOLLAR_2X);
}

engine::Routine EffectSystem::ShootingRate() {
  // A fixed value instead of a factor, so the gun's own rate makes no difference while the buff
  // lasts.
  if (auto* g = m_gun_script.get()) g->ShootingRate = kBuffShootingRate;
  runtime().messenger().broadcast(GameEvents::StartBuff, buff_effect::SHOOTING_RATE, TIME_SHOOTING_RATE);
  co_await engine::wait_seconds(TIME_SHOOTING_RATE);
  restore_shooting_rate();
  runtime().messenger().broadcast(GameEvents::StopBuff, buff_effect::SHOOTING_RATE);
}

engine::Routine EffectSystem::ResistAll(buff_effect b) {
  // One resistance buff at a time: a different one ends the one in force.
  if (m_curr_resist != buff_effect::NONE && m_curr_resist != b) {
    // Left running, the other routine would wake up later, clear m_curr_resist and reset the
    // resistances in the middle of this buff.
    if (engine::RoutineId* other = slot_of(m_curr_resist)) stop_routine(*other);
    runtime().messenger().broadcast(GameEvents::StopBuff, m_curr_resist);
  }
  m_curr_resist = b;
  runtime().messenger().broadcast(GameEvents::StartBuff, b, TIME_RESSIST);
  if (auto* ds = m_ds.get()) {
    // Starts from the object's own resistances, so neither a renewal nor a change of buff adds to
    // the previous one.
    DamageScript::ResistBlock block = ds->buff_resists();
    // An own value of 30 becomes 60, 70 or 110 for the three buffs. Doubling leaves a resistance
    // of 0 at 0.
    for (int& r : block) r = b == buff_effect::RESSIST_ALL_2X ? r * 2 : b == buff_effect::RESSITS_ALL_40 ? r + 40 : r + 80;
    ds->set_resists(block);
    // Needed because set_resists() does not clamp: the 110 above comes down to 99, while more than
    // 100 would turn damage negative in the reduction.
    ds->check_max_resist();
  }
  co_await engine::wait_seconds(TIME_RESSIST);
  runtime().messenger().broadcast(GameEvents::StopBuff, b);
  // Cleared so that the next resistance buff does not try to stop this finished one.
  m_curr_resist = buff_effect::NONE;
  restore_resists();
}

engine::Routine EffectSystem::Healt(buff_effect b, float per_second) {
  runtime().messenger().broadcast(GameEvents::StartBuff, b, TIME_HEALT);
  // The floating text shows the whole number of points per step; the fraction is cut off.
  const std::string amount = std::to_string(static_cast<int>(per_second));
  // The first step heals at once and the others follow a second apart, so the sum is per_second
  // times TIME_HEALT in whole seconds. The stop is broadcast one second after the last step.
  for (int i = 0; i < static_cast<int>(TIME_HEALT); ++i) {
    // Looked up again in each step, since the stats may be gone after a wait.
    if (auto* pl = m_pl_script.get()) pl->set_Health(pl->Health() + per_second);
    runtime().messenger().broadcast(GameEvents::TxG, object().position(), amount);
    co_await engine::wait_seconds(1.0);
  }
  runtime().messenger().broadcast(GameEvents::StopBuff, b);
}

// Decides whether an elemental hit also starts a debuff; the damage amount plays no part. PHYSICAL
// hits leave through the default case, which also covers the ticks of a running debuff.
void EffectSystem::SlotOnDamage(float, TypeObjectDamage t, TypeDamage td) {
  // Hits meant for enemies (a team-mate's elemental gun) never set this tank burning.
  if (!object().active_in_hierarchy() || Dravo::has_bit(t, TypeObjectDamage::ENEMY)) return;
  auto* ds = m_ds.get();
  if (!ds) return;
  bool running;
  int resist;
  switch (td) {
    case TypeDamage::FIRE: running = m_is_debuff_fire; resist = ds->m_resist_fire; break;
    case TypeDamage::ICE: running = m_is_debuff_ice; resist = ds->m_resist_ice; break;
    case TypeDamage::ACID: running = m_is_debuff_acid; resist = ds->m_resist_acid; break;
    default: return;
  }
  // A hit of the same element neither extends nor stacks a running debuff, but a different element
  // can start its own beside it.
  if (running) return;
  // Uses the working resistance, so a resistance buff also lowers the chance: m_probability 0.5
  // with resistance 40 gives 0.3. At the cap of 99 one hundredth of m_probability remains.
  float chance = m_probability * (1.0f - static_cast<float>(resist) / 100.0f);
  if (runtime().random().range(0.0f, 1.0f) < chance) start_debuff(td);
}

// The flag is set before the routine starts, so a further hit of that element already finds it
// running.
void EffectSystem::start_debuff(TypeDamage td) {
  switch (td) {
    case TypeDamage::FIRE: m_is_debuff_fire = true; start_routine(FireDebuff()); break;
    case TypeDamage::ICE: m_is_debuff_ice = true; start_routine(IceDebuff()); break;
    case TypeDamage::ACID: m_is_debuff_acid = true; start_routine(AcidDebuff()); break;
    default: break;
  }
}

namespace {

// Ticks of a debuff: the first at once, then one per second, through the tank's own listeners.
engine::Routine debuff_ticks(engine::Runtime& rt, engine::Weak<DamageScript> ds, const DebuffTable& table,
                             float (DamageScript::*reduce)(float) const) {
  // The table is held by reference across the waits, which works because callers pass constants
  // that live as long as the program.
  for (int tick = 0; tick < static_cast<int>(table.ticks); ++tick) {
    // The weak reference is checked on each tick, as the DamageScript may disappear during a wait.
    if (auto* d = ds.get()) {
      float raw = static_cast<float>(rt.random().range(table.lo, table.hi));
      // The elemental resistance is applied here, and the PHYSICAL type then keeps Damage() from
      // reducing it again. A raw 14 against 50 percent arrives as 7; a raw 1 becomes 0.5, which
      // deliver() lifts to 1.
      d->Damage((d->*reduce)(raw), TypeObjectDamage::PLAYER, TypeDamage::PHYSICAL);
    }
    co_await engine::wait_seconds(1.0);
  }
}

}  // namespace

engine::Routine EffectSystem::FireDebuff() {
  runtime().messenger().broadcast(GameEvents::StartDebuff, TypeDamage::FIRE, TIME_FIRE_DEBUFF);
  set_look(TypeDamage::FIRE, true);
  // Waits for all ticks, including the second after the last one, before the flag and the look are
  // cleared.
  co_await debuff_ticks(runtime(), m_ds, kFire, &DamageScript::get_fire_damage);
  m_is_debuff_fire = false;
  runtime().messenger().broadcast(GameEvents::StopDebuff, TypeDamage::FIRE);
  set_look(TypeDamage::FIRE, false);
}

engine::Routine EffectSystem::IceDebuff() {
  if (auto* c = m_tank_controller_script.get()) {
    // Halves the current value, so it combines with a speed buff already active: own speed 4,
    // doubled to 8, drops to 4.
    c->BaseSpeed *= 0.5f;
    c->BaseRotation *= 0.5f;
  }
  runtime().messenger().broadcast(GameEvents::StartDebuff, TypeDamage::ICE, TIME_ICE_DEBUFF);
  set_look(TypeDamage::ICE, true);
  // Ice has the lowest rolls, 1 to 9, so the minimum of 1 matters here more than for the other
  // elements.
  co_await debuff_ticks(runtime(), m_ds, kIce, &DamageScript::get_ice_damage);
  m_is_debuff_ice = false;
  restore_speed();
  runtime().messenger().broadcast(GameEvents::StopDebuff, TypeDamage::ICE);
  set_look(TypeDamage::ICE, false);
}

engine::Routine EffectSystem::AcidDebuff() {
  // Derived from the gun's reference rate, so an own rate of 1 becomes 3 whatever the current one
  // is.
  if (auto* g = m_gun_script.get()) g->ShootingRate = g->m_buff_shooting_rate * 2 + 1;
  runtime().messenger().broadcast(GameEvents::StartDebuff, TypeDamage::ACID, TIME_ACID_DEBUFF);
  set_look(TypeDamage::ACID, true);
  co_await debuff_ticks(runtime(), m_ds, kAcid, &DamageScript::get_acid_damage);
  m_is_debuff_acid = false;
  // Puts back the reference rate that the formula above started from, so no rounding or drift
  // builds up over repeated debuffs.
  restore_shooting_rate();
  runtime().messenger().broadcast(GameEvents::StopDebuff, TypeDamage::ACID);
  set_look(TypeDamage::ACID, false);
}
