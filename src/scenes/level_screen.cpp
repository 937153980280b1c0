// The level screen, built from the level scene's template at every level load: the biome's
// background, the grid in the middle, the player's box on the left, the opponents' box on the
// right, the controls under the grid, the end-of-level screens and the pause menu.
//
// Layout in canvas units of the 1920 × 1080 reference, origin at the bottom-left corner.
#include <string>

#include "app/game_tutorial_view.h"
#include "engine/render/sprite_library.h"
#include "engine/resources.h"
#include "engine/ui/button.h"
#include "foundation/constants.h"
#include "foundation/event_bridges.h"
#include "foundation/garbage_free_text.h"
#include "level/anim_win_events.h"
#include "level/background_view.h"
#include "level/chest_box_view.h"
#include "level/dummy_pos.h"
#include "level/enemy_boxes.h"
#include "level/gain_gold_view.h"
#include "level/grid_input_labels.h"
#include "level/inventory_button.h"
#include "level/inventory_button_selector.h"
#include "level/inventory_full_feedback.h"
#include "level/inventory_hud_view.h"
#include "level/inventory_view.h"
#include "level/level_name_view.h"
#include "level/life_item.h"
#include "level/life_item_container.h"
#include "level/message_loose_view.h"
#include "level/monster_box_view.h"
#include "level/player_life_view.h"
#include "level/quest_lose_reminder_view.h"
#include "level/quest_reminder_view.h"
#include "level/view_pause.h"
#include "presentation/anim_alpha.h"
#include "presentation/anim_inventory.h"
#include "presentation/anim_scale.h"
#include "presentation/anim_shake.h"
#include "presentation/anim_ui_blink.h"
#include "presentation/fx_freeze.h"
#include "presentation/fx_heal.h"
#include "presentation/fx_hit.h"
#include "presentation/fx_hit_player.h"
#include "presentation/fx_manager.h"
#include "presentation/localized_text.h"
#include "puzzle/sprite_grid_view.h"
#include "scenes/level_templates.h"
#include "scenes/tutorial_screen.h"
#include "toolkit/menu.h"
#include "toolkit/ui_builder.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Centred on (x, y) of the picture, whatever the parent (all parents below fill the canvas).
ui::RectSpec At(float x, float y, float w, float h) { return ui::RectSpec::At({0, 0}, {x, y}, {w, h}); }

// A null path is a valid argument and gives a null sprite: callers use it for pictures whose
// sprite is set later. The path is resolved as .json or .png before the library is asked, so a
// path with neither never reaches it.
engine::SpritePtr Sprite(const char* path) {
  // Art that has not landed yet draws nothing rather than failing.
  if (path == nullptr || !engine::Resources::Resolve(path, {".json", ".png"})) return nullptr;
  return engine::SpriteLibrary::Get(path);
}

// Pictures take no pointer hits unless the caller turns them on again afterwards, as the rotate
// buttons do.
engine::UIImage& Picture(GameObject& parent, const char* name, const ui::RectSpec& rect, const char* sprite,
                         Color color = Color::White()) {
  engine::UIImage& image = ui::AddImage(parent, name, rect, color);
  image.SetSprite(Sprite(sprite));
  image.SetRaycastTarget(false);
  return image;
}

// A sliced picture for stretched panels. The check comes after Picture has set the sprite: without
// one the image would be a plain white rectangle, so it takes the panel colour instead.
engine::UIImage& Panel(GameObject& parent, const char* name, const ui::RectSpec& rect, const char* sprite) {
  engine::UIImage& image = Picture(parent, name, rect, sprite);
  image.SetType(engine::UIImage::Type::Sliced);
  if (!image.sprite()) image.SetColor(ui::palette::Panel);
  return image;
}

// With a key, a LocalizedText component is given the text to show. With a null key the text stays
// empty, and the caller hands the label to the view or component that writes it.
engine::UIText& Label(GameObject& parent, const char* name, const ui::RectSpec& rect, const char* key, float size,
                      Color color = ui::palette::Paper, engine::FontFace face = engine::FontFace::Bold,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
  ui::TextStyle style;
  style.size = size;
  style.color = color;
  style.face = face;
  style.alignment = alignment;
  engine::UIText& text = ui::AddText(parent, name, rect, "", style);
  if (key != nullptr) text.gameObject().AddComponent<LocalizedText>(key);
  return text;
}

// Boxes are plain rectangles, a wooden rim and a face: the software renderer fills them fast,
// where a sliced sprite stretched over a box has to be drawn as triangles, pixel by pixel (and
// samples unevenly once it is large).
constexpr Color RIM{0.24f, 0.16f, 0.11f, 1};
constexpr Color SLATE{0.17f, 0.16f, 0.23f, 1};
constexpr Color PARCHMENT{0.96f, 0.92f, 0.82f, 1};

// Draws the rim as a full rectangle and the face as a child inset by the rim's width: 240 × 240
// with a rim of 10 leaves a face of 220 × 220. The outer image is returned, so moving or hiding it
// takes the face along.
engine::UIImage& Box(GameObject& parent, const char* name, const ui::RectSpec& rect, Color face = SLATE,
                     float rim = 8) {
  engine::UIImage& outer = ui::AddImage(parent, name, rect, RIM);
  outer.SetRaycastTarget(false);
  ui::AddImage(outer.gameObject(), "Face", ui::RectSpec::Fill(rim), face).SetRaycastTarget(false);
  return outer;
}

// A rect without size, used as a mark for a position: where a blow lands, where coins fly, where a
// monster stands.
GameObject& Point(GameObject& parent, const char* name, float x, float y) {
  return ui::CreateRect(parent, name, At(x, y, 0, 0));
}

