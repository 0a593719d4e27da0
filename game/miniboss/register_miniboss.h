#pragma once

namespace game {
// The mini-boss encounters' activators.
void register_miniboss_components();
}  // namespace game
