/*
 * Builds the map's objects in code, as child objects under a parent the caller gives. A record's
 * tile becomes a position, and the height of that position also gives the sorting order, which a
 * waypoint's markers and boards then offset. BuildWaypoint and BuildHero return their main
 * component with pointers to the parts they made already stored in it, so later code can switch
 * those parts without searching for them. The animator controllers are built on first use and
 * shared from then on.
 */
#include "scenes/map_templates.h"

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/log.h"
#include "engine/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "map/map_depth.h"
#include "map/map_sprites.h"
#include "map/view_map_player.h"
#include "map/waypoint.h"
#include "map/waypoint_links.h"
#include "map/waypoint_thumbnail.h"

namespace map_templates {

namespace {

// World units covered by one art pixel; sizes given in art pixels are multiplied by this.
constexpr float ART = static_cast<float>(MapSprites::ART_SCALE) / engine::SpriteSettings::kDefaultPixelsPerUnit;
// The boards float above their waypoint, clear of the hero's head.
constexpr float BOARD_LIFT = 0.92f;

// The position is local to the parent. The renderer is returned so that callers can reach the new
// object through it, to store it, flip it or add an animator.
engine::SpriteRenderer& AddSprite(engine::GameObject& parent, std::string name, const std::string& sprite, int order,
                                  engine::Vec3 at = {}) {
  engine::GameObject& object = parent.CreateChild(std::move(name));
  object.transform().SetLocalPosition(at);
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(MapSprites::Get(sprite));
  renderer.SetSortingOrder(order);
  return renderer;
}

struct BoardSize {
  const char* name;
  int innerWidth, innerHeight;  // art pixels
};
// The order matters: an entry's index is also its slot in the waypoint's bubbleRoots and sprites.
// The name completes the frame's sprite path, and "5x5" has the same 10 by 10 inner area as
// "10x10".
constexpr BoardSize BOARDS[Waypoint::FRAME_SIZES] = {
    {"5x5", 10, 10}, {"10x10", 10, 10}, {"15x15", 15, 15}, {"20x15", 20, 15}, {"20x20", 20, 20}};

// Makes one hidden board per frame size, each a frame sprite with a collider and a child for the
// picture. All of them share one spot above the waypoint, so showing two at once would overlap
// them.
void BuildBoards(engine::GameObject& root, Waypoint& w, int standing) {
  for (int i = 0; i < Waypoint::FRAME_SIZES; ++i) {
    const BoardSize& size = BOARDS[i];
    engine::GameObject& board = root.CreateChild(std::string("Board ") + size.name);
    board.transform().SetLocalPosition({0, BOARD_LIFT, 0});
    auto& frame = board.AddComponent<engine::SpriteRenderer>();
    frame.SetSprite(MapSprites::Get(std::string("Sprites/Map/Markers/board_") + size.name));
    frame.SetSortingOrder(MapDepth::BOARDS + standing);
    // The picture sits in the board's inner area: 5 art pixels up from the pointer's tip.
    const float innerCentre = (5 + static_cast<float>(size.innerHeight) / 2) * ART;
    // For "20x15" the centre lies 5 + 7.5 = 12.5 art pixels above the board's origin, and the
    // collider is 24 by 19, reaching 2 art pixels past the inner area on each side.
    auto& collider = board.AddComponent<engine::BoxCollider2D>();
    collider.SetSize({static_cast<float>(size.innerWidth + 4) * ART, static_cast<float>(size.innerHeight + 4) * ART});
    collider.SetOffset({0, innerCentre});
    engine::GameObject& picture = board.CreateChild("Picture");
    picture.transform().SetLocalPosition({0, innerCentre, 0});
    // No sprite is set here; the renderer is handed over through w.sprites so the picture can be
    // filled in later.
    auto& renderer = picture.AddComponent<engine::SpriteRenderer>();
    // One above the frame, or the frame could cover the picture.
    renderer.SetSortingOrder(MapDepth::BOARDS + standing + 1);
    board.SetActive(false);
    w.bubbleRoots[i] = &board;
    w.sprites[i] = &renderer;
  }
}

// The static is filled on the first call, so all teleporters share one controller and its two
// clips.
std::shared_ptr<const engine::AnimatorController> TeleporterController() {
  static std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    auto idle = std::make_shared<engine::AnimationClip>("idle", true);
    // Two frames at 2 a second take one second; the active clip below runs its two in 0.2 seconds.
    idle->SpriteSequence("", MapSprites::Frames("Sprites/Map/Markers", "teleporter_idle", 2), 2);
    auto active = std::make_shared<engine::AnimationClip>("active", true);
    active->SpriteSequence("", MapSprites::Frames("Sprites/Map/Markers", "teleporter_active", 2), 10);
    c->AddState("idle", idle);
    c->AddState("active", active);
    return c;
  }();
  return controller;
}

}  // namespace

// Builds a state for each hero and animation, named hero, underscore, animation. Both heroes live
// in one controller, so changing hero only means playing another state name.
std::shared_ptr<const engine::AnimatorController> HeroController() {
  static std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* hero : {"boy", "girl"}) {
      const std::string folder = std::string("Sprites/Heroes/") + hero;
      struct Anim {
        const char* name;
        int frames;
        float fps;
      };
      // One pass takes 0.8 seconds for idle, about 0.44 for walk and 0.4 for win.
      for (const Anim& a : {Anim{"idle", 2, 2.5f}, Anim{"walk", 4, 9}, Anim{"win", 2, 5}}) {
        auto clip = std::make_shared<engine::AnimationClip>(std::string(hero) + "_" + a.name, true);
        clip->SpriteSequence("", MapSprites::Frames(folder, a.name, a.frames), a.fps);
        c->AddState(std::string(hero) + "_" + a.name, clip);
      }
    }
    // The girl appears only once one of her states is played by name.
    c->SetDefaultState("boy_idle");
    return c;
  }();
  return controller;
}