// A group that fills its parent. Under a chain of such groups the canvas coordinates stay the
// same, so At() can be used at any depth, and the group can still be hidden as a whole.
GameObject& FullRect(GameObject& parent, const char* name) {
  return ui::CreateRect(parent, name, ui::RectSpec::Fill());
}

// ------------------------------------------------------------------------------------------
// The player's box

constexpr float PLAYER_X = 190;

// Builds one complete layout for each supported number of hearts, 3, 4 and 5, and gives all three
// to the container. The layouts lie over one another, centred on the same x, so they are meant to
// be shown one at a time.
void BuildHearts(GameObject& parent, Zarn::LifeItemContainer& container) {
  const auto heartFull = Sprite("Sprites/Hud/heart_full");
  const auto heartHalf = Sprite("Sprites/Hud/heart_half");
  const auto heartEmpty = Sprite("Sprites/Hud/heart_empty");
  constexpr float SIZE = 60, STEP = 66;
  // Indexed by the number of hearts minus 3, so the order here must follow the loop below. Another
  // heart count needs a handle in this table as well as a new loop limit.
  engine::Handle<GameObject>* layouts[3] = {&container.lifeLayout3Heart, &container.lifeLayout4Heart,
                                            &container.lifeLayout5Heart};
  for (int hearts = 3; hearts <= 5; ++hearts) {
    GameObject& layout = FullRect(parent, ("Layout " + std::to_string(hearts)).c_str());
    *layouts[hearts - 3] = &layout;
    for (int i = 0; i < hearts; ++i) {
      // Centres the row on PLAYER_X whatever its length. Four hearts: the first is at 190 + (0 -
      // 1.5) × 66 = 91 and the last at 190 + 1.5 × 66 = 289. Three hearts are at 124, 190 and 256.
      const float x = PLAYER_X + (static_cast<float>(i) - static_cast<float>(hearts - 1) / 2) * STEP;
      GameObject& slot = ui::CreateRect(layout, "Heart", At(x, 430, SIZE, SIZE));
      auto& item = slot.AddComponent<Zarn::LifeItem>();
      // The empty, full and half pictures are stacked in the same slot, and the item receives a
      // handle to each of them.
      engine::UIImage& empty = ui::AddImage(slot, "Empty", ui::RectSpec::Fill(), Color::White());
      empty.SetSprite(heartEmpty);
      empty.SetRaycastTarget(false);
      engine::UIImage& full = ui::AddImage(slot, "Full", ui::RectSpec::Fill(), Color::White());
      full.SetSprite(heartFull);
      full.SetRaycastTarget(false);
      engine::UIImage& half = ui::AddImage(slot, "Half", ui::RectSpec::Fill(), Color::White());
      half.SetSprite(heartHalf);
      half.SetRaycastTarget(false);
      item.noHeart = &empty;
      item.fullHeart = &full;
      item.halfHeart = &half;
    }
  }
}

// Fills PlayerLifeView with two groups, the hero with the hearts and the gold. The gold frame
// covers y 460 to 580 and the portrait's frame 520 to 760, so they overlap; the gold starts
// hidden.
void BuildPlayerBox(GameObject& hud) {
  GameObject& object = FullRect(hud, "Player");
  auto& view = object.AddComponent<PlayerLifeView>();

  GameObject& chara = FullRect(object, "Hero");
  view.charaElements = &chara;
  Box(chara, "Frame", At(PLAYER_X, 640, 240, 240), PARCHMENT, 10);
  // The heroes' portraits; a missing one leaves a plain brown square rather than nothing.
  for (const char* hero : {"boy", "girl"}) {
    const std::string path = std::string("Sprites/Heroes/") + hero + "/avatar";
    engine::UIImage& avatar = ui::AddImage(chara, hero, At(PLAYER_X, 640, 192, 192), Color::White());
    avatar.SetRaycastTarget(false);
    avatar.SetPreserveAspect(true);
    avatar.SetSprite(Sprite(path.c_str()));
    if (!avatar.sprite()) avatar.SetColor({0.45f, 0.38f, 0.30f, 1});
    (std::string(hero) == "boy" ? view.boyAvatar : view.girlAvatar) = &avatar;
  }
  // A blow that lands flashes the portrait red.
  engine::UIImage& flash = ui::AddImage(chara, "Hit Flash", At(PLAYER_X, 640, 220, 220), {0.85f, 0.1f, 0.08f, 0});
  flash.SetRaycastTarget(false);
  auto& flashAnim = flash.gameObject().AddComponent<AnimAlpha>();
  flashAnim.duration = 0.45f;
  // Alpha climbs quickly to 0.55 at 12 per cent of the duration, about 0.05 s, and is back at 0 at
  // the end, so no red is left on the portrait.
  flashAnim.animCurve = AnimCurve::FromKeys({{0, 0, 0, 0}, {0.12f, 0.55f, 0, 0}, {1, 0, 0, 0}});
  // The hearts live in a box of their own so that a heal swells them about their middle.
  GameObject& heartsBox = ui::CreateRect(chara, "Hearts Box", At(PLAYER_X, 430, 340, 80));
  // BuildHearts places hearts in canvas coordinates, but the parent is now a small box whose
  // bottom-left corner is at (20, 390). This child has the canvas's size and is centred at (940,
  // 150) from that corner, which is (960, 540) on the canvas, so its origin falls on the canvas's
  // own. Moving or resizing the box means changing these numbers too.
  auto& hearts = ui::CreateRect(heartsBox, "Hearts",
                                ui::RectSpec::At({0, 0}, {960 - (PLAYER_X - 170), 540 - (430 - 40)}, {1920, 1080}))
                     .AddComponent<Zarn::LifeItemContainer>();
  BuildHearts(hearts.gameObject(), hearts);
  view.lifeBar = &hearts;
  auto& heartsBump = heartsBox.AddComponent<AnimScale>();
  heartsBump.amplitude = 0.18f;
  heartsBump.duration = 0.4f;
  heartsBump.animCurve = AnimCurve::Named(AnimCurve::Ease::Bounce);
  auto& heal = heartsBox.AddComponent<FXHeal>();
  // The effect plays the bump above, which acts on the box and so scales the hearts together.
  heal.bump = &heartsBump;

  GameObject& gold = FullRect(object, "Gold");
  view.goldElements = &gold;
  Box(gold, "Frame", At(PLAYER_X, 520, 300, 120));
  Picture(gold, "Coin", At(PLAYER_X - 80, 520, 60, 60), "Sprites/Hud/coin");
  engine::UIText& amount = Label(gold, "Amount", At(PLAYER_X + 40, 520, 170, 80), nullptr, 56, ui::palette::Paper,
                                 engine::FontFace::Bold, engine::TextAnchor::MiddleLeft);
  view.goldText = &amount.gameObject().AddComponent<GarbageFreeText>(8);
  gold.SetActive(false);

  // The mark for blows aimed at the player sits in the middle of the portrait. It also carries the
  // hit effect, which needs the flash built above.
  GameObject& aim = Point(object, "Attack Dummy", PLAYER_X, 640);
  view.attackDummy = &aim;
  aim.AddComponent<FXHitPlayer>().flash = &flashAnim;
  Point(object, "CoinLoss", PLAYER_X, 440).AddComponent<DummyPos>("CoinLoss");
}

