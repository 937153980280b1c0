#pragma once
// The effects the game spawns by name through FxManager; each has a template in "Fx/FxTemplates".
#include <optional>
#include <string_view>

enum class FxID {
  Coin = 0,
  CoinLoss = 1,
  HitMiss = 2,
  HitNormal = 3,
  HitCritical = 4,
  BossSpecial = 5,
  Poof = 6,
  Heal = 7,
  Freeze = 8,
  Loot = 9,
  FireImpact = 10,
  ThunderImpact = 11,
  ChestSparkle = 12,
};

inline constexpr int FX_ID_COUNT = 13;

// "Coin", "HitCritical", ...: the names the templates use.
const char* ToString(FxID id);
std::optional<FxID> FxIDFromString(std::string_view name);
