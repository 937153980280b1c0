/*
 * Checks a tween system that moves, scales and colours game objects over time. A request adds a
 * tween, and Update advances the list, writes the values and drops tweens that are finished,
 * killed or without a target. The tests step time by hand and read the objects themselves, along
 * with the tween count and the tags. Later ones cover several tweens on one object and targets
 * destroyed midway.
 */
#include "presentation/tween_system.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "presentation/tween_list_pool.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using SimpleTween::Tween;
using SimpleTween::TweenSystem;
using GraphicPool = SimpleTween::Private::ListPool<engine::Handle<engine::Graphic>>;

class TweenSystemTest : public ::testing::Test {
 protected:
  engine::Engine _engine;
  TweenSystem tweens;
  GameObject& monster = engine::CreateGameObject("monster");
};

TEST_F(TweenSystemTest, APositionTweenLandsOnItsEndInTheFrameItFinishesAndIsDropped) {
  // The last argument is a tag, by which callers can ask whether a tween is still listed; 0.1 of
  // 0.2 s puts the object halfway.
  tweens.Position(&monster, {1, 0, 0}, 0.2f, 777);
  EXPECT_TRUE(tweens.IsTagActive(777));
  tweens.Update(0.1f);
  EXPECT_EQ(monster.transform().position(), (Vec3{0.5f, 0, 0}));
  EXPECT_TRUE(tweens.IsTagActive(777));
  tweens.Update(0.1f);
  EXPECT_EQ(monster.transform().position(), (Vec3{1, 0, 0}));
  EXPECT_EQ(tweens.count(), 0);
  EXPECT_FALSE(tweens.IsTagActive(777));
}

TEST_F(TweenSystemTest, PositionIsWorldAndScaleIsLocal) {
  GameObject& parent = engine::CreateGameObject("parent");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalScale({2, 2, 1});
  // With false the local position stays (0, 0, 0), so the world start is (10, 0, 0).
  monster.SetParent(&parent, false);
  tweens.Position(&monster, {12, 4, 0}, 1);
  tweens.Scale(&monster, 3, 1);
  tweens.Update(0.5f);
  // Halfway from x 10 to 12 is 11. Had the target been taken as local, the parent's offset and
  // scale would give x = 10 + 2 * 6 = 22.
  EXPECT_EQ(monster.transform().position(), (Vec3{11, 2, 0}));
  EXPECT_EQ(monster.transform().localScale(), (Vec3{2, 2, 2}));
}

TEST_F(TweenSystemTest, ZeroOrNegativeDurationsJumpToTheEndInTheNextUpdate) {
  for (float duration : {0.0f, -1.0f}) {
    monster.transform().SetLocalScale({1, 1, 1});
    tweens.Scale(&monster, Vec3{2, 3, 4}, duration);
    EXPECT_EQ(monster.transform().localScale(), (Vec3{1, 1, 1}));
    // A step of 0 must still reach the end, where a plain elapsed / duration would be 0 / 0 for
    // the first case.
    tweens.Update(0);
    EXPECT_EQ(monster.transform().localScale(), (Vec3{2, 3, 4})) << duration;
    EXPECT_EQ(tweens.count(), 0);
  }
}

TEST_F(TweenSystemTest, AKilledTweenIsDroppedUnappliedAndItsReplacementRuns) {
  tweens.Position(&monster, {-10, 0, 0}, 1, 777);
  // Kill only marks the tween; its entry and tag stay until the next Update, which must drop it
  // without moving the object towards -10.
  tweens.Kill(&monster, Tween::TypeID::Position);
  EXPECT_TRUE(tweens.IsTagActive(777));  // until the next update drops it
  tweens.Position(&monster, {1, 0, 0}, 1);
  tweens.Update(0.5f);
  EXPECT_EQ(monster.transform().position(), (Vec3{0.5f, 0, 0}));
  EXPECT_EQ(tweens.count(), 1);
  EXPECT_FALSE(tweens.IsTagActive(777));
}