// ------------------------------------------------------------------------------------------
// The opponents' boxes

constexpr float FRONT_X = 1680, FRONT_Y = 400;

// Builds the life and attack bars of one opponent under a group without size. The bars are
// anchored to the group, so moving the group moves both, and its CanvasGroup fades both at once.
void BuildBars(GameObject& parent, MonsterBoxView::BarsView& bars, int index) {
  GameObject& group = ui::CreateRect(parent, ("Bars " + std::to_string(index + 1)).c_str(), At(FRONT_X, FRONT_Y, 0, 0));
  bars.group = &group;
  bars.fade = &group.AddComponent<engine::CanvasGroup>();
  // The first bars, those of the front place, are wider than the ones for the places behind.
  const float width = index == 0 ? 240 : 180;
  auto bar = [&](const char* name, float y, Color fill) -> engine::UIImage& {
    Box(group, name, ui::RectSpec::At({0.5f, 0.5f}, {0, y}, {width, 26}), {0.08f, 0.07f, 0.1f, 1}, 5);
    // The fill has to fit inside the box's rim of 5: a box of 240 × 26 leaves 230 × 16.
    engine::UIImage& fillImage =
        ui::AddImage(group, "Fill", ui::RectSpec::At({0.5f, 0.5f}, {0, y}, {width - 10, 16}), fill);
    fillImage.SetRaycastTarget(false);
    fillImage.SetType(engine::UIImage::Type::Filled);
    fillImage.SetFillMethod(engine::UIImage::FillMethod::Horizontal);
    return fillImage;
  };
  // Only the fills are kept by the view. The attack bar lies 30 lower, which leaves 4 units
  // between boxes 26 high.
  bars.hpFill = &bar("Life", 0, {0.85f, 0.22f, 0.2f, 1});
  bars.atkFill = &bar("Attack", -30, {0.95f, 0.75f, 0.2f, 1});
}

// Builds the nested objects of one opponent: the root carries the fade, under it Attack carries
// the MonsterAttack, and under that lies the pivot. The slot receives handles to each, so that
// place, attack movement and fade can be driven apart.
void BuildSlot(GameObject& parent, MonsterBoxView::SlotView& slot, int index) {
  GameObject& root = ui::CreateRect(parent, ("Slot " + std::to_string(index + 1)).c_str(), At(FRONT_X, FRONT_Y, 0, 0));
  slot.root = &root;
  slot.fade = &root.AddComponent<engine::CanvasGroup>();
  GameObject& lunge = ui::CreateRect(root, "Attack", ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {0, 0}));
  slot.attack = &lunge.AddComponent<MonsterAttack>();
  slot.pivot = &ui::CreateRect(lunge, "Pivot", ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {0, 0}));
  // The coin and hit marks hang from the root and not from Attack, so whatever moves Attack does
  // not carry them along.
  slot.lootDummy = &ui::CreateRect(root, "Coins", ui::RectSpec::At({0.5f, 0.5f}, {0, 250}, {0, 0}));
  // Both loot handles name the same object, so a change to one mark affects the other.
  slot.lootDummyBis = slot.lootDummy;
  GameObject& hit = ui::CreateRect(root, "Hit", ui::RectSpec::At({0.5f, 0.5f}, {0, 110}, {0, 0}));
  auto& fxHit = hit.AddComponent<FXHit>();
  fxHit.effects = {FxID::HitNormal};
  slot.fxHit = &fxHit;
}

// The Ice item's sheet over every monster, and its bursts.
void BuildFreeze(GameObject& box, MonsterBoxView& view) {
  // Runs after the slots are built, since it hangs a sheet under each slot's root and reads the
  // slot's hit effect.
  auto& freeze = box.AddComponent<FXFreeze>();
  for (auto& slot : view.slots) {
    GameObject* root = slot.root.get();
    // The boss box builds its first slot alone; the slots left without a root are skipped.
    if (root == nullptr) continue;
    engine::UIImage& sheet =
        Picture(*root, "Frozen", ui::RectSpec::At({0.5f, 0.5f}, {0, 110}, {256, 256}), "Sprites/Hud/frozen");
    // The sheet starts hidden and is given to FXFreeze. Its centre is 110 above the root, the same
    // height as the hit mark used for the burst.
    sheet.gameObject().SetActive(false);
    freeze.overlays.emplace_back(&sheet.gameObject());
    if (FXHit* hit = slot.fxHit.get()) freeze.burstSpots.emplace_back(&hit->gameObject());
  }
}

