#pragma once
// The names of the animation states every monster template answers.
namespace MonsterStates {
inline constexpr const char* IDLE = "idle";
inline constexpr const char* ATTACK = "attack";
inline constexpr const char* HIT = "hit";
inline constexpr const char* DEATH = "death";
}  // namespace MonsterStates
