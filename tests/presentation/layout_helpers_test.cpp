/*
 * Exercises small scene helpers that place, scale, sort, switch, create and destroy objects. Pure
 * size calculations are called directly, while component behaviour is driven by building objects,
 * ticking the engine and reading transforms, active flags or the child list. An Engine has to
 * exist before objects are created. Time scale, the debris counter and registered scenes live
 * outside the fixture, so tests that depend on them set the values they need.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/redraw.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "presentation/background_sprite.h"
#include "presentation/camera_constraint_inside_box.h"
#include "presentation/destroy_after_time.h"
#include "presentation/destroy_notifier.h"
#include "presentation/disable_after_time.h"
#include "presentation/dummy.h"
#include "presentation/enable_for_platform.h"
#include "presentation/go_factory.h"
#include "presentation/image_fill_parent.h"
#include "presentation/spawn_on_destroy.h"
#include "presentation/ui_follow_world_object.h"
#include "presentation/ui_sort_by_y.h"
#include "presentation/unit_scale.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Gives each test a fresh engine; tests of pure calculations use plain TEST instead.
class LayoutTest : public ::testing::Test {
 protected:
  engine::Engine _engine;
};

// A blank picture, since only its size matters. Its size in world units is pixels divided by ppu:
// 100 pixels at 100 per unit are 1 unit.
engine::SpritePtr Picture(int width, int height, float ppu) {
  engine::SpriteSettings settings;
  settings.pixelsPerUnit = ppu;
  return engine::Sprite::Create(engine::Image(width, height), settings);
}

TEST_F(LayoutTest, TheCameraIsKeptInsideTheBoxAndANarrowBoxPicksABound) {
  // Orthographic size 5 on a 16:9 picture: the view is 17.78 × 10 units.
  auto& camera = engine::CreateGameObject("camera").AddComponent<engine::Camera>();
  auto& constraint = engine::CreateGameObject("constraint").AddComponent<CameraConstraintInsideBox>();
  constraint.target = &camera;
  // Half the view's width, about 8.89. The camera's centre has to stay this far from the box's
  // sides, and 5 from its top and bottom.
  const float w = 5 * 16.0f / 9.0f;
  struct Case {
    Vec2 min, max;
    Vec3 camera;
    Vec3 expected;
  };
  // In the second case x = 15 is pulled back to 20 - 8.89 = 11.11 and y = -30 is raised to -10 + 5
  // = -5. In a box narrower than the view the lower bound is tested first, so x = 0 goes to -5 +
  // 8.89 = 3.89 while x = 4 goes to -3.89.
  const Case cases[] = {
      {{-20, -10}, {20, 10}, {0, 0, -10}, {0, 0, -10}},
      {{-20, -10}, {20, 10}, {15, -30, -10}, {20 - w, -5, -10}},
      {{-20, -10}, {20, 10}, {-30, 8, 0}, {-20 + w, 5, 0}},
      // 10 units wide: the range on x is [3.89, -3.89], empty.
      {{-5, -10}, {5, 10}, {0, 0, 0}, {-5 + w, 0, 0}},  // below the lower bound
      {{-5, -10}, {5, 10}, {4, 0, 0}, {5 - w, 0, 0}},   // not below it: the upper bound
      {{-5, -10}, {5, 10}, {-10, 0, 0}, {-5 + w, 0, 0}},
  };
  for (const Case& c : cases) {
    constraint.min = c.min;
    constraint.max = c.max;
    camera.transform().SetPosition(c.camera);
    _engine.Tick(0.016f);
    const Vec3 p = camera.transform().position();
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.camera.x;
    EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << c.camera.y;
    // Compared exactly, because the constraint must pass z through untouched.
    EXPECT_EQ(p.z, c.expected.z);
  }
}

// The scale is the larger of the two axes' ratios, with the margin given in picture pixels. For
// the first picture, 2 / 108 = 0.0185 units weigh more on the height of 10 than on the width of
// 17.78, so the height decides.
TEST(BackgroundSpriteTest, TheScaleCoversTheViewPlusTheMargin) {
  const float aspect = 16.0f / 9.0f;
  // A picture of the view's proportions is bound by the axis where the margin weighs most.
  EXPECT_FLOAT_EQ(BackgroundSprite::CoverScale(*Picture(1920, 1080, 108), 5, aspect, 2), (10 + 2.0f / 108) / 10);
  // A square picture covers the width and overflows vertically.
  EXPECT_FLOAT_EQ(BackgroundSprite::CoverScale(*Picture(100, 100, 100), 5, aspect, 0), 10 * aspect);
  // A picture with no pixels is left at its size.
  EXPECT_FLOAT_EQ(BackgroundSprite::CoverScale(*Picture(0, 0, 100), 5, aspect, 2), 1);
}

TEST_F(LayoutTest, ABackgroundTakesItsSpriteAndScaleFromTheMainCamera) {
  auto& background = engine::CreateGameObject("background");
  auto& renderer = background.AddComponent<engine::SpriteRenderer>();
  auto& fit = background.AddComponent<BackgroundSprite>();
  engine::SpritePtr picture = Picture(100, 100, 100);
  {
    // The capture covers only the attempt without a camera, which must set the sprite, report the
    // problem and leave the scale at 1.
    engine::LogCapture capture;
    fit.SetSprite(picture);
    EXPECT_EQ(renderer.sprite(), picture);
    EXPECT_EQ(background.transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_TRUE(capture.Contains("found no camera"));
  }
  engine::CreateGameObject("camera").AddComponent<engine::Camera>().SetOrthographicSize(2);
  // Setting the same picture again must recompute the scale, now that there is a camera to measure
  // against.
  fit.SetSprite(picture);
  // The view is 4 high and 7.11 wide. The 0.02 is the default margin of 2 pixels at 100 per unit,
  // and the divisor is the picture's width of 1 unit.
  const float s = (4 * 16.0f / 9.0f + 0.02f) / 1;
  EXPECT_FLOAT_EQ(background.transform().localScale().x, s);
  EXPECT_FLOAT_EQ(background.transform().localScale().y, s);
}

TEST(ImageFillParentTest, CoverSizesKeepTheProportionsAndNeverGoNegative) {
  struct Case {
    Vec2 texture, parent;
    float widthExpand, heightExpand;
    Vec2 expected;
  };
  // Only one expansion is used, that of the side that decides. 64x64 in 1920x1080 takes the width,
  // 1920 + 10 = 1930; 200x100 in a square takes the height, 100 + 4 = 104, and is 208 wide.
  // Negative parent sizes and negative results are cut to 0, so no picture is mirrored.
  const Case cases[] = {
      {{64, 64}, {1920, 1080}, 10, 20, {1930, 1930}},  // square in a wide parent: overflows vertically
      {{200, 100}, {100, 100}, 10, 4, {208, 104}},     // wide in a square parent: overflows sideways
      {{100, 100}, {100, 100}, 2, 5, {102, 102}},      // same shape: the width rule
      {{100, 50}, {300, 0}, 0, 0, {300, 150}},         // a parent without height
      {{100, 50}, {0, 0}, 6, 1, {6, 3}},               // a parent without size
      {{100, 50}, {-40, -20}, 0, 0, {0, 0}},           // negative sizes count as 0
      {{100, 100}, {10, 10}, -50, 0, {0, 0}},          // an expansion below zero stops at 0
  };
  for (const Case& c : cases) {
    const Vec2 size = ImageFillParent::CoverSize(c.texture, c.parent, c.widthExpand, c.heightExpand);
    EXPECT_FLOAT_EQ(size.x, c.expected.x) << c.texture.x << "x" << c.texture.y << " in " << c.parent.x;
    EXPECT_FLOAT_EQ(size.y, c.expected.y) << c.texture.x << "x" << c.texture.y << " in " << c.parent.x;
  }
}

// The parent's longer side decides for a square picture: 400x100 gives 400x400, then 100x300 gives
// 300x300. The second tick shows that a resize is picked up without any call to the component.
TEST_F(LayoutTest, AnImageCoversItsParentAtStartAndAfterTheParentResizes) {
  GameObject& panel = engine::CreateGameObject("panel");
  panel.transform().SetSizeDelta({400, 100});
  GameObject& picture = panel.CreateChild("picture");
  picture.transform().SetIsRect(true);
  auto& image = picture.AddComponent<engine::UIImage>();
  image.SetSprite(Picture(50, 50, 100));
  picture.AddComponent<ImageFillParent>();
  _engine.Tick(0.016f);
  EXPECT_EQ(picture.transform().rect().size(), (Vec2{400, 400}));
  panel.transform().SetSizeDelta({100, 300});
  _engine.Tick(0.016f);
  EXPECT_EQ(picture.transform().rect().size(), (Vec2{300, 300}));

  // Without a sprite there are no proportions to keep, so the last size of 300x300 stays even
  // though the panel shrinks.
  image.SetSprite(nullptr);  // nothing to fit: left as it is
  panel.transform().SetSizeDelta({10, 10});
  _engine.Tick(0.016f);
  EXPECT_EQ(picture.transform().rect().size(), (Vec2{300, 300}));
}

// The zoom of 3 between canvas and marker must cancel out, but the canvas's own scale factor of
// 0.5 must remain, so the target is 0.5 and not 1.
TEST_F(LayoutTest, UnitScaleUndoesTheScalingOfTheObjectsAboveIt) {
  GameObject& canvasObject = engine::CreateGameObject("canvas");
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.SetScaleFactor(0.5f);
  GameObject& zoomed = canvasObject.CreateChild("zoomed");
  zoomed.transform().SetLocalScale({3, 3, 1});
  GameObject& marker = zoomed.CreateChild("marker");
  marker.AddComponent<UnitScale>();
  _engine.Tick(0.016f);
  EXPECT_FLOAT_EQ(marker.transform().lossyScale().x, 0.5f);
  EXPECT_FLOAT_EQ(marker.transform().lossyScale().y, 0.5f);

  // The version counts redraw requests. A component that wrote its scale on every tick would keep
  // the screen redrawing, so a settled marker must leave the number alone.
  const uint64_t version = engine::Redraw::version();
  _engine.Tick(0.016f);  // already right: nothing is written
  EXPECT_EQ(engine::Redraw::version(), version);
}

// Siblings end up from highest to lowest y. Two figures share the height 30 to show that the sort
// is stable.
TEST_F(LayoutTest, LowerElementsAreMovedAfterHigherOnesAndLevelOnesKeepTheirOrder) {
  GameObject& parent = engine::CreateGameObject("figures");
  auto& sorter = engine::CreateGameObject("sorter").AddComponent<UISortByY>();
  const float heights[] = {10, 30, 20, 30};
  std::vector<GameObject*> figures;
  for (float y : heights) {
    GameObject& figure =
        parent.CreateChild("y" + std::to_string(static_cast<int>(y)) + "_" + std::to_string(figures.size()));
    figure.transform().SetLocalPosition({0, y, 0});
    figures.push_back(&figure);
    // The sorter sits on a separate object and works from this list, not from the parent's
    // children.
    sorter.sortedElements.emplace_back(&figure);
  }
  sorter.Sort();
  auto names = [&] {
    std::vector<std::string> out;
    for (int i = 0; i < parent.childCount(); ++i) out.push_back(parent.child(i)->name());
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"y30_1", "y30_3", "y20_2", "y10_0"}));
  // A result of 1 means that the first figure is lower and belongs after the second; equal heights
  // give 0.
  EXPECT_EQ(sorter.comparer.Compare(*figures[0], *figures[1]), 1);
  EXPECT_EQ(sorter.comparer.Compare(*figures[1], *figures[0]), -1);
  EXPECT_EQ(sorter.comparer.Compare(*figures[1], *figures[3]), 0);

  // The list still refers to the destroyed figure when Sort runs; the entry must be skipped and
  // removed, which takes the list from four to three. The figure named y10_0 now stands at 40 and
  // comes first.
  engine::DestroyImmediate(figures[1]);
  figures[0]->transform().SetLocalPosition({0, 40, 0});
  sorter.Sort();
  EXPECT_EQ(names(), (std::vector<std::string>{"y10_0", "y30_3", "y20_2"}));
  EXPECT_EQ(sorter.sortedElements.size(), 3u);
}

TEST_F(LayoutTest, AUiElementIsPinnedOverItsWorldObject) {
  engine::CreateGameObject("camera").AddComponent<engine::Camera>();
  GameObject& canvasObject = engine::CreateGameObject("canvas");
  canvasObject.AddComponent<engine::Canvas>();
  GameObject& label = canvasObject.CreateChild("label");
  label.transform().SetIsRect(true);
  auto& follow = label.AddComponent<UIFollowWorldObject>();
  GameObject& hero = engine::CreateGameObject("hero");
  follow.worldTarget = &hero;
  // The default view reaches 8.89 units sideways and 5 down from its centre. On the canvas that
  // corner is half of 1920x1080 away from the middle, hence (960, -540).
  hero.transform().SetPosition({5 * 16.0f / 9.0f, -5, 0});  // the view's bottom-right corner
  _engine.Tick(0.016f);
  EXPECT_NEAR(label.transform().anchoredPosition().x, 960, 1e-3f);
  EXPECT_NEAR(label.transform().anchoredPosition().y, -540, 1e-3f);
  // The component still has its target set, so the next tick has to notice that the object no
  // longer exists.
  engine::DestroyImmediate(&hero);
  _engine.Tick(0.016f);  // a target that is gone leaves the element where it was
  EXPECT_NEAR(label.transform().anchoredPosition().x, 960, 1e-3f);
}

TEST_F(LayoutTest, ThePhoneEditionShowsChildrenMeantForPhonesAndTheDesktopLeavesThemAlone) {
  GameObject& root = engine::CreateGameObject("buttons");
  GameObject& touch = root.CreateChild("touch");
  auto& platform = root.AddComponent<EnableForPlatform>();
  EXPECT_TRUE(touch.activeSelf());  // desktop: as the scene has it
  // enableOnMobile is still at its default of off, so the phone edition hides the child.
  platform.Apply(EnableForPlatform::Edition::Phone);
  EXPECT_FALSE(touch.activeSelf());
  platform.enableOnMobile = true;
  // Extends the switch from the children to the object that carries the component.
  platform.selfApply = true;
  platform.Apply(EnableForPlatform::Edition::Phone);
  EXPECT_TRUE(touch.activeSelf());
  EXPECT_TRUE(root.activeSelf());
}

// Two ticks of 0.25 s reach the lifetime of 0.5 s. After enabling again, one tick must not be
// enough; a count carried over would switch the banner off at once.
TEST_F(LayoutTest, DisableAfterTimeCountsAgainFromEachEnabling) {
  GameObject& banner = engine::CreateGameObject("banner");
  banner.AddComponent<DisableAfterTime>().lifetime = 0.5f;
  _engine.Tick(0.25f);
  _engine.Tick(0.25f);
  EXPECT_FALSE(banner.activeSelf());
  banner.SetActive(true);
  _engine.Tick(0.25f);
  EXPECT_TRUE(banner.activeSelf());
  _engine.Tick(0.25f);
  EXPECT_FALSE(banner.activeSelf());
}

TEST_F(LayoutTest, DestroyAfterTimeFollowsScaledTime) {
  // The handle turns false when its object is destroyed, so it can be tested after the object is
  // gone, unlike a plain reference.
  engine::Handle<GameObject> puff(&engine::CreateGameObject("puff"));
  puff->AddComponent<DestroyAfterTime>().lifetime = 0.5f;
  // With time stopped, a tick of a whole second, twice the lifetime, must not age the object.
  engine::Time::SetTimeScale(0);
  _engine.Tick(1);
  EXPECT_TRUE(puff);
  // Needed for the countdown to run, and it also returns the global scale to normal for later
  // tests.
  engine::Time::SetTimeScale(1);
  _engine.Tick(0.5f);
  EXPECT_FALSE(puff);
}

TEST_F(LayoutTest, ADestructionIsReportedOnlyToAListenerThatStillExists) {
  int reports = 0;
  GameObject& level = engine::CreateGameObject("level");
  GameObject& projectile = engine::CreateGameObject("projectile");
  // The first argument is the object on whose behalf the callback runs; its existence decides
  // whether the report is made.
  projectile.AddComponent<DestroyNotifier>().SetListener(&level, [&] { ++reports; });
  engine::DestroyImmediate(&projectile);
  EXPECT_EQ(reports, 1);

  GameObject& other = engine::CreateGameObject("other");
  GameObject& gone = engine::CreateGameObject("gone");
  other.AddComponent<DestroyNotifier>().SetListener(&gone, [&] { ++reports; });
  // The listener goes first, so the notifier finds it missing and stays silent. A callback run
  // here could touch an object that is already gone.
  engine::DestroyImmediate(&gone);
  engine::DestroyImmediate(&other);
  EXPECT_EQ(reports, 1);
}

// Lives at file scope so that the template's capture-free builder can reach it; each part of the
// test sets it to 0 first.
int g_debrisBuilt = 0;
// A template is a name for the new object plus a function that builds it, run once for each copy.
const engine::Template kDebris{"debris", [](GameObject&) { ++g_debrisBuilt; }};

TEST_F(LayoutTest, SpawnOnDestroyLeavesACopyWhereTheObjectWasButNotWhenItsSceneGoes) {
  g_debrisBuilt = 0;
  GameObject& box = engine::CreateGameObject("box");
  box.transform().SetLocalPosition({1, 2, 0});
  // The turned parent makes the crate's world position differ from its local one, so copying the
  // local position to the world would be caught.
  box.transform().SetLocalRotation(30);
  GameObject& crate = box.CreateChild("crate");
  crate.transform().SetLocalPosition({1, 0, 0});
  crate.AddComponent<SpawnOnDestroy>().prefab = kDebris;
  // Read beforehand, because the crate cannot be asked once it is destroyed.
  const Vec3 where = crate.transform().position();
  engine::DestroyImmediate(&crate);
  // The crate was the only child, so a count of one means that it has left and the debris stands
  // under the same parent.
  ASSERT_EQ(box.childCount(), 1);
  GameObject& debris = *box.child(0);
  EXPECT_EQ(debris.name(), "debris");
  EXPECT_NEAR(debris.transform().position().x, where.x, 1e-5f);
  EXPECT_NEAR(debris.transform().position().y, where.y, 1e-5f);
  // World rotation is 0 although the parent is turned: the copy takes the place of the crate but
  // not its rotation.
  EXPECT_NEAR(debris.transform().rotation(), 0, 1e-5f);

  engine::SceneManager::RegisterBuilder("SpawnTest", [](engine::Scene& scene) {
    GameObject& crate = scene.CreateGameObject("crate");
    crate.AddComponent<SpawnOnDestroy>().prefab = kDebris;
    // A nested spawner as well, so that children torn down along with their parent are covered.
    crate.CreateChild("lid").AddComponent<SpawnOnDestroy>().prefab = kDebris;
  });
  g_debrisBuilt = 0;
  ASSERT_NE(engine::SceneManager::LoadScene("SpawnTest"), nullptr);
  // The unload is only requested here and is finished by the tick below.
  engine::SceneManager::UnloadSceneAsync("SpawnTest");
  _engine.Tick(0.016f);
  EXPECT_EQ(engine::SceneManager::GetSceneByName("SpawnTest"), nullptr);
  // The scene is gone and cannot be searched for debris, so the counter is the evidence that
  // nothing was built.
  EXPECT_EQ(g_debrisBuilt, 0);
}

// Has no behaviour; its type alone is what the factory is asked for.
class Marker : public engine::Component {};

TEST_F(LayoutTest, AFactoryCreatesUnderTheParentOrHandsBackTheWantedComponent) {
  GameObject& slot = engine::CreateGameObject("slot");
  slot.transform().SetLocalPosition({3, 4, 0});
  auto& factory = engine::CreateGameObject("factory").AddComponent<GOFactory>();
  factory.SetPrefab({"coin", [](GameObject& root) {
                       // A deliberately wrong position: Create must reset it so that the coin sits
                       // exactly on the slot at (3, 4).
                       root.transform().SetLocalPosition({9, 9, 0});
                       root.AddComponent<Marker>();
                     }});
  GameObject* coin = factory.Create(slot);
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->parent(), &slot);
  EXPECT_EQ(coin->transform().position(), (Vec3{3, 4, 0}));
  // Without a parent, the call returns the component of the requested type instead of the object.
  EXPECT_NE(factory.Create<Marker>(), nullptr);

  engine::LogCapture capture;
  // The prefab has no camera, so the result is null with a logged message, and callers must be
  // ready for that.
  EXPECT_EQ(factory.Create<engine::Camera>(), nullptr);
  EXPECT_TRUE(capture.Contains("lacks the component"));
  // An empty template can build nothing, so Create returns null rather than an empty object.
  factory.SetPrefab({});
  EXPECT_EQ(factory.Create(slot), nullptr);
}

// No id is assigned, so all the dummies carry the default, Spawn, and only activity and order
// decide. The hidden one comes first but is skipped, and the hand inside the arm is reached before
// the mouth, although the mouth is nearer to the root.
TEST_F(LayoutTest, TheFirstActiveDummyWithTheIdIsFoundDepthFirst) {
  GameObject& boss = engine::CreateGameObject("boss");
  GameObject& hidden = boss.CreateChild("hidden");
  hidden.AddComponent<Dummy>();
  hidden.SetActive(false);
  GameObject& arm = boss.CreateChild("arm");
  Dummy& hand = arm.CreateChild("hand").AddComponent<Dummy>();
  boss.CreateChild("mouth").AddComponent<Dummy>();
  EXPECT_EQ(Dummy::FindInChildren(boss, DummyID::Spawn), &hand);
  // The starting object is held to the same rule: its own dummy does not count while it is
  // inactive.
  EXPECT_EQ(Dummy::FindInChildren(hidden, DummyID::Spawn), nullptr);
}

}  // namespace
