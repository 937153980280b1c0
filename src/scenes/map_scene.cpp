// The world map: the ground, its decorations, the waypoints and the hero in the world; the
// banner, completion, gold and buttons over it; the dialog box, quest offer, teleporter menu and
// shop above everything.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/map_content.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "foundation/constants.h"
#include "foundation/event_bridges.h"
#include "map/button_bump.h"
#include "map/dialog_view.h"
#include "map/map_banner_view.h"
#include "map/map_depth.h"
#include "map/map_gold_view.h"
#include "map/map_ground_renderer.h"
#include "map/map_sprites.h"
#include "map/popup_quest.h"
#include "map/popup_teleport.h"
#include "map/shop_view.h"
#include "map/shop_view_item.h"
#include "map/typewriter_text.h"
#include "map/unlock_all_level.h"
#include "map/view_map.h"
#include "map/view_map_player.h"
#include "map/view_map_ui.h"
#include "map/waypoint.h"
#include "map/waypoint_links.h"
#include "presentation/localized_text.h"
#include "presentation/quad_fade.h"
#include "scenes/game_scenes.h"
#include "scenes/map_templates.h"
#include "toolkit/selected_text_color.h"
#include "toolkit/selection_notifier.h"
#include "toolkit/ui_builder.h"
#include "toolkit/unselectable_button.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using ui::RectSpec;

// Channels are hex bytes divided by 255 to give the 0 to 1 range that Color takes: 0x1a is 26, so
// about 0.10. The last value is alpha, 1 for opaque.
constexpr Color INK{0x1a / 255.0f, 0x14 / 255.0f, 0x23 / 255.0f, 1};
constexpr Color PAPER{0xfb / 255.0f, 0xe8 / 255.0f, 0xa0 / 255.0f, 1};
constexpr Color CREAM{0xf8 / 255.0f, 0xdc / 255.0f, 0xc0 / 255.0f, 1};
constexpr Color WOOD{0x4a / 255.0f, 0x2e / 255.0f, 0x22 / 255.0f, 1};
constexpr Color GOLD{0xf2 / 255.0f, 0xc1 / 255.0f, 0x4e / 255.0f, 1};
// Marks what can't be used: the locked teleporter destinations and the label of the refused deal
// button in the shop.
constexpr Color DIM_TEXT{0.62f, 0.58f, 0.66f, 1};

// The nearest size at which a nine-sliced sprite's middle and edges are stretched by whole
// factors: the software renderer then copies them instead of drawing them as triangles (which
// cost about ten times as much for a large panel).
Vec2 Snap(const char* sprite, Vec2 size) {
  // With no sprite there are no borders to measure, so the wanted size goes back unchanged and the
  // layout still holds.
  const engine::SpritePtr s = engine::SpriteLibrary::Get(sprite);
  if (!s) return size;
  const engine::SpriteBorder b = s->border();
  // Canvas units covered by one texel: a sprite at 100 pixels per unit gives 1, one at 25 gives 4.
  // Borders keep this scale; only the middle is stretched.
  const float unitsPerTexel = 100.0f / s->pixelsPerUnit();  // the canvases' reference: 100 a unit
  auto snap = [&](float wanted, float texels, float before, float after) {
    const float borders = (before + after) * unitsPerTexel;
    const float middle = texels - before - after;
    // The borders take up the whole sprite on this axis, so there is no middle to repeat, and the
    // division below would be by zero or by a negative number.
    if (middle <= 0) return wanted;
    // With 48 texels, borders of 8 and 8 and 4 units a texel, the borders take 64 and the middle
    // is 32. A wanted 300 gives (300 - 64) / 32 = 7.4, rounded to 7, so the result is 64 + 7 * 32
    // = 288. The floor of 1 keeps the middle from vanishing, so a very small request comes back
    // larger than asked.
    const float k = std::max(1.0f, std::round((wanted - borders) / middle));
    return borders + k * middle;
  };
  // Each axis is snapped on its own, so the proportions can shift a little: left and right borders
  // count for the width, bottom and top for the height.
  return {snap(size.x, s->rect().width, b.left, b.right), snap(size.y, s->rect().height, b.bottom, b.top)};
}

// Meant for a rectangle with a size of its own. Where the anchors are apart, size holds the
// difference from the parent, and snapping that would be meaningless. The position is kept, so a
// snapped rectangle changes only in extent.
RectSpec Snapped(const char* sprite, RectSpec rect) {
  rect.size = Snap(sprite, rect.size);
  return rect;
}

