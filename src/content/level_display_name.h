#pragma once
// The name of a level as the player reads it: its translation when the string tables have one
// ("10x10_key" → "Key"), else made from the name itself ("10x10_winged_boot" → "Winged boot").
#include <string>
#include <string_view>

std::string LevelDisplayName(std::string_view levelName);
// "10x10_key" → "10×10"; empty when the name does not start with a size.
std::string LevelSizeText(std::string_view levelName);