// Two arrows beside the front monster, at x = 1490 and 1870. The buttons have no click handler of
// their own: the dispatcher next to each one carries the id that tells the direction.
void BuildRotateButtons(GameObject& parent, MonsterBoxView& view) {
  GameObject& buttons = FullRect(parent, "Rotate");
  view.rotateButtons = &buttons;
  struct Entry {
    const char* name;
    float x;
    const char* sprite;
    const char* id;
  };
  for (const Entry& e : {Entry{"Previous", FRONT_X - 190, "Sprites/Ui/arrow_left", "ROTATE_MONSTER_COUNTERCLOCKWISE"},
                         Entry{"Next", FRONT_X + 190, "Sprites/Ui/arrow_right", "ROTATE_MONSTER_CLOCKWISE"}}) {
    engine::UIImage& image = Picture(buttons, e.name, At(e.x, FRONT_Y + 90, 64, 64), e.sprite);
    // Picture() turned pointer hits off; a button needs them.
    image.SetRaycastTarget(true);
    auto& button = image.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    image.gameObject().AddComponent<ButtonEventDispatcher>().id = e.id;
  }
}

// Builds the places, then the bars and the slots, then the parts that use them. BuildFreeze has to
// come last because it reads the roots and hit effects that BuildSlot stores in the view.
MonsterBoxView& BuildMonsterBox(GameObject& hud) {
  GameObject& object = FullRect(hud, "Monsters");
  auto& view = object.AddComponent<MonsterBoxView>();
  // Places: the front one, and two behind it (or one, with two monsters).
  Point(object, "Monster1", FRONT_X, FRONT_Y).AddComponent<DummyPos>("Monster1");
  Point(object, "Monster2", FRONT_X - 130, FRONT_Y + 300).AddComponent<DummyPos>("Monster2");
  Point(object, "Monster3", FRONT_X + 130, FRONT_Y + 300).AddComponent<DummyPos>("Monster3");
  Point(object, "Monster1Bis", FRONT_X, FRONT_Y).AddComponent<DummyPos>("Monster1Bis");
  Point(object, "Monster2Bis", FRONT_X, FRONT_Y + 300).AddComponent<DummyPos>("Monster2Bis");
  // Bars and slots are built at the front place whatever their index; the DummyPos marks above
  // hold the places where monsters can stand.
  for (int i = 0; i < MonsterBoxView::SLOTS; ++i) BuildBars(object, view.bars[static_cast<size_t>(i)], i);
  for (int i = 0; i < MonsterBoxView::SLOTS; ++i) BuildSlot(object, view.slots[static_cast<size_t>(i)], i);
  BuildRotateButtons(object, view);
  BuildFreeze(object, view);
  return view;
}

// Reuses the monsters' bars, slot and freeze builders for a single opponent, in index 0, so a
// change to those builders reaches the boss too.
BossBoxView& BuildBossBox(GameObject& hud) {
  GameObject& object = FullRect(hud, "Boss");
  auto& view = object.AddComponent<BossBoxView>();
  view.isBoss = true;
  BuildBars(object, view.bars[0], 0);
  // The whole group moves 34 down, to y = 366, and its bars follow. This comes before the skull is
  // attached, because the skull is placed for the group's final position.
  view.bars[0].group->transform().SetPosition({FRONT_X, FRONT_Y - 34, 0});
  // The skull marks the boss's bars and fades out with them when the boss falls.
  engine::UIImage& skull = Picture(object, "Skull", At(FRONT_X - 150, FRONT_Y - 34, 48, 48), "Sprites/Hud/boss_skull");
  // The skull was placed in canvas coordinates, while the group has its own origin; passing true
  // keeps it where it is on the screen when the parent changes.
  skull.gameObject().SetParent(view.bars[0].group.get(), true);
  BuildSlot(object, view.slots[0], 0);
  engine::UIImage& shot = Picture(object, "Shot", At(FRONT_X, FRONT_Y, 60, 60), "Sprites/Fx/boss_shot_0");
  // Disabling the image hides the shot but leaves its object active. The special shot below is
  // handled the same way.
  shot.SetEnabled(false);
  view.projectile = &shot;
  engine::UIImage& special = Picture(object, "Special Shot", At(FRONT_X, FRONT_Y, 84, 84), "Sprites/Fx/boss_shot_1");
  special.SetEnabled(false);
  view.specialProjectile = &special;
  BuildFreeze(object, view);
  return view;
}

// The rays, the soil and the chest are separate pictures, so the view can change or animate one
// without the others. The shake sits on the chest's own object and leaves the soil still.
ChestBoxView& BuildChestBox(GameObject& hud) {
  GameObject& object = FullRect(hud, "Chest");
  auto& view = object.AddComponent<ChestBoxView>();
  engine::UIImage& rays = Picture(object, "God Rays", At(FRONT_X, FRONT_Y + 300, 384, 384), "Sprites/Chest/god_rays_0");
  rays.SetEnabled(false);
  view.godRays = &rays;
  // A null path, so the soil starts without a sprite; the view holds the handle through which it
  // can get one.
  view.soil = &Picture(object, "Soil", At(FRONT_X, FRONT_Y - 40, 320, 80), nullptr);
  view.chest = &Picture(object, "Treasure", At(FRONT_X, FRONT_Y + 96, 240, 192), "Sprites/Chest/closed");
  auto& shake = view.chest->gameObject().AddComponent<AnimShake>();
  shake.duration = 0.35f;
  shake.amplitude = 10;
  shake.frequency = 8.5f;
  // The strength starts at its full value and falls to 0, so the chest comes to rest where it
  // stood and does not stop in the middle of a swing.
  shake.animCurve = AnimCurve::FromKeys({{0, 1, 0, 0}, {1, 0, 0, 0}}, false);
  view.shake = &shake;
  // A found line knocks dust off it.
  GameObject& dust = Point(object, "Hit", FRONT_X, FRONT_Y + 60);
  auto& fxHit = dust.AddComponent<FXHit>();
  fxHit.effects = {FxID::Poof};
  fxHit.listenToMonsterHit = true;
  return view;
}

