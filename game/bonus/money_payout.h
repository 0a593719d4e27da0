#pragma once
// Pays a coin: the purse event, the flash left behind and the gold number.
#include "engine/assets/object_ref.h"

namespace engine {
class Object;
class Runtime;
}  // namespace engine

namespace bonus {

void pay_money(engine::Runtime& rt, int base_value, const engine::AssetPath& shine, const engine::Object& coin);

}  // namespace bonus
