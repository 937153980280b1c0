#pragma once
// The world map's building blocks written as scene data: a waypoint with its markers and
// thumbnail boards, the hero's figure with its six animations, a decoration, and the map's
// screens (HUD, dialog box, quest offer, teleporter menu, shop).
#include <memory>

#include "content/map_content.h"
#include "engine/animation/animator_controller.h"
#include "engine/game_object.h"

class ViewMapPlayer;
class Waypoint;

namespace map_templates {

// A waypoint object under `parent` at its place, its markers by kind, its five thumbnail boards
// and, for a teleporter, the animated stones (its linked props). Links are set afterwards.
Waypoint& BuildWaypoint(engine::GameObject& parent, const MapWaypointRecord& record, const MapContent& content);
// The hero: a spot that walks, with the animated figure standing on it.
ViewMapPlayer& BuildHero(engine::GameObject& parent);
// A decoration standing at its place.
void BuildDecor(engine::GameObject& parent, const MapDecorRecord& decor);

// The hero's animations: "boy_idle", "boy_walk", "boy_win" and the girl's.
std::shared_ptr<const engine::AnimatorController> HeroController();

}  // namespace map_templates