// ------------------------------------------------------------------------------------------
// End of level and pause

AnimWinEvents& BuildEndScreens(GameObject& canvas) {
  // The win and defeat screens share one parent that stays active with the controlling view on it,
  // while their panels start hidden. The view reaches them through the handles set here, so each
  // must be assigned before the function returns.
  GameObject& object = FullRect(canvas, "End");
  auto& view = object.AddComponent<AnimWinEvents>();
  view.revealCentre = &Point(object, "Reveal Centre", 940, 465);
  auto& reveal = object.AddComponent<AnimGridReveal>();
  // Unscaled time keeps the end-of-level animations running even when the game's time is slowed or
  // stopped. The banner and the defeat screen's dim use it too.
  reveal.useUnscaledTime = true;
  reveal.animCurve = AnimCurve::Named(AnimCurve::Ease::EaseInOut);
  view.reveal = &reveal;

  GameObject& win = FullRect(object, "Win");
  view.winPanel = &win;
  engine::UIImage& banner = Panel(win, "Banner", At(960, 985, 820, 150), "Sprites/Ui/banner");
  auto& bannerPop = banner.gameObject().AddComponent<AnimScale>();
  bannerPop.useUnscaledTime = true;
  bannerPop.amplitude = 1;
  bannerPop.duration = 0.35f;
  // The curve begins at -0.5, below the resting scale, overshoots by 0.08 at 60 per cent of the
  // duration, which is 0.21 s, and ends at 0, no change at all.
  bannerPop.animCurve = AnimCurve::FromKeys({{0, -0.5f, 0, 3}, {0.6f, 0.08f, 0, 0}, {1, 0, 0, 0}});
  view.winPanelAnim = &bannerPop;
  view.winTitle = &Label(win, "Title", At(960, 992, 760, 110), nullptr, 76);
  view.winTitle->SetShadow({0, 0, 0, 0.5f}, {3, -3});
  GameObject& gold = ui::CreateRect(win, "Gold", At(960, 850, 420, 100));
  auto& gain = gold.AddComponent<GainGoldView>();
  // The visible part lies in a child, so the amount can be hidden while the object with the
  // GainGoldView stays active.
  GameObject& goldShown = FullRect(gold, "Shown");
  Box(goldShown, "Frame", ui::RectSpec::Fill());
  Picture(goldShown, "Coin", ui::RectSpec::At({0, 0.5f}, {70, 0}, {60, 60}), "Sprites/Hud/coin");
  engine::UIText& count = Label(goldShown, "Count", ui::RectSpec::At({0.5f, 0.5f}, {40, 0}, {260, 80}), nullptr, 60,
                                {1, 0.86f, 0.3f, 1}, engine::FontFace::Bold, engine::TextAnchor::MiddleLeft);
  gain.counter = &count.gameObject().AddComponent<GarbageFreeText>(8);
  view.gainGold = &gain;
  GameObject& prompt = ui::CreateRect(win, "Continue", At(960, 70, 1000, 70));
  Box(prompt, "Frame", ui::RectSpec::Fill());
  Label(prompt, "Text", ui::RectSpec::Fill(), "LEVEL_CONTINUE", 40);
  view.continuePrompt = &prompt;
  // The prompt is hidden separately from its panel, so showing the win panel does not yet invite
  // the player to continue.
  prompt.SetActive(false);
  win.SetActive(false);

  GameObject& looseObject = FullRect(object, "Defeat");
  auto& loose = looseObject.AddComponent<MessageLooseView>();
  GameObject& panel = FullRect(looseObject, "Panel");
  // Left able to take pointer hits, so that a press beside the box stops here and does not reach
  // what lies under the screen.
  engine::UIImage& dim = ui::AddImage(panel, "Dim", ui::RectSpec::Fill(), {0, 0, 0, 0.55f});
  auto& dimIn = dim.gameObject().AddComponent<AnimAlpha>();
  dimIn.useUnscaledTime = true;
  dimIn.duration = 0.5f;
  // The alpha rises from 0 to 0.55, the value the image is created with, and stays there when the
  // animation ends.
  dimIn.animCurve = AnimCurve::FromKeys({{0, 0, 0, 0}, {1, 0.55f, 0, 0}});
  view.looseAnim = &dimIn;
  Box(panel, "Box", At(960, 540, 820, 480));
  Label(panel, "Title", At(960, 690, 700, 100), "LEVEL_DEFEAT", 72, {0.95f, 0.45f, 0.35f, 1});
  Label(panel, "Text", At(960, 600, 700, 60), "LEVEL_DEFEAT_TEXT", 36, ui::palette::Muted, engine::FontFace::Regular);
  engine::UIText* retryLabel = nullptr;
  // The button is made with an empty text and hands back its label, to which the LocalizedText is
  // then added. The label pointer is used without a check, so AddMenuButton has to set it.
  loose.retryButton = &ui::AddMenuButton(panel, "Retry", At(960, 490, 560, 92), "", Zarn::ButtonID::RETRY, &retryLabel);
  retryLabel->gameObject().AddComponent<LocalizedText>("BTN_RETRY_KEY");
  engine::UIText* mapLabel = nullptr;
  loose.quitButton =
      &ui::AddMenuButton(panel, "Back To Map", At(960, 380, 560, 92), "", Zarn::ButtonID::BACK_TO_MAP, &mapLabel);
  mapLabel->gameObject().AddComponent<LocalizedText>("BTN_BACK_TO_MAP_KEY");
  panel.SetActive(false);
  view.looseMessage = &loose;
  return view;
}

