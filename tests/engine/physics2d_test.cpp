/*
 * Checks point queries against box and circle colliders, first on single colliders under scale,
 * offset and rotation, then through Physics2D, which picks among overlapping ones. The fixture's
 * engine hosts the objects, and no test ticks it: changes to transforms, enabled flags and active
 * state have to show in the very next query.
 */
#include "engine/physics2d.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::Physics2D;
using engine::Vec2;

class Physics2DTest : public ::testing::Test {
 protected:
  engine::Engine _engine;
};

TEST_F(Physics2DTest, BoxHonoursOffsetScaleAndRotation) {
  engine::GameObject& o = engine::CreateGameObject("box");
  o.transform().SetPosition({10, 0, 0});
  o.transform().SetLocalScale({2, 1, 1});
  auto& box = o.AddComponent<BoxCollider2D>();
  box.SetSize({1, 1});
  box.SetOffset({0.5f, 0});
  // Local x in [0, 1] → world x in [10, 12]; y in [-0.5, 0.5].
  struct Case {
    Vec2 p;
    bool inside;
  };
  for (const Case& c : {Case{{10.1f, 0}, true}, Case{{11.9f, 0.4f}, true}, Case{{9.9f, 0}, false},
                        Case{{12.1f, 0}, false}, Case{{11, 0.6f}, false}}) {
    EXPECT_EQ(box.OverlapPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
  }
  o.transform().SetLocalRotation(90);  // the long side now runs along y
  EXPECT_TRUE(box.OverlapPoint({10, 1.9f}));
  // This point was inside before the turn; the box now covers x 9.5 to 10.5 and y 0 to 2.
  EXPECT_FALSE(box.OverlapPoint({11.5f, 0}));
}

TEST_F(Physics2DTest, CircleRadiusScalesWithTheLargerAxis) {
  engine::GameObject& o = engine::CreateGameObject("circle");
  o.transform().SetLocalScale({1, 3, 1});
  auto& circle = o.AddComponent<CircleCollider2D>();
  circle.SetRadius(0.5f);
  // The radius becomes 0.5 × 3 = 1.5 in all directions, even along x, where the scale is 1.
  EXPECT_TRUE(circle.OverlapPoint({1.4f, 0}));
  EXPECT_FALSE(circle.OverlapPoint({1.6f, 0}));
}

TEST_F(Physics2DTest, TheColliderCreatedLastIsOnTop) {
  engine::GameObject& first = engine::CreateGameObject("first");
  auto& a = first.AddComponent<BoxCollider2D>();
  engine::GameObject& second = engine::CreateGameObject("second");
  auto& b = second.AddComponent<CircleCollider2D>();
  engine::GameObject& third = engine::CreateGameObject("third");
  // Newest of the three but away from the queried point, so creation order must not outweigh
  // position.
  third.transform().SetPosition({5, 5, 0});
  third.AddComponent<BoxCollider2D>();

  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &b);
  std::vector<Collider2D*> all;
  Physics2D::OverlapPointAll({0, 0}, all);
  EXPECT_EQ(all, (std::vector<Collider2D*>{&b, &a}));

  // Re-enabling does not change the order: creation decides.
  b.SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &a);
  a.SetEnabled(false);
  // b comes back before a, so an order based on enabling would put a on top.
  b.SetEnabled(true);
  a.SetEnabled(true);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &b);
  // Deactivating the object hides its collider just as disabling the collider did.
  second.SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &a);
  EXPECT_EQ(Physics2D::OverlapPoint({20, 20}), nullptr);
}

}  // namespace
