#pragma once
// Registers the components of the menus, the shop and the consent and analytics services.
namespace game {
void register_menus_components();
}