Waypoint& BuildWaypoint(engine::GameObject& parent, const MapWaypointRecord& record, const MapContent& content) {
  engine::GameObject& root = parent.CreateChild("Waypoint " + record.id);
  const engine::Vec2 at = MapGraph::TileToWorld(record.at);
  root.transform().SetLocalPosition({at.x, at.y, 0});
  auto& w = root.AddComponent<Waypoint>();
  root.AddComponent<WaypointLinks>();
  w.id = record.id;
  w.typeID = record.type;
  w.levelName = record.levelName;
  w.biome = record.biome;
  // The lookup runs only for a non-empty id; otherwise the waypoint's quest keeps its initial
  // value, and the dialog likewise.
  if (!record.quest.empty()) w.quest = content.FindQuest(record.quest);
  if (!record.dialog.empty()) w.dialog = content.FindDialog(record.dialog);
  // Shared by all of this waypoint's parts, so they keep their order among themselves wherever it
  // stands.
  const int standing = MapDepth::Standing(at.y);

  // A waypoint of type None is a plain path dot with one fixed sprite. The others start with the
  // locked look and get the three sprites to switch between.
  const bool isPath = record.type == WaypointTypeID::None;
  engine::SpriteRenderer& dot =
      AddSprite(root, "Dot Level", isPath ? "Sprites/Map/Markers/dot_path" : "Sprites/Map/Markers/dot_locked",
                MapDepth::FLAT + standing);
  w.dotLevel = &dot.gameObject();
  if (!isPath) {
    w.dotLocked = MapSprites::Get("Sprites/Map/Markers/dot_locked");
    w.dotOpen = MapSprites::Get("Sprites/Map/Markers/dot_open");
    w.dotDone = MapSprites::Get("Sprites/Map/Markers/dot_done");
  }
  w.dotQuest =
      &AddSprite(root, "Dot Quest", "Sprites/Map/Markers/quest", MapDepth::BOARDS + standing, {0, BOARD_LIFT, 0})
           .gameObject();
  w.dotQuestDone = &AddSprite(root, "Dot Quest Done", "Sprites/Map/Markers/quest_done", MapDepth::BOARDS + standing,
                              {0, BOARD_LIFT, 0})
                        .gameObject();
  // Uses the bare standing order, while the stones below take one more and so draw over it.
  w.dotShop = &AddSprite(root, "Dot Shop", "Sprites/Map/Markers/shop", standing, {0, 0.12f, 0}).gameObject();
  engine::SpriteRenderer& stones =
      AddSprite(root, "Dot Teleporter", "Sprites/Map/Markers/teleporter_idle_0", standing + 1);
  auto& animator = stones.gameObject().AddComponent<engine::Animator>();
  animator.SetController(TeleporterController());
  w.dotTeleporter = &stones.gameObject();
  // Each waypoint gets the stones object, but only a teleporter has it as its linked props.
  if (record.type == WaypointTypeID::Teleporter) w.linkedProps = &stones.gameObject();
  // The level dot is left out and stays visible; these four wait to be activated.
  for (const auto& marker : {w.dotQuest, w.dotQuestDone, w.dotShop, w.dotTeleporter}) marker->SetActive(false);

  // Other types, and levels with a quest, get no boards, so their bubbleRoots and sprites are not
  // filled here.
  if (record.type == WaypointTypeID::Level && record.quest.empty()) BuildBoards(root, w, standing);
  return w;
}

// Movement belongs to the outer object and the drawing to its child, so the foot offset never
// enters the hero's map position.
ViewMapPlayer& BuildHero(engine::GameObject& parent) {
  engine::GameObject& spot = parent.CreateChild("Hero");
  auto& hero = spot.AddComponent<ViewMapPlayer>();
  engine::GameObject& figure = spot.CreateChild("Figure");
  // The feet stand a little below the waypoint's middle, on its marker.
  figure.transform().SetLocalPosition({0, -0.08f, 0});
  auto& renderer = figure.AddComponent<engine::SpriteRenderer>();
  auto& animator = figure.AddComponent<engine::Animator>();
  // One frame stands for the whole set. Without it the animator gets no controller, but the hero
  // object is still built and returned.
  if (engine::Resources::Resolve("Sprites/Heroes/boy/idle_0", {".json", ".png"})) {
    animator.SetController(HeroController());
  } else {
    engine::Log::Warning("The heroes' map frames are missing; the hero is not drawn on the map.");
  }
  // Set in both cases, so code using the figure has a renderer even when the art is absent.
  hero.figure = &renderer;
  return hero;
}

// Takes its sorting order from its height by the same call as waypoints, so the two sort against
// each other by position.
void BuildDecor(engine::GameObject& parent, const MapDecorRecord& decor) {
  const engine::Vec2 at = MapGraph::TileToWorld(decor.at);
  engine::SpriteRenderer& r = AddSprite(parent, "Decor " + decor.sprite, "Sprites/Map/Decor/" + decor.sprite,
                                        MapDepth::Standing(at.y), {at.x, at.y, 0});
  r.SetFlipX(decor.flipX);
}

}  // namespace map_templates
