#pragma once
// What stands at a waypoint of the world map. Shared by the map's records and the map itself.
#include <optional>
#include <string_view>

enum class WaypointTypeID { None = 0, Level = 1, Shop = 2, Teleporter = 3 };

// "None", "Level", "Shop", "Teleporter" as the map records spell them; empty for other values.
constexpr const char* ToString(WaypointTypeID type) {
  switch (type) {
    case WaypointTypeID::None:
      return "None";
    case WaypointTypeID::Level:
      return "Level";
    case WaypointTypeID::Shop:
      return "Shop";
    case WaypointTypeID::Teleporter:
      return "Teleporter";
  }
  return "";
}

constexpr std::optional<WaypointTypeID> WaypointTypeIDFromString(std::string_view name) {
  for (WaypointTypeID type :
       {WaypointTypeID::None, WaypointTypeID::Level, WaypointTypeID::Shop, WaypointTypeID::Teleporter}) {
    if (name == ToString(type)) return type;
  }
  return std::nullopt;
}