TEST_F(TweenSystemTest, KillTakesOnlyTheOldestTweenOfThatTypeOnThatObject) {
  GameObject& other = engine::CreateGameObject("other");
  tweens.Scale(&monster, 2, 1);
  tweens.Position(&other, {1, 0, 0}, 1);
  tweens.Position(&monster, {1, 0, 0}, 1);
  tweens.Position(&monster, {2, 0, 0}, 1);
  tweens.Kill(&monster, Tween::TypeID::Position);
  EXPECT_TRUE(tweens.tween(0).target);
  EXPECT_TRUE(tweens.tween(1).target);
  // No update has run, so the indices follow the order of adding. The scale tween, the other
  // object's tween and the newer position tween keep their targets.
  EXPECT_FALSE(tweens.tween(2).target);
  EXPECT_TRUE(tweens.tween(3).target);
}

TEST_F(TweenSystemTest, OfTwoTweensOnOneObjectTheOlderOneShows) {
  tweens.Position(&monster, {2, 0, 0}, 1);
  tweens.Position(&monster, {-2, 0, 0}, 1);
  tweens.Update(0.25f);
  // Both tweens write the same position in one update, so the older must write last: it gives 2 *
  // 0.25 = 0.5, the newer would give -0.5.
  EXPECT_EQ(monster.transform().position(), (Vec3{0.5f, 0, 0}));
}

TEST_F(TweenSystemTest, AColourTweenStartsFromTheFirstActiveGraphicAndColoursThemAll) {
  GameObject& hidden = monster.CreateChild("hidden");
  auto& hiddenImage = hidden.AddComponent<engine::UIImage>();
  hiddenImage.SetColor({0, 0, 1, 1});
  hidden.SetActive(false);
  auto& bar = monster.CreateChild("bar").AddComponent<engine::UIImage>();
  bar.SetColor({1, 0, 0, 1});

  tweens.UIColor(&monster, {1, 1, 1, 0}, 1);
  tweens.Update(0.5f);
  // Starts from the bar's red, since the hidden image is inactive; a start from its blue would
  // give (0.5, 0.5, 1, 0.5). The hidden image still receives the colour.
  EXPECT_EQ(bar.color(), (Color{1, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(hiddenImage.color(), (Color{1, 0.5f, 0.5f, 0.5f}));
}

TEST_F(TweenSystemTest, AColourTweenNeedsAnActiveGraphic) {
  GameObject& hidden = monster.CreateChild("hidden");
  hidden.AddComponent<engine::UIImage>();
  hidden.SetActive(false);
  tweens.UIColor(&monster, Color::Clear(), 1);
  // Without an active graphic there is no start colour, so no tween is added; a null target is
  // ignored in the same way.
  EXPECT_EQ(tweens.count(), 0);
  tweens.UIColor(nullptr, Color::Clear(), 1);
  EXPECT_EQ(tweens.count(), 0);
}

TEST_F(TweenSystemTest, DestroyingTargetsMidTweenEndsTheirTweensCleanly) {
  GameObject& bars = engine::CreateGameObject("bars");
  auto& keep = bars.CreateChild("keep").AddComponent<engine::UIImage>();
  GameObject& gone = bars.CreateChild("gone");
  gone.AddComponent<engine::UIImage>();
  tweens.UIColor(&bars, Color::Clear(), 1, 5);
  tweens.Position(&monster, {1, 0, 0}, 1, 5);
  tweens.Update(0.25f);

  // The tween lives on with the graphics that remain: keep reaches 0.5 after 0.5 s.
  engine::DestroyImmediate(&gone);  // one graphic of the colour tween
  tweens.Update(0.25f);
  EXPECT_FLOAT_EQ(keep.color().a, 0.5f);

  // The pool is shared, so its size is compared with a count taken just before the targets go, not
  // with a fixed number.
  const size_t spares = GraphicPool::spareCount();
  engine::DestroyImmediate(&bars);
  engine::DestroyImmediate(&monster);
  tweens.Update(0.25f);
  EXPECT_EQ(tweens.count(), 0);
  EXPECT_FALSE(tweens.IsTagActive(5));
  EXPECT_EQ(GraphicPool::spareCount(), spares + 1);  // the graphics list went back to the pool
}

}  // namespace