// ViewPause sits outside the panel, so it stays active while the menu is hidden and can open it.
// The view is returned because the guide is attached to it later, once its own canvas exists.
ViewPause& BuildPause(GameObject& canvas) {
  GameObject& object = FullRect(canvas, "Pause");
  auto& view = object.AddComponent<ViewPause>();
  GameObject& panel = FullRect(object, "Panel");
  ui::AddImage(panel, "Dim", ui::RectSpec::Fill(), {0, 0, 0, 0.55f});
  Box(panel, "Box", At(960, 540, 700, 870));
  Label(panel, "Title", At(960, 890, 600, 100), "PAUSE_TITLE", 68);
  GameObject& menuObject = ui::CreateRect(panel, "Menu", At(960, 480, 520, 660));
  auto& menu = menuObject.AddComponent<Zarn::Menu>();
  menu.vertical = true;
  // Moving past the last entry leads back to the first, and the other way round.
  menu.loop = true;
  struct Entry {
    const char* name;
    const char* key;
    Zarn::ButtonID id;
  };
  // The order here is the order on the screen from top to bottom. A null key marks the entry whose
  // text is not a fixed translation.
  const Entry entries[] = {{"Resume", "BTN_RESUME", Zarn::ButtonID::RESUME},
                           {"How To Play", "BTN_TUTORIAL", Zarn::ButtonID::TUTORIAL},
                           {"Retry", "BTN_RETRY", Zarn::ButtonID::RETRY},
                           {"Music", nullptr, Zarn::ButtonID::TOGGLE_MUTE_MUSIC},
                           {"Back To Map", "BTN_BACK_TO_MAP", Zarn::ButtonID::BACK_TO_MAP},
                           {"Quit", "BTN_QUIT_TO_TITLE", Zarn::ButtonID::QUIT}};
  // Six entries 110 apart, from 275 down to -275, are centred on the menu's middle. A seventh
  // would need a start of 330 to stay centred, and a taller menu, since 660 is just enough for
  // six.
  float y = 275;
  for (const Entry& e : entries) {
    engine::UIText* label = nullptr;
    ui::AddMenuButton(menuObject, e.name, ui::RectSpec::At({0.5f, 0.5f}, {0, y}, {520, 88}), "", e.id, &label);
    if (e.key != nullptr) {
      label->gameObject().AddComponent<LocalizedText>(e.key);
    } else {
      // The music entry gets no LocalizedText; its label goes to the view, which can then write
      // the text itself.
      view.musicLabel = label;
    }
    y -= 110;
  }
  view.menu = &menu;
  panel.SetActive(false);
  return view;
}

// ------------------------------------------------------------------------------------------
// The inventory

constexpr float INVENTORY_HUD_Y = 285;

// Under the hearts: what the player carries, on a button that opens the pop-up; looted items
// fly to it, and it swells as they land.
void BuildInventoryHud(GameObject& hud) {
  // The object is only as large as the box and does not fill the canvas, so that AnimInventory
  // scales it about the box's own middle. Its children are therefore placed relative to the box.
  GameObject& object = ui::CreateRect(hud, "Inventory", At(PLAYER_X, INVENTORY_HUD_Y, 330, 136));
  auto& view = object.AddComponent<InventoryHudView>();
  GameObject& shown = FullRect(object, "Shown");
  // The rim keeps its pointer hits because it is the button's target; the face over it gives them
  // up, so a click on the middle of the box reaches the button as well.
  engine::UIImage& frame = ui::AddImage(shown, "Frame", ui::RectSpec::Fill(), RIM);
  ui::AddImage(frame.gameObject(), "Face", ui::RectSpec::Fill(6), SLATE).SetRaycastTarget(false);
  auto& button = frame.gameObject().AddComponent<Zarn::MenuButton>();
  button.eventID = Zarn::ButtonID::INVENTORY;
  // The keys never land on it: the grid keeps them.
  button.selectOnHover = false;
  button.SetTargetGraphic(&frame);
  engine::Navigation none;
  none.mode = engine::Navigation::Mode::None;
  button.SetNavigation(none);
  Label(shown, "Title", ui::RectSpec::At({0.5f, 1}, {0, -24}, {300, 34}), "INVENTORY_HUD", 26);
  GameObject& row = ui::CreateRect(shown, "Items", ui::RectSpec::At({0.5f, 0.5f}, {0, -16}, {300, 56}));
  // Looted items head for the row of icons, not for the middle of the whole box.
  view.lootTarget = &row;
  for (int i = 0; i < Constants::INVENTORY_CAPACITY; ++i) {
    // Centres the row for five places: i = 0 to 4 gives x = -116, -58, 0, 58 and 116. The 2 is the
    // index of the middle place, so another capacity needs another number.
    const float x = (static_cast<float>(i) - 2) * 58;
    ui::AddImage(row, "Place", ui::RectSpec::At({0.5f, 0.5f}, {x, 0}, {52, 52}), {0.08f, 0.07f, 0.1f, 1})
        .SetRaycastTarget(false);
    engine::UIImage& icon = Picture(row, "Icon", ui::RectSpec::At({0.5f, 0.5f}, {x, 0}, {48, 48}), nullptr);
    icon.SetPreserveAspect(true);
    // An image without a sprite would draw as a white square, so the icon stays disabled until
    // there is an item to show; the dark place behind it remains visible.
    icon.SetEnabled(false);
    view.icons.emplace_back(&icon);
  }
  auto& bump = object.AddComponent<AnimInventory>();
  bump.amplitude = 0.12f;
  bump.duration = 0.3f;
  bump.animCurve = AnimCurve::Named(AnimCurve::Ease::Bounce);

  // A sibling of the inventory box, so the box's bump does not move the text. It stands at y =
  // 193, just under the box, whose lower edge is at 217.
  GameObject& fullObject = FullRect(hud, "Inventory Full");
  fullObject.AddComponent<InventoryFullFeedback>();
  GameObject& fullShown = FullRect(fullObject, "Shown");
  engine::UIText& full = Label(fullShown, "Text", At(PLAYER_X, INVENTORY_HUD_Y - 92, 330, 40), "LEVEL_INVENTORY_FULL",
                               30, {1, 0.45f, 0.35f, 1});
  full.SetShadow({0, 0, 0, 0.75f}, {2, -2});
  auto& blink = fullShown.AddComponent<AnimUIBlink>();
  blink.period = 0.8f;
  blink.visibleRatio = 0.7f;
  // The blink starts by itself when the text is activated, so showing it is enough. In each period
  // of 0.8 s it is visible for 0.56 s and gone for 0.24 s.
  blink.playOnEnable = true;
  blink.useUnscaledTime = true;
  fullShown.SetActive(false);
}

