/*
 * Registers name and value pairs for the two damage enums, the link between the text in a template
 * and the enumerator.
 */
#pragma once
// Names of the damage enums as templates write them ("ENEMY", "PLASMA").
#include "engine/assets/fields.h"
#include "game/core/type_damage.h"

// A new enumerator needs its own pair here, or its name in a template has nothing to match.
TREADFIRE_ENUM_NAMES(Dravo::TypeDamage, {"NONE", Dravo::TypeDamage::NONE}, {"PHYSICAL", Dravo::TypeDamage::PHYSICAL},
                     {"FIRE", Dravo::TypeDamage::FIRE}, {"PLASMA", Dravo::TypeDamage::PLASMA},
                     {"ICE", Dravo::TypeDamage::ICE}, {"ACID", Dravo::TypeDamage::ACID})
TREADFIRE_ENUM_NAMES(Dravo::TypeObjectDamage, {"NONE", Dravo::TypeObjectDamage::NONE},
                     {"PLAYER", Dravo::TypeObjectDamage::PLAYER}, {"ENEMY", Dravo::TypeObjectDamage::ENEMY},
                     {"ALL", Dravo::TypeObjectDamage::ALL})
