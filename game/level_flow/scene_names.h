#pragma once
// The scenes the game moves between.
#include <string>
#include <string_view>

namespace scene_names {

inline constexpr std::string_view kMenu = "menu";
inline constexpr std::string_view kTankShop = "tank_shop";
inline constexpr std::string_view kNextLevel = "next_level";
inline constexpr std::string_view kGameOver = "game_over";
inline constexpr std::string_view kPreview = "preview";
inline constexpr std::string_view kCongratulations = "congratulations";
inline constexpr std::string_view kLevelPrefix = "level_";
inline constexpr std::string_view kTestLevelPrefix = "test_";

inline std::string level(int n) { return std::string(kLevelPrefix) + std::to_string(n); }
// Test levels ("test_hunters") are played for checks and never count as progress.
inline bool is_test_level(std::string_view name) { return name.substr(0, kTestLevelPrefix.size()) == kTestLevelPrefix; }

}  // namespace scene_names
