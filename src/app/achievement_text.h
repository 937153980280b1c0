#pragma once
// The text keys of an achievement: its name ("ACH_FIRST_GRID") and what earns it
// ("ACH_FIRST_GRID_DESC").
#include <string>
#include <string_view>

struct AchievementText {
  static std::string NameKey(std::string_view id) { return "ACH_" + std::string(id); }
  static std::string DescriptionKey(std::string_view id) { return "ACH_" + std::string(id) + "_DESC"; }
};