// A nine-sliced panel. Its size is known when the scene is built (its own, or its parent's less
// its margins), so it is drawn once at that size and shown as one picture.
engine::UIImage& Sliced(GameObject& parent, std::string name, RectSpec rect, const char* sprite,
                        Color color = Color::White()) {
  // A rectangle of its own size is snapped here; one that fills its parent takes the parent's.
  Vec2 size{-1, -1};
  // Coinciding anchors mean that rect.size is the real size. A rectangle stretched along one axis
  // only matches neither branch, keeps the size of -1 and so ends in the live nine-slice below.
  if (rect.anchorMin == rect.anchorMax) {
    rect = Snapped(sprite, rect);
    size = rect.size;
  } else if (rect.anchorMin == Vec2(0, 0) && rect.anchorMax == Vec2(1, 1) && parent.transform().isRect()) {
    // For a stretched rectangle rect.size is what to add to the parent's size: zero for a plain
    // fill, negative for a margin, positive where it sticks out. The parent must have its final
    // size by now, because the picture is drawn for exactly this many pixels and does not follow
    // later changes.
    size = parent.transform().rect().size() + rect.size;
  }
  engine::UIImage& image = ui::AddImage(parent, std::move(name), rect, color);
  const engine::SpritePtr source = engine::SpriteLibrary::Get(sprite);
  // Panels are decoration and must not catch clicks meant for what they lie over. ClickButton and
  // ShopSlot turn this on again for the faces that are pressed.
  image.SetRaycastTarget(false);
  const engine::Vec2Int pixels(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
  if (source && pixels.x > 0 && pixels.y > 0) {
    // The last argument is the whole number of canvas pixels for each texel, 4 for a sprite at 25
    // pixels per unit, the same scale that Snap gives the borders.
    image.SetSprite(
        MapSprites::NineSliced(sprite, pixels, static_cast<int>(std::lround(100 / source->pixelsPerUnit()))));
  } else {
    // Reached when the size is unknown or not positive, or the sprite is absent: the image then
    // does its own slicing at whatever size it has.
    image.SetSprite(source);
    image.SetType(engine::UIImage::Type::Sliced);
  }
  return image;
}

engine::UIImage& Picture(GameObject& parent, std::string name, const RectSpec& rect, const char* sprite) {
  engine::UIImage& image = ui::AddImage(parent, std::move(name), rect, Color::White());
  image.SetSprite(engine::SpriteLibrary::Get(sprite));
  // The sprite keeps its proportions inside the rectangle, so a rectangle of another shape leaves
  // room at the sides instead of distorting the art.
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(false);
  return image;
}

engine::UIText& Text(GameObject& parent, std::string name, const RectSpec& rect, float size, Color color,
                     engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = false,
                     const char* key = nullptr) {
  ui::TextStyle style;
  style.size = size;
  style.color = color;
  style.alignment = alignment;
  style.face = bold ? engine::FontFace::Bold : engine::FontFace::Regular;
  // The text starts empty. Either a key is given and LocalizedText is attached to supply the
  // words, or the caller keeps the returned reference so that a view can write them.
  engine::UIText& text = ui::AddText(parent, std::move(name), rect, "", style);
  if (key != nullptr) text.gameObject().AddComponent<LocalizedText>(key);
  return text;
}

// A wooden button that only takes clicks and taps (the keys act on the map itself).
Zarn::UnselectableButton& ClickButton(GameObject& parent, std::string name, const RectSpec& rect, const char* key,
                                      Zarn::ButtonID id, engine::UIText** label = nullptr) {
  engine::UIImage& face = Sliced(parent, std::move(name), rect, "Sprites/Ui/button");
  // Sliced has just switched this off; without it the pointer would pass through the button.
  face.SetRaycastTarget(true);
  auto& button = face.gameObject().AddComponent<Zarn::UnselectableButton>();
  button.buttonID = id;
  // With a null key the label gets no LocalizedText, which leaves it free for the owner to write,
  // as the shop does with its deal buttons. The optional out parameter hands that label back.
  engine::UIText& text =
      Text(face.gameObject(), "Label", RectSpec::Fill(8), 40, WOOD, engine::TextAnchor::MiddleCenter, true, key);
  if (label != nullptr) *label = &text;
  return button;
}

// --- The world -----------------------------------------------------------------------------

ViewMap& BuildWorld(engine::Scene& scene, const std::shared_ptr<const MapContent>& content) {
  GameObject& world = scene.CreateGameObject("Map World");
  GameObject& ground = world.CreateChild("Ground");
  auto& groundRenderer = ground.AddComponent<MapGroundRenderer>();
  groundRenderer.SetSortingOrder(MapDepth::GROUND);
  groundRenderer.Build(content->graph);

  GameObject& decor = world.CreateChild("Decor");
  for (const MapRegionRecord& region : content->graph.regions) {
    for (const MapDecorRecord& d : region.decor) map_templates::BuildDecor(decor, d);
  }

  GameObject& waypoints = world.CreateChild("Waypoints");
  std::vector<WaypointLinks*> links;
  // Links are made in two passes because a record may name a waypoint that comes later in the
  // list. The first pass creates every waypoint and stores one entry per record, so links[i]
  // belongs to waypoints[i]; skipping an entry here would shift all that follow.
  for (const MapWaypointRecord& record : content->graph.waypoints) {
    Waypoint& w = map_templates::BuildWaypoint(waypoints, record, *content);
    links.push_back(w.GetComponent<WaypointLinks>());
  }
  for (size_t i = 0; i < links.size(); ++i) {
    for (const std::string& id : content->graph.waypoints[i].links) {
      // An id that gives a negative index is dropped without a link. Each link is added only to
      // the waypoint whose record names it, so a path that runs both ways has to be named in both
      // records.
      const int b = content->graph.IndexOf(id);
      if (b >= 0) links[i]->links.emplace_back(links[static_cast<size_t>(b)]);
    }
  }

  ViewMapPlayer& hero = map_templates::BuildHero(world);
  // The view goes last: when it wakes, every waypoint already exists.
  auto& view = world.AddComponent<ViewMap>();
  view.content = content;
  view.waypointsRoot = &waypoints;
  view.player = &hero;
  view.waypointTouchDistance = 0.6f;
  view.playerSpeed = 4.0f;
  engine::Vec2Int min, max;
  // The bounds come in tiles and are stored in world units as x, y, width and height. A minimum of
  // (-4, 2) and a maximum of (10, 8) become a corner at (-4t, 2t) and a size of 14t by 6t.
  content->graph.Bounds(min, max);
  const float t = MapGraph::TILE_WORLD;
  view.worldBounds = {static_cast<float>(min.x) * t, static_cast<float>(min.y) * t,
                      static_cast<float>(max.x - min.x) * t, static_cast<float>(max.y - min.y) * t};
  return view;
}

// --- Over the map --------------------------------------------------------------------------

void BuildHud(engine::Scene& scene, ViewMap& view) {
  // The last argument orders the canvases: the HUD at 5 lies under the popups at 20 and the fade
  // at 30.
  GameObject& canvas = ui::CreateCanvas(scene, "Map HUD", 5);

  // The banner naming where the hero stands.
  GameObject& bannerObject =
      ui::CreateRect(canvas, "Banner", Snapped("Sprites/Ui/banner", RectSpec::At({0.5f, 1}, {0, -92}, {820, 150})));
  // The view sits on the outer object and its visuals in a child named Content, a split repeated
  // by the other panels here. The visuals can be switched off while the object that carries the
  // component stays active.
  auto& banner = bannerObject.AddComponent<MapBannerView>();
  banner.canvasGroup = &bannerObject.AddComponent<engine::CanvasGroup>();
  GameObject& bannerContent = ui::CreateRect(bannerObject, "Content", RectSpec::Fill());
  // The outer object was already snapped for this same sprite, so a plain fill inherits a size
  // with whole stretch factors. Changing the sprite in one place means changing it in both.
  Sliced(bannerContent, "Ribbon", RectSpec::Fill(), "Sprites/Ui/banner");
  banner.textLevelName = &Text(bannerContent, "Level Name", RectSpec::At({0.5f, 0.5f}, {0, 24}, {620, 60}), 50, CREAM,
                               engine::TextAnchor::MiddleCenter, true);
  banner.textLevelName->SetShadow({0, 0, 0, 0.6f}, {3, -3});
  banner.textLevelDetails =
      &Text(bannerContent, "Level Details", RectSpec::At({0.5f, 0.5f}, {0, -28}, {620, 44}), 34, PAPER);
  // This line sits near the middle and overlaps the two above, which stand at 24 and -28. It is
  // the alternative to that pair: a single name instead of a name with details.
  banner.textName = &Text(bannerContent, "Name", RectSpec::At({0.5f, 0.5f}, {0, 6}, {620, 70}), 54, CREAM,
                          engine::TextAnchor::MiddleCenter, true);
  banner.textName->SetShadow({0, 0, 0, 0.6f}, {3, -3});
  view.mapBannerView = &banner;

  // Completion, top left.
  GameObject& completionObject = ui::CreateRect(
      canvas, "Completion", Snapped("Sprites/Ui/panel_dark", {{0, 1}, {0, 1}, {0, 1}, {32, -32}, {300, 118}}));
  completionObject.AddComponent<MapCompletionView>();
  GameObject& completionContent = ui::CreateRect(completionObject, "Content", RectSpec::Fill());
  Sliced(completionContent, "Panel", RectSpec::Fill(), "Sprites/Ui/panel_dark");
  Text(completionContent, "Label", RectSpec::At({0.5f, 1}, {0, -34}, {260, 40}), 28, PAPER,
       engine::TextAnchor::MiddleCenter, false, "MAP_COMPLETION");
  // The percentage is handed to ViewMap, not to the MapCompletionView on the panel, so this text
  // must exist before the map view first writes to it.
  view.completionText = &Text(completionContent, "Percent", RectSpec::At({0.5f, 0}, {0, 38}, {260, 64}), 50, CREAM,
                              engine::TextAnchor::MiddleCenter, true);

  // Gold, top right.
  GameObject& goldObject =
      ui::CreateRect(canvas, "Gold", Snapped("Sprites/Ui/panel_dark", {{1, 1}, {1, 1}, {1, 1}, {-32, -32}, {260, 96}}));
  auto& gold = goldObject.AddComponent<MapGoldView>();
  GameObject& goldContent = ui::CreateRect(goldObject, "Content", RectSpec::Fill());
  Sliced(goldContent, "Panel", RectSpec::Fill(), "Sprites/Ui/panel_dark");
  Picture(goldContent, "Coin", RectSpec::At({0, 0.5f}, {56, 0}, {60, 60}), "Sprites/Hud/coin");
  gold.amount = &Text(goldContent, "Amount", RectSpec::At({0.5f, 0.5f}, {34, 0}, {160, 60}), 48, CREAM,
                      engine::TextAnchor::MiddleRight, true);
  gold.content = &goldContent;
  // Only the child is switched off. MapGoldView stays on an active object and holds the child in
  // gold.content, through which the panel can be shown.
  goldContent.SetActive(false);

  // Select and back, bottom corners; a line of key hints between them.
  GameObject& buttonsObject = ui::CreateRect(canvas, "Map Buttons", RectSpec::Fill());
  auto& buttons = buttonsObject.AddComponent<ViewMapUI>();
  GameObject& selectGroup = ui::CreateRect(
      buttonsObject, "Select Group", Snapped("Sprites/Ui/button", {{1, 0}, {1, 0}, {1, 0}, {-36, 36}, {420, 112}}));
  engine::UIText* selectLabel = nullptr;
  // The group was snapped for the button sprite, so the button fills it exactly. The group and the
  // button inside it are both passed on below, as separate objects that can be shown or hidden.
  auto& select = ClickButton(selectGroup, "Select", RectSpec::Fill(), "lets_go", Zarn::ButtonID::PLAY, &selectLabel);
  buttons._textWaypointSelectButton = selectLabel;
  buttons._waypointSelectButtonMobile = &selectGroup;
  buttons._buttonSelectMobile = &select.gameObject();
  // No Snapped is needed here: the anchors coincide, so Sliced does it. The braces give minimum
  // anchor, maximum anchor, pivot, position and size, in that order.
  auto& back = ClickButton(buttonsObject, "Back", {{0, 0}, {0, 0}, {0, 0}, {36, 36}, {300, 96}}, "BTN_BACK",
                           Zarn::ButtonID::BACK);
  buttons._buttonCancelMobile = &back.gameObject();
  engine::UIText& hint = Text(buttonsObject, "Hint", RectSpec::At({0.5f, 0}, {0, 60}, {1000, 44}), 28, CREAM,
                              engine::TextAnchor::MiddleCenter, false, "MAP_HINT");
  hint.SetShadow({0, 0, 0, 0.75f}, {2, -2});
  // The localized component is stored rather than the text, so the hint is changed through its key
  // and not through raw words.
  buttons._hint = hint.GetComponent<LocalizedText>();

  // A development build can open the whole map at once.
  if (Constants::IsDevelopmentBuild()) {
    engine::UIImage& unlock =
        ui::AddImage(canvas, "Unlock All", {{0, 1}, {0, 1}, {0, 1}, {32, -170}, {300, 50}}, {0.5f, 0.1f, 0.1f, 0.8f});
    // Relies on BuildWorld having set waypointsRoot, one reason the world is built before the HUD.
    unlock.gameObject().AddComponent<UnlockAllLevel>().waypointsRoot = view.waypointsRoot;
    Text(unlock.gameObject(), "Label", RectSpec::Fill(4), 24, CREAM).SetText("DEV: every level done");
  }
}

void BuildDialog(GameObject& canvas) {
  GameObject& root = ui::CreateRect(canvas, "Dialog", RectSpec::Fill());
  auto& dialog = root.AddComponent<DialogView>();
  GameObject& content = ui::CreateRect(root, "Content", RectSpec::Fill());
  dialog.leftPortraitRoot = &ui::CreateRect(content, "Left Portrait", {{0, 0}, {0, 0}, {0, 0}, {250, 500}, {224, 224}});
  // The negative margin makes the frame stick out 14 units on each side: around a portrait of 224
  // it measures 252.
  Sliced(*dialog.leftPortraitRoot, "Frame", RectSpec::Fill(-14), "Sprites/Ui/panel_dark");
  dialog.leftPortraitImage = &Picture(*dialog.leftPortraitRoot, "Image", RectSpec::Fill(), "Sprites/Hud/coin");
  dialog.rightPortraitRoot =
      &ui::CreateRect(content, "Right Portrait", {{1, 0}, {1, 0}, {1, 0}, {-250, 500}, {224, 224}});
  Sliced(*dialog.rightPortraitRoot, "Frame", RectSpec::Fill(-14), "Sprites/Ui/panel_dark");
  dialog.rightPortraitImage = &Picture(*dialog.rightPortraitRoot, "Image", RectSpec::Fill(), "Sprites/Hud/coin");

  GameObject& box =
      ui::CreateRect(content, "Box", Snapped("Sprites/Ui/panel", RectSpec::At({0.5f, 0}, {0, 190}, {1560, 300})));
  dialog.box = &box;
  Sliced(box, "Panel", RectSpec::Fill(), "Sprites/Ui/panel");
  // A pivot halfway up, anchored to the top left corner, makes the plate straddle the box's upper
  // edge, half above it and half inside.
  engine::UIImage& plate =
      Sliced(box, "Name Plate", {{0, 1}, {0, 1}, {0, 0.5f}, {40, 0}, {420, 76}}, "Sprites/Ui/panel_dark");
  dialog.characterNameText =
      &Text(plate.gameObject(), "Name", RectSpec::Fill(12), 40, GOLD, engine::TextAnchor::MiddleCenter, true);
  engine::UIText& text = Text(box, "Text", RectSpec::Fill(56), 42, INK, engine::TextAnchor::UpperLeft);
  // Moves the text down as a whole: the margin of 56 becomes 68 at the top, which clears the lower
  // half of the name plate, and 44 at the bottom.
  text.transform().SetAnchoredPosition({0, -12});
  auto& typewriter = text.gameObject().AddComponent<TypewriterText>();
  // The typewriter and the dialog point at the same text object, so the one reveals what the other
  // sets; they must be kept in step if the text is ever replaced.
  typewriter.text = &text;
  dialog.contentText = &text;
  dialog.typewriter = &typewriter;
  engine::UIText& next = Text(box, "Next", {{1, 0}, {1, 0}, {1, 0}, {-36, 26}, {60, 50}}, 40, WOOD,
                              engine::TextAnchor::MiddleCenter, true);
  next.SetText("\u25bc");
  dialog.nextHint = &next.gameObject();
  content.SetActive(false);
}

void BuildQuestPopup(GameObject& canvas) {
  GameObject& root = ui::CreateRect(canvas, "Quest Popup", RectSpec::Fill());
  auto& popup = root.AddComponent<PopupQuest>();
  GameObject& content = ui::CreateRect(root, "Content", RectSpec::Fill());
  ui::AddImage(content, "Dim", RectSpec::Fill(), {0, 0, 0, 0.45f});
  GameObject& box =
      ui::CreateRect(content, "Box", Snapped("Sprites/Ui/panel", RectSpec::At({0.5f, 0.5f}, {0, 40}, {1040, 640})));
  Sliced(box, "Panel", RectSpec::Fill(), "Sprites/Ui/panel");
  Sliced(box, "Title Ribbon", RectSpec::At({0.5f, 1}, {0, 0}, {520, 110}), "Sprites/Ui/banner");
  Text(box, "Title", RectSpec::At({0.5f, 1}, {0, 4}, {480, 70}), 48, CREAM, engine::TextAnchor::MiddleCenter, true,
       "QUEST_TITLE");
  popup.levelNameText = &Text(box, "Level", RectSpec::At({0.5f, 1}, {0, -120}, {900, 70}), 54, WOOD,
                              engine::TextAnchor::MiddleCenter, true);
  popup.conditionText = &Text(box, "Condition", RectSpec::At({0.5f, 0.5f}, {0, 40}, {880, 150}), 40, INK);
  Text(box, "Reward Label", RectSpec::At({0.5f, 0.5f}, {0, -70}, {880, 44}), 32, WOOD, engine::TextAnchor::MiddleCenter,
       true, "QUEST_REWARD");
  popup.rewardText = &Text(box, "Reward", RectSpec::At({0.5f, 0.5f}, {0, -118}, {880, 50}), 40,
                           {0.54f, 0.29f, 0.09f, 1}, engine::TextAnchor::MiddleCenter, true);
  engine::UIText* acceptLabel = nullptr;
  // Built with an empty caption because the words come from the LocalizedText added below. The id
  // is NONE, and the popup knows its two buttons by the pointers stored at the end.
  auto& accept = ui::AddMenuButton(box, "Accept", RectSpec::At({0.5f, 0}, {-220, 90}, {380, 100}), "",
                                   Zarn::ButtonID::NONE, &acceptLabel);
  acceptLabel->gameObject().AddComponent<LocalizedText>("QUEST_ACCEPT");
  engine::UIText* refuseLabel = nullptr;
  auto& refuse = ui::AddMenuButton(box, "Refuse", RectSpec::At({0.5f, 0}, {220, 90}, {380, 100}), "",
                                   Zarn::ButtonID::NONE, &refuseLabel);
  refuseLabel->gameObject().AddComponent<LocalizedText>("QUEST_REFUSE");
  // The buttons lie side by side, so left and right move between them, and the loop makes either
  // direction from one reach the other.
  ui::LinkInOrder({&accept, &refuse}, /*vertical=*/false, /*loop=*/true);
  popup.acceptButton = &accept;
  popup.refuseButton = &refuse;
  content.SetActive(false);
}

void BuildTeleportPopup(GameObject& canvas) {
  GameObject& root = ui::CreateRect(canvas, "Teleport Popup", RectSpec::Fill());
  auto& popup = root.AddComponent<PopupTeleport>();
  popup.unlockedColor = CREAM;
  GameObject& content = ui::CreateRect(root, "Content", RectSpec::Fill());
  ui::AddImage(content, "Dim", RectSpec::Fill(), {0, 0, 0, 0.45f});
  GameObject& box =
      ui::CreateRect(content, "Box", Snapped("Sprites/Ui/panel", RectSpec::At({0.5f, 0.5f}, {0, 0}, {760, 940})));
  Sliced(box, "Panel", RectSpec::Fill(), "Sprites/Ui/panel");
  Sliced(box, "Title Ribbon", RectSpec::At({0.5f, 1}, {0, 0}, {540, 110}), "Sprites/Ui/banner");
  Text(box, "Title", RectSpec::At({0.5f, 1}, {0, 4}, {500, 70}), 46, CREAM, engine::TextAnchor::MiddleCenter, true,
       "MAP_TELEPORT_TITLE");
  GameObject& list = ui::CreateRect(box, "Destinations", RectSpec::Fill(40));
  // One button for each BiomeID, in the order of the enum. Rows are 76 apart and 66 high, leaving
  // gaps of 10: the first is at 330, the second at 254. About ten rows fit in the box, so a longer
  // enum needs a tighter step or a taller box.
  for (int i = 0; i < BIOME_COUNT; ++i) {
    const float y = 330 - static_cast<float>(i) * 76;
    engine::UIText* label = nullptr;
    auto& button =
        ui::AddMenuButton(list, std::string("Destination ") + ToString(static_cast<BiomeID>(i)),
                          RectSpec::At({0.5f, 0.5f}, {0, y}, {600, 66}), "???", Zarn::ButtonID::NONE, &label);
    label->SetFontSize(36);
    label->SetColor(DIM_TEXT);
    // Every destination starts locked: question marks, dim text and no interaction. The colour for
    // an unlocked one was given to the popup above.
    button.SetInteractable(false);
    // The ids run tp0, tp1 and so on, and the number is the BiomeID value. Reordering the enum
    // therefore changes which biome an id means.
    button.gameObject().AddComponent<ButtonEventDispatcher>().id = "tp" + std::to_string(i);
    auto& color = button.gameObject().AddComponent<Zarn::SelectedTextColor>();
    color.selectedColor = PAPER;
    color.text = label;
    button.gameObject().AddComponent<Zarn::SelectionNotifier>();
  }
  popup.buttonsRoot = &list;
  content.SetActive(false);
}

ShopViewItem& ShopSlot(GameObject& parent, std::string name, Vec2 at, float size) {
  // Sliced may adjust the size to suit the sprite, so a slot can come out slightly larger or
  // smaller than asked while the distance between slots stays the same.
  engine::UIImage& background =
      Sliced(parent, std::move(name), RectSpec::At({0.5f, 0.5f}, at, {size, size}), "Sprites/Ui/panel_dark");
  background.SetRaycastTarget(true);
  GameObject& object = background.gameObject();
  auto& slot = object.AddComponent<ShopViewItem>();
  auto& button = object.AddComponent<ShopSlotButton>();
  // The button tints this background with the colours below; those not set here keep the defaults
  // of ColorBlock.
  button.SetTargetGraphic(&background);
  engine::ColorBlock colors;
  colors.selectedColor = {1, 0.82f, 0.45f, 1};
  colors.highlightedColor = {1, 0.92f, 0.75f, 1};
  colors.disabledColor = {0.7f, 0.7f, 0.7f, 1};
  button.SetColors(colors);
  slot.button = &button;
  slot.imageBackground = &background;
  slot.spriteActiveBackground = engine::SpriteLibrary::Get("Sprites/Ui/panel");
  slot.spriteInactiveBackground = engine::SpriteLibrary::Get("Sprites/Ui/panel_dark");
  slot.imageItem = &Picture(object, "Item", RectSpec::At({0.5f, 0.5f}, {0, 0}, {80, 80}), "Sprites/Items/heart");
  // Pinned by its top right corner and moved 6 units out both ways, so the mark overhangs the
  // corner of the slot.
  slot.imageFree = &Picture(object, "Free", {{1, 1}, {1, 1}, {1, 1}, {6, 6}, {48, 48}}, "Sprites/Ui/check");
  slot.textCount = &Text(object, "Count", {{1, 0}, {1, 0}, {1, 0}, {-8, 6}, {80, 40}}, 32, INK,
                         engine::TextAnchor::LowerRight, true);
  return slot;
}

void BuildShop(GameObject& canvas) {
  GameObject& root = ui::CreateRect(canvas, "Shop", RectSpec::Fill());
  auto& shop = root.AddComponent<ShopView>();
  GameObject& content = ui::CreateRect(root, "Content", RectSpec::Fill());
  ui::AddImage(content, "Backdrop", RectSpec::Fill(), {0.10f, 0.08f, 0.14f, 1});
  GameObject& box =
      ui::CreateRect(content, "Box", Snapped("Sprites/Ui/panel", RectSpec::At({0.5f, 0.5f}, {0, -20}, {1700, 940})));
  Sliced(box, "Panel", RectSpec::Fill(), "Sprites/Ui/panel");
  Sliced(box, "Title Ribbon", RectSpec::At({0.5f, 1}, {0, 0}, {520, 110}), "Sprites/Ui/banner");
  Text(box, "Title", RectSpec::At({0.5f, 1}, {0, 4}, {480, 70}), 48, CREAM, engine::TextAnchor::MiddleCenter, true,
       "SHOP_TITLE");

  // The merchant and the player's purse.
  GameObject& keeper = ui::CreateRect(box, "Keeper", {{0, 1}, {0, 1}, {0, 1}, {60, -90}, {224, 224}});
  Sliced(keeper, "Frame", RectSpec::Fill(-14), "Sprites/Ui/panel_dark");
  Picture(keeper, "Portrait", RectSpec::Fill(), "Sprites/Characters/merchant/portrait");
  Text(box, "Welcome", {{0, 1}, {0, 1}, {0, 1}, {320, -110}, {760, 120}}, 36, WOOD, engine::TextAnchor::UpperLeft,
       false, "SHOP_WELCOME");
  GameObject& purse =
      ui::CreateRect(box, "Purse", Snapped("Sprites/Ui/panel_dark", {{1, 1}, {1, 1}, {1, 1}, {-60, -100}, {300, 100}}));
  Sliced(purse, "Panel", RectSpec::Fill(), "Sprites/Ui/panel_dark");
  Picture(purse, "Coin", RectSpec::At({0, 0.5f}, {60, 0}, {60, 60}), "Sprites/Hud/coin");
  shop._coinsText = &Text(purse, "Coins", RectSpec::At({0.5f, 0.5f}, {40, 0}, {180, 64}), 50, CREAM,
                          engine::TextAnchor::MiddleRight, true);

  // Buy: two rows of six; sell: the five inventory places.
  constexpr float SLOT = 128, GAP = 22;
  Text(box, "Buy Label", {{0, 1}, {0, 1}, {0, 1}, {60, -350}, {400, 50}}, 40, WOOD, engine::TextAnchor::MiddleLeft,
       true, "SHOP_BUY");
  // Six slots of 128 and five gaps of 22 make a width of 878; two rows and one gap make a height
  // of 278.
  GameObject& buyRoot =
      ui::CreateRect(box, "Buy", {{0, 1}, {0, 1}, {0, 1}, {60, -400}, {6 * SLOT + 5 * GAP, 2 * SLOT + GAP}});
  std::vector<engine::Selectable*> buy;
  for (int i = 0; i < 12; ++i) {
    const int row = i / 6, col = i % 6;
    // Positions are measured from the middle of the root, with a step of 150. Columns run from
    // -375 to 375, and adding half a slot gives 439, half of the 878 width. The first row is at
    // 75, the second at -75.
    const Vec2 at{(static_cast<float>(col) - 2.5f) * (SLOT + GAP), (0.5f - static_cast<float>(row)) * (SLOT + GAP)};
    // The raw pointers own nothing; they are kept only to link the slots once both rows of buying
    // and the row of selling exist.
    buy.push_back(ShopSlot(buyRoot, "Buy Slot " + std::to_string(i), at, SLOT).button.get());
  }
  Text(box, "Sell Label", {{0, 1}, {0, 1}, {0, 1}, {60, -720}, {400, 50}}, 40, WOOD, engine::TextAnchor::MiddleLeft,
       true, "SHOP_SELL");
  GameObject& sellRoot = ui::CreateRect(box, "Sell", {{0, 1}, {0, 1}, {0, 1}, {60, -770}, {5 * SLOT + 4 * GAP, SLOT}});
  std::vector<engine::Selectable*> sell;
  for (int i = 0; i < 5; ++i) {
    // The third slot is the centre, so the five lie at -300, -150, 0, 150 and 300.
    const Vec2 at{(static_cast<float>(i) - 2) * (SLOT + GAP), 0};
    sell.push_back(ShopSlot(sellRoot, "Sell Slot " + std::to_string(i), at, SLOT).button.get());
  }
  // Keys move through the slots as they lie: across rows, and between the rows.
  auto link = [](engine::Selectable* s, engine::Selectable* up, engine::Selectable* down, engine::Selectable* left,
                 engine::Selectable* right) {
    // Explicit mode uses just the four targets given, so a null one means that the key leads
    // nowhere from this slot.
    engine::Navigation nav;
    nav.mode = engine::Navigation::Mode::Explicit;
    nav.selectOnUp = up;
    nav.selectOnDown = down;
    nav.selectOnLeft = left;
    nav.selectOnRight = right;
    s->SetNavigation(nav);
  };
  for (size_t i = 0; i < 12; ++i) {
    const size_t row = i / 6, col = i % 6;
    engine::Selectable* up = row == 0 ? nullptr : buy[i - 6];
    // Below the second buying row are five places for six columns, so the last column is clamped:
    // slot 9 leads down to sell 3, while slots 10 and 11 both lead to sell 4. This is why the sell
    // slots must be created before linking.
    engine::Selectable* down = row == 0 ? buy[i + 6] : sell[std::min<size_t>(col, 4)];
    link(buy[i], up, down, col > 0 ? buy[i - 1] : nullptr, col < 5 ? buy[i + 1] : nullptr);
  }
  for (size_t i = 0; i < 5; ++i) {
    // Going up lands on the second buying row in the same column. The way is not always
    // reversible: down from slot 11 reaches sell 4, and up from there reaches slot 10.
    link(sell[i], buy[6 + i], nullptr, i > 0 ? sell[i - 1] : nullptr, i < 4 ? sell[i + 1] : nullptr);
  }
  shop._itemsBuyRoot = &buyRoot;
  shop._itemsSellRoot = &sellRoot;

  // What the chosen slot is, its price and the deal.
  GameObject& details =
      ui::CreateRect(box, "Details", Snapped("Sprites/Ui/panel_dark", {{1, 0}, {1, 0}, {1, 0}, {-60, 60}, {620, 560}}));
  Sliced(details, "Panel", RectSpec::Fill(), "Sprites/Ui/panel_dark");
  // Stretched across the panel's width less 60, with a fixed height of 250. It ends 280 below the
  // top, and the deal area reaches 260 above the bottom, so the nominal 560 leaves 20 between
  // them.
  shop._descriptionText = &Text(details, "Description", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {-60, 250}}, 36, CREAM,
                                engine::TextAnchor::UpperLeft);
  GameObject& deal = ui::CreateRect(details, "Deal", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-60, 230}});
  Picture(deal, "Coin", RectSpec::At({0, 1}, {50, -50}, {60, 60}), "Sprites/Hud/coin");
  shop._priceText =
      &Text(deal, "Price", RectSpec::At({0, 1}, {190, -50}, {220, 60}), 50, GOLD, engine::TextAnchor::MiddleLeft, true);
  engine::UIText* buyLabel = nullptr;
  auto& buyButton = ClickButton(deal, "Deal Button", RectSpec::At({0.5f, 0}, {0, 60}, {420, 100}), nullptr,
                                Zarn::ButtonID::NONE, &buyLabel);
  buyButton.gameObject().AddComponent<ButtonBump>();
  engine::UIText* refusedLabel = nullptr;
  // A greyed twin in exactly the same place as the deal button. They are meant to take turns, so
  // the one is hidden here while the other starts visible; each has its own label, and both need
  // the words.
  auto& refused = ClickButton(deal, "Deal Button Refused", RectSpec::At({0.5f, 0}, {0, 60}, {420, 100}), nullptr,
                              Zarn::ButtonID::NONE, &refusedLabel);
  refused.gameObject().GetComponent<engine::UIImage>()->SetColor({0.55f, 0.55f, 0.6f, 1});
  refusedLabel->SetColor(DIM_TEXT);
  refused.gameObject().AddComponent<ButtonBump>();
  refused.gameObject().SetActive(false);
  shop._buttonBuySell = &buyButton.gameObject();
  shop._buttonBuySellDisabled = &refused.gameObject();
  shop._buttonLabel = buyLabel;
  shop._buttonLabelDisabled = refusedLabel;
  // The price, the coin and both buttons hang under this one object, so a single switch hides the
  // whole deal.
  shop._buttonAndPriceRoot = &deal;

  auto& exit =
      ClickButton(box, "Leave", {{1, 1}, {1, 1}, {1, 1}, {-380, -100}, {240, 90}}, "BTN_EXIT", Zarn::ButtonID::NONE);
  shop._buttonExit = &exit;
  Text(box, "Keys", {{1, 0}, {1, 0}, {1, 0}, {-60, 14}, {900, 40}}, 26, WOOD, engine::TextAnchor::MiddleRight, false,
       "SHOP_HINT");
  content.SetActive(false);
}

}  // namespace

void BuildMapScene(engine::Scene& scene) {
  std::shared_ptr<const MapContent> content = MapContent::Load();
  // The world comes first because BuildHud writes the banner and the completion text into this
  // view and reads its waypoint root.
  ViewMap& view = BuildWorld(scene, content);
  BuildHud(scene, view);
  // The four popups share one canvas, and each leaves its Content switched off, so none of them
  // shows until its own component opens it.
  GameObject& popups = ui::CreateCanvas(scene, "Map Popups", 20);
  BuildDialog(popups);
  BuildQuestPopup(popups);
  BuildTeleportPopup(popups);
  BuildShop(popups);
  // The teleporters' fade to black, over everything of the map.
  GameObject& fade = ui::CreateCanvas(scene, "Map Fade", 30);
  engine::UIImage& cover = ui::AddImage(fade, "Cover", RectSpec::Fill(), {0, 0, 0, 0});
  // The cover spans the screen, so if it took raycasts it would swallow every click on the map and
  // the popups. It also starts fully transparent and disabled, leaving the screen clear until a
  // fade begins.
  cover.SetRaycastTarget(false);
  cover.SetEnabled(false);
  cover.gameObject().AddComponent<QuadFade>();
  scene.HideRootsWhenBuilt();
}
