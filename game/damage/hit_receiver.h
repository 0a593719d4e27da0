#pragma once
// Where a hit on a collider lands: the damage receiver of the collider's own object, else the
// one of the body the collider belongs to, so a shot at a turret, plate or gun on a child of a
// tank or boss hurts that tank or boss (as the sight ray already sees the body).
class DamageScript;

namespace engine {
class Collider;
}

DamageScript* damage_receiver_of(const engine::Collider& collider);
