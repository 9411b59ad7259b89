/*
 * Checks that tweens bring a Transform's position, rotation and scale to their end values, in
 * world and local space, alone and in a sequence. The fixture puts a ship under a parent, so the
 * two spaces differ once the parent moves or turns. The tests start tweens, advance time with Step
 * and compare the transform on the way or at the end. One step is a quarter of a second, so
 * Step(2) reaches the middle of a one-second tween.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/engine/math/MathExpect.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::test {
namespace {

class TweenTransform : public TweenFixture {
 protected:
  // The declaration order matters: ship needs the parent's transform, and t refers into ship.
  GameObject& parent = rt.GetScene().CreateObject("parent");
  GameObject& ship = rt.GetScene().CreateObject("ship", &parent.transform());
  Transform& t = ship.transform();
};

TEST_F(TweenTransform, MoveTweensTheWorldPositionAndMoveLocalTheLocalOne) {
  parent.transform().SetPosition({10, 0, 0});
  Tweens::Move(t, {20, 0, 0}, 1.0f).SetEase(Ease::Linear);
  Step(2);
  EXPECT_TRUE(Near(t.Position(), {15, 0, 0}));
  EXPECT_TRUE(Near(t.LocalPosition(), {5, 0, 0}));
  Step(2);
  EXPECT_EQ(t.Position(), (Vector3{20, 0, 0}));

  // The first move left the local position at {10, 0, 0}, so halfway to {0, 4, 0} is {5, 2, 0};
  // the parent adds 10 to the world x.
  Tweens::MoveLocal(t, {0, 4, 0}, 1.0f).SetEase(Ease::Linear);
  Step(2);
  EXPECT_TRUE(Near(t.LocalPosition(), {5, 2, 0}));
  EXPECT_TRUE(Near(t.Position(), {15, 2, 0}));
}

TEST_F(TweenTransform, MoveYLeavesTheOtherAxesToOtherCode) {
  t.SetPosition({1, 0, 3});
  Tweens::MoveY(t, -10.0f, 1.0f).SetEase(Ease::Linear);
  Step();
  // Passing the current y back leaves the tweened axis alone, while the new x and z must survive
  // the remaining steps.
  t.SetPosition({7, t.Position().y, 8});  // steering moves the ship meanwhile
  Step(3);
  EXPECT_TRUE(Near(t.Position(), {7, -10, 8}));
}

TEST_F(TweenTransform, ScaleAndScaleUniformTweenTheLocalScale) {
  Tweens::ScaleUniform(t, 1.2f, 0.5f).SetEase(Ease::Linear);
  Step();
  EXPECT_TRUE(Near(t.LocalScale(), {1.1f, 1.1f, 1.1f}));
  Step();
  Tweens::Scale(t, {2, 1, 0}, 0.5f).SetEase(Ease::Linear);
  Step(2);
  EXPECT_EQ(t.LocalScale(), (Vector3{2, 1, 0}));
}

TEST_F(TweenTransform, RotateTakesTheShorterArcOrTheEulerWay) {
  struct Case {
    const char* what;
    std::function<Tween()> make;
    Quaternion atHalf;
    Quaternion atEnd;
  };
  const Case cases[] = {
      {"quaternion end", [this] { return Tweens::Rotate(t, Quaternion::Euler(0, 90, 0), 1.0f); },
       Quaternion::Euler(0, 45, 0), Quaternion::Euler(0, 90, 0)},
      {"Euler end, fast: 360 is no turn",
       [this] {
         return Tweens::Rotate(t, Vector3{0, 0, 360}, 1.0f);
       },
       Quaternion::Identity(), Quaternion::Identity()},
      {"Euler end beyond 360: a full turn",
       [this] {
         // Here the angle itself runs from 0 to 360, so halfway is 180 although the end equals the
         // start.
         return Tweens::Rotate(t, Vector3{0, 0, 360}, 1.0f, RotateMode::FastBeyond360);
       },
       Quaternion::Euler(0, 0, 180), Quaternion::Identity()},
      {"Euler end, fast, short way round",
       [this] {
         // 270 is the same rotation as -90, so the shorter arc passes through -45.
         return Tweens::Rotate(t, Vector3{0, 270, 0}, 1.0f);
       },
       Quaternion::Euler(0, -45, 0), Quaternion::Euler(0, -90, 0)},
  };
  for (const Case& c : cases) {
    // The expected halfway values assume an unrotated start, and the previous case leaves its end
    // rotation behind.
    t.SetRotation(Quaternion::Identity());
    c.make().SetEase(Ease::Linear);
    Step(2);
    EXPECT_TRUE(SameRotation(t.Rotation(), c.atHalf)) << c.what;
    Step(2);
    EXPECT_TRUE(SameRotation(t.Rotation(), c.atEnd)) << c.what;
  }
}

TEST_F(TweenTransform, RotateLocalWorksUnderARotatedParent) {
  parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
  Tweens::RotateLocal(t, Vector3{0, 90, 0}, 1.0f).SetEase(Ease::Linear);
  Step(4);
  EXPECT_TRUE(SameRotation(t.LocalRotation(), Quaternion::Euler(0, 90, 0)));
  EXPECT_TRUE(SameRotation(t.Rotation(), Quaternion::Euler(0, 180, 0)));
  Tweens::RotateLocal(t, Quaternion::Identity(), 1.0f);
  Step(4);
  EXPECT_TRUE(SameRotation(t.LocalRotation(), Quaternion::Identity()));
}

TEST_F(TweenTransform, SinkingSequenceMovesAndTurnsTogetherWithTheDefaultEase) {
  t.SetPosition({4, 0, 6});
  const float q = t.Rotation().x;
  Tweens::Sequence()
      .Append(Tweens::Move(t, {4, -10, 6}, 2.0f))
      .Join(Tweens::Rotate(t, Vector3{q, 50, 360}, 2.0f));
  // One of two seconds has passed: OutQuad gives 1 - 0.5 * 0.5 = 0.75, and 0.75 of -10 is -7.5.
  Step(4);
  EXPECT_TRUE(Near(t.Position(), {4, -7.5f, 6}));  // OutQuad halfway
  Step(4);
  EXPECT_EQ(t.Position(), (Vector3{4, -10, 6}));
  EXPECT_TRUE(SameRotation(t.Rotation(), Quaternion::Euler(q, 50, 360)));
}

TEST_F(TweenTransform, DestroyedObjectStopsItsTransformTweensQuietly) {
  int completed = 0;
  // Taken while the ship still exists. After Destroy t dangles, so the checks go through this
  // reference and the tween handles.
  const Ref<Object> shipRef(ship);
  Tween move = Tweens::Move(t, {0, 5, 0}, 1.0f).OnComplete([&] { ++completed; });
  Tween seq = Tweens::Sequence().Append(Tweens::ScaleUniform(t, 3.0f, 1.0f));
  Step();
  rt.GetScene().Destroy(parent);  // the child goes with it
  Step(8);                        // a setter call now would touch freed memory
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(seq.IsActive());  // its only item is skipped, so it just runs out
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(tweens.IsTweening(shipRef));
}

}  // namespace
}  // namespace engine::test