// The pop-up: the five places, the chosen item's name and what it does, use and close.
void BuildInventory(GameObject& canvas) {
  // InventoryView stays on an active object and the panel below it starts hidden. Everything in
  // the panel fills the canvas down to the slots, so positions are canvas coordinates.
  GameObject& object = FullRect(canvas, "Inventory");
  auto& view = object.AddComponent<InventoryView>();
  GameObject& panel = FullRect(object, "Panel");
  // No dim over the level: a blended fill of the whole picture costs the software renderer
  // about 7 ms a frame. An opaque shadow sets the pop-up off instead.
  ui::AddImage(panel, "Shadow", At(972, 548, 1060, 600), {0.05f, 0.04f, 0.07f, 1}).SetRaycastTarget(false);
  // Clicks outside the box land on the paused level, not through it.
  ui::AddImage(panel, "Blocker", ui::RectSpec::Fill(), {0, 0, 0, 0});
  Box(panel, "Box", At(960, 560, 1060, 600));
  Label(panel, "Title", At(960, 800, 900, 80), "INVENTORY_TITLE", 60);

  // The selector is 168 wide and a slot 148, so when centred on a slot it shows as a border of 10
  // around it. It is built at x = 960, where the third slot stands.
  GameObject& selectorObject = ui::CreateRect(panel, "Selector", At(960, 640, 168, 168));
  auto& selector = selectorObject.AddComponent<InventoryButtonSelector>();
  ui::AddImage(selectorObject, "Frame", ui::RectSpec::Fill(), ui::palette::Accent).SetRaycastTarget(false);
  auto& selectorBump = selectorObject.AddComponent<AnimScale>();
  selectorBump.useUnscaledTime = true;
  selectorBump.amplitude = 0.08f;
  selectorBump.duration = 0.25f;
  selectorBump.animCurve = AnimCurve::Named(AnimCurve::Ease::Bounce);
  selector.activeAnim = &selectorBump;
  view.selector = &selector;

  GameObject& slots = FullRect(panel, "Slots");
  // The view gets the parent of the slots and not each button, so nothing but slots should be put
  // under it.
  view.slotsRoot = &slots;
  for (int i = 0; i < Constants::INVENTORY_CAPACITY; ++i) {
    // Five slots centred on the screen: x = 600, 780, 960, 1140 and 1320, with 32 units between
    // them. As in the HUD, the 2 is the middle index of five.
    const float x = 960 + (static_cast<float>(i) - 2) * 180;
    GameObject& slot = ui::CreateRect(slots, "Slot " + std::to_string(i + 1), At(x, 640, 148, 148));
    engine::UIImage& frame = ui::AddImage(slot, "Frame", ui::RectSpec::Fill(), RIM);
    ui::AddImage(frame.gameObject(), "Face", ui::RectSpec::Fill(6), PARCHMENT).SetRaycastTarget(false);
    auto& button = slot.AddComponent<InventoryButton>();
    // The button does not change its own look; the frame of the selector marks the chosen slot.
    button.SetTransition(engine::Selectable::Transition::None);
    engine::UIImage& icon = Picture(slot, "Icon", ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {112, 112}), nullptr);
    icon.SetPreserveAspect(true);
    button.icon = &icon;
  }

  // Name and description have no key, since they depend on the chosen item; the view writes them.
  view.nameText = &Label(panel, "Name", At(960, 500, 940, 64), nullptr, 48);
  engine::UIText& description =
      Label(panel, "Description", At(960, 420, 940, 90), nullptr, 32, ui::palette::Muted, engine::FontFace::Regular);
  description.SetWordWrap(true);
  view.descriptionText = &description;

  // Builds one of the two buttons under the description. Navigation is off, so the UI does not
  // move a selection between them. The label is handed back only when asked for, so null is a
  // valid argument.
  auto addButton = [&](const char* name, float x, const char* key, engine::UIText** label) -> engine::Button& {
    engine::UIImage& face = ui::AddImage(panel, name, At(x, 320, 300, 84), ui::palette::ButtonFace);
    auto& b = face.gameObject().AddComponent<engine::Button>();
    b.SetTargetGraphic(&face);
    engine::Navigation none;
    none.mode = engine::Navigation::Mode::None;
    b.SetNavigation(none);
    engine::UIText& text = Label(face.gameObject(), "Text", ui::RectSpec::Fill(), key, 40);
    if (label != nullptr) *label = &text;
    return b;
  };
  engine::UIText* useLabel = nullptr;
  engine::Button& use = addButton("Use", 790, "BTN_USE", &useLabel);
  view.textBandUse = useLabel;
  // The handlers run long after this function has returned. They refer to the component itself and
  // not to a local copy, and the buttons lie under its object, so the view must stay on that
  // object for as long as they can be clicked.
  use.onClick.Connect([&view] { view.UseCurrent(); });
  engine::Button& close = addButton("Close", 1130, "INVENTORY_CLOSE", nullptr);
  close.onClick.Connect([&view] { view.Close(); });
  panel.SetActive(false);
}

