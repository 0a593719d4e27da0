#pragma once
// Registers the components that make hits and damage read on screen.
namespace game {
void register_feel_components();
}