// A quest's condition (or its time left) in the top right corner, and in its place the failure
// once the quest is lost.
void BuildQuestReminders(GameObject& hud) {
  // The reminder and the failure notice are separate views with their own frames in exactly the
  // same spot, at (1690, 1000), so just one of them should be visible at a time.
  GameObject& reminderObject = FullRect(hud, "Quest Reminder");
  auto& reminder = reminderObject.AddComponent<QuestReminderView>();
  GameObject& shown = FullRect(reminderObject, "Shown");
  Box(shown, "Frame", At(1690, 1000, 400, 120), PARCHMENT);
  Label(shown, "Title", At(1690, 1038, 360, 36), "QUEST_TITLE", 28, RIM);
  reminder._hintText = &Label(shown, "Hint", At(1690, 984, 370, 72), nullptr, 24, RIM, engine::FontFace::Regular);
  reminder._hintText->SetWordWrap(true);
  // The timer takes the same place as the hint, in a larger size. Both handles go to the view,
  // which has to leave one of them empty or hidden.
  reminder._timerText = &Label(shown, "Timer", At(1690, 984, 360, 60), nullptr, 46, RIM);

  GameObject& lostObject = FullRect(hud, "Quest Lost");
  auto& lost = lostObject.AddComponent<QuestLoseReminderView>();
  GameObject& lostShown = FullRect(lostObject, "Shown");
  Box(lostShown, "Frame", At(1690, 1000, 400, 120), {0.55f, 0.14f, 0.14f, 1});
  Label(lostShown, "Title", At(1690, 1038, 360, 36), "QUEST_FAILED", 28, ui::palette::Paper);
  lost.conditionText = &Label(lostShown, "Condition", At(1690, 984, 370, 72), nullptr, 24, ui::palette::Paper,
                              engine::FontFace::Regular);
  lost.conditionText->SetWordWrap(true);
}

// Builds a whole level screen under the given root. The canvas orders set what covers what:
// background -20, grid 0, HUD 10, end screens 20, inventory 25, pause 30 and guide 35. The gaps
// leave room for another layer in between.
void BuildScreen(GameObject& root) {
  GameObject& backgroundCanvas = ui::CreateCanvas(root, "Background Canvas", -20);
  auto& background = FullRect(backgroundCanvas, "Background").AddComponent<BackgroundView>();
  engine::UIImage& picture = ui::AddImage(background.gameObject(), "Picture", ui::RectSpec::Fill(), Color::White());
  picture.SetRaycastTarget(false);
  background.image = &picture;

  GameObject& gridCanvas = ui::CreateCanvas(root, "Grid Canvas", 0);
  FullRect(gridCanvas, "Grid View").AddComponent<SpriteGridView>();

  GameObject& hud = ui::CreateCanvas(root, "HUD Canvas", 10);
  GameObject& nameObject = FullRect(hud, "Level Name");
  auto& name = nameObject.AddComponent<LevelNameView>();
  GameObject& nameShown = FullRect(nameObject, "Shown");
  Box(nameShown, "Frame", At(PLAYER_X, 1010, 340, 100));
  name.levelNameText = &Label(nameShown, "Text", At(PLAYER_X, 1010, 310, 80), nullptr, 38);
  name.levelNameText->SetWordWrap(true);
  BuildPlayerBox(hud);
  GameObject& boxesObject = FullRect(hud, "Opponents");
  auto& boxes = boxesObject.AddComponent<EnemyBoxes>();
  // The three boxes are built for any level, over one another on the right side, and EnemyBoxes
  // receives all of them. This function does not know which kind of opponent the level has.
  boxes.monsterView = &BuildMonsterBox(boxesObject);
  boxes.bossView = &BuildBossBox(boxesObject);
  boxes.chestView = &BuildChestBox(boxesObject);
  GameObject& labelsObject = FullRect(hud, "Controls");
  auto& labels = labelsObject.AddComponent<GridInputLabels>();
  labels.label =
      &Label(labelsObject, "Text", At(920, 24, 1500, 40), nullptr, 28, {1, 1, 1, 0.92f}, engine::FontFace::Regular);
  labels.label->SetShadow({0, 0, 0, 0.75f}, {2, -2});
  BuildInventoryHud(hud);
  // Created after the player's and opponents' boxes in the same canvas, so that effects are not
  // covered by them.
  FullRect(hud, "Effects").AddComponent<FxManager>();
  BuildQuestReminders(hud);

  GameObject& endCanvas = ui::CreateCanvas(root, "End Canvas", 20);
  BuildEndScreens(endCanvas);
  GameObject& inventoryCanvas = ui::CreateCanvas(root, "Inventory Canvas", 25);
  BuildInventory(inventoryCanvas);
  GameObject& pauseCanvas = ui::CreateCanvas(root, "Pause Canvas", 30);
  // The result is kept because the guide's view, which the menu opens, can only be linked once its
  // canvas has been built.
  ViewPause& pause = BuildPause(pauseCanvas);
  // The guide, over the pause menu that opens it.
  GameObject& tutorialCanvas = ui::CreateCanvas(root, "Tutorial Canvas", 35);
  pause.tutorialView = &BuildGameTutorialScreen(tutorialCanvas);
}

}  // namespace

// Nothing is built here: the template carries a name and the function, which runs each time a
// level screen is made from it.
engine::Template LevelScreenTemplate() { return {"Level Screen", BuildScreen}; }
