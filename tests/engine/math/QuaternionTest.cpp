/*
 * Checks rotations mainly by what they do to vectors, and otherwise by comparing them with ones
 * built another way. The helpers treat q and -q as equal, since both describe the same rotation;
 * exact equality is kept for results that must be returned untouched, such as identity fallbacks
 * and a reached target. The conventions fixed here are left-handed positive turns, the right
 * operand of a product acting first, and Euler angles applied as roll, then pitch, then yaw. The
 * degenerate inputs, such as zero vectors and opposite directions, have defined results that
 * callers may depend on.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using test::Near;
using test::NearAngle;
using test::SameRotation;

TEST(MathQuaternion, AngleAxisTurnsTheLeftHandedWay) {
  struct Case {
    float deg;
    Vector3 axis, in, out;
  };
  // The last two rows cover unusual axes: one of length 5 is normalised and still gives a pure
  // half turn, and a zero axis yields no rotation whatever the angle.
  const Case cases[] = {
      {90.0f, Vector3::Up(), Vector3::Forward(), Vector3::Right()},  // yaw right
      {90.0f, Vector3::Up(), Vector3::Right(), Vector3::Back()},
      {-90.0f, Vector3::Up(), Vector3::Forward(), Vector3::Left()},
      {90.0f, Vector3::Right(), Vector3::Forward(), Vector3::Down()},  // pitch nose down
      {90.0f, Vector3::Forward(), Vector3::Up(), Vector3::Left()},     // roll
      {180.0f, {0.0f, 5.0f, 0.0f}, Vector3::Forward(), Vector3::Back()},
      {45.0f, Vector3::Zero(), Vector3::Forward(), Vector3::Forward()},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(Quaternion::AngleAxis(c.deg, c.axis) * c.in, c.out)) << c.deg;
  }
}

TEST(MathQuaternion, CompositionAppliesRightOperandFirst) {
  const Quaternion yaw = Quaternion::AngleAxis(90.0f, Vector3::Up());
  const Quaternion pitch = Quaternion::AngleAxis(90.0f, Vector3::Right());
  // Pitch first sends Forward down, and yaw leaves Down alone.
  EXPECT_TRUE(Near((yaw * pitch) * Vector3::Forward(), Vector3::Down()));
  // Yaw first sends Forward right, and pitch about Right leaves it alone.
  EXPECT_TRUE(Near((pitch * yaw) * Vector3::Forward(), Vector3::Right()));

  Quaternion q = yaw;
  // Compound multiplication puts the new factor on the right, so pitch acts before the yaw already
  // held. Swapping the operands would give the other result shown above.
  q *= pitch;
  EXPECT_TRUE(SameRotation(q, yaw * pitch));
}

TEST(MathQuaternion, EulerIsYawOfPitchOfRoll) {
  const Vector3 angles[] = {
      {30.0f, 45.0f, 60.0f}, {-20.0f, 200.0f, 10.0f}, {80.0f, -30.0f, 170.0f}};
  for (const Vector3& a : angles) {
    // The product reads right to left: roll about Forward (z) first, then pitch about Right (x),
    // then yaw about Up (y).
    const Quaternion expected = Quaternion::AngleAxis(a.y, Vector3::Up()) *
                                Quaternion::AngleAxis(a.x, Vector3::Right()) *
                                Quaternion::AngleAxis(a.z, Vector3::Forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(a), expected));
  }
  EXPECT_TRUE(Near(Quaternion::Euler(0.0f, 90.0f, 0.0f) * Vector3::Forward(), Vector3::Right()));
}

TEST(MathQuaternion, EulerAnglesRoundTrip) {
  // Each triple is already in the canonical range, so it must come back as is.
  const Vector3 canonical[] = {{10.0f, 20.0f, 30.0f},   {350.0f, 200.0f, 10.0f},
                               {45.0f, 0.0f, 0.0f},     {0.0f, 270.0f, 0.0f},
                               {300.0f, 90.0f, 180.0f}, {0.0f, 0.0f, 359.0f}};
  // Canonical here means pitch within 90 degrees of level, written as 0 to 90 or 270 to 360, with
  // yaw and roll in [0, 360). NearAngle is needed because a result for 0 may come back just below
  // 360.
  for (const Vector3& a : canonical) {
    const Vector3 e = Quaternion::Euler(a).EulerAngles();
    EXPECT_TRUE(NearAngle(e.x, a.x) && NearAngle(e.y, a.y) && NearAngle(e.z, a.z))
        << e.x << ", " << e.y << ", " << e.z << " from " << a.x << ", " << a.y << ", " << a.z;
  }
  // Other inputs may come back as a different triple, but always the same rotation in [0, 360).
  const Vector3 other[] = {{120.0f, 10.0f, 20.0f},
                           {-30.0f, -60.0f, -90.0f},
                           {90.0f, 30.0f, 20.0f},
                           {-90.0f, 0.0f, 45.0f},
                           {720.0f, 1.0f, 2.0f}};
  // A pitch of 120 with yaw 10 and roll 20 is the same rotation as 60, 190, 200. At a pitch of 90
  // or -90 yaw and roll turn about one common axis, so only their combination can be recovered.
  // This is why the rotation is compared and not the triple.
  for (const Vector3& a : other) {
    const Quaternion q = Quaternion::Euler(a);
    const Vector3 e = q.EulerAngles();
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q)) << a.x << ", " << a.y << ", " << a.z;
    for (float c : {e.x, e.y, e.z}) {
      EXPECT_GE(c, 0.0f);
      // The upper bound is strict. Adding 360 to a tiny negative angle can round to exactly 360 in
      // float, so wrapping has to handle that case too.
      EXPECT_LT(c, 360.0f);
    }
  }
  EXPECT_NEAR(Quaternion::Euler(0.0f, -90.0f, 0.0f).EulerAngles().y, 270.0f, 1e-2f);
}

TEST(MathQuaternion, LookRotationPointsForwardAndKeepsUp) {
  // The forward vector need not be unit length; equal x and z mean halfway between Forward and
  // Right.
  EXPECT_NEAR(Quaternion::LookRotation({1.0f, 0.0f, 1.0f}).EulerAngles().y, 45.0f, 1e-2f);

  struct Case {
    Vector3 forward;
    float yaw;
  };
  const Case headings[] = {{Vector3::Forward(), 0.0f},
                           {Vector3::Right(), 90.0f},
                           {Vector3::Back(), 180.0f},
                           {Vector3::Left(), 270.0f},
                           {{-3.0f, 0.0f, 3.0f}, 315.0f}};
  for (const Case& c : headings) {
    const Quaternion q = Quaternion::LookRotation(c.forward);
    EXPECT_TRUE(Near(q * Vector3::Forward(), c.forward.Normalized()));
    // These headings are level, so up must stay exactly up; a stray roll or pitch would tilt it.
    EXPECT_TRUE(Near(q * Vector3::Up(), Vector3::Up()));
    // Compared on the circle because the yaw of the first heading may come out slightly below 360
    // instead of 0.
    EXPECT_TRUE(NearAngle(q.EulerAngles().y, c.yaw));
  }

  // Looking up-and-forward keeps the head toward +Y without roll.
  const Quaternion climb = Quaternion::LookRotation({0.0f, 1.0f, 1.0f});
  EXPECT_TRUE(Near(climb * Vector3::Forward(), Vector3{0.0f, 1.0f, 1.0f}.Normalized()));
  // An unchanged right vector is the sign that there is no roll.
  EXPECT_TRUE(Near(climb * Vector3::Right(), Vector3::Right()));

  // A custom up rolls the frame.
  const Quaternion rolled = Quaternion::LookRotation(Vector3::Forward(), Vector3::Right());
  // The view direction stays Forward while the head points to +X, a roll of a quarter turn.
  EXPECT_TRUE(Near(rolled * Vector3::Up(), Vector3::Right()));
}

TEST(MathQuaternion, LookRotationDegenerateInputs) {
  // A zero vector gives no direction to look in, so the exact identity is returned.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
  // Straight up along the up vector: still looks there.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
  // With forward parallel to up their cross product vanishes and gives no right axis. Only the
  // view direction is asserted, which leaves the choice of roll open.
  EXPECT_TRUE(
      Near(Quaternion::LookRotation(Vector3::Down()) * Vector3::Forward(), Vector3::Down()));
}

TEST(MathQuaternion, FromToRotationMapsOneDirectionOntoAnother) {
  struct Case {
    Vector3 from, to;
  };
  // Opposite pairs are the hard rows: their cross product is zero, and any perpendicular axis
  // gives a valid half turn, so one has to be picked. The others cover unequal lengths and a pair
  // that already matches.
  const Case cases[] = {
      {Vector3::Forward(), Vector3::Right()},    {Vector3::Up(), {0.0f, 0.0f, 3.0f}},
      {Vector3::Forward(), Vector3::Back()},     {Vector3::Right(), Vector3::Left()},
      {{1.0f, 2.0f, 3.0f}, {-2.0f, 0.5f, 1.0f}}, {Vector3::Up(), Vector3::Up()}};
  for (const Case& c : cases) {
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized()));
    // Checks unit length separately, since a result that drifted from it would distort later
    // products.
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
  // Many rotations take Forward to Right; the one wanted is the shortest, with no extra twist
  // about the target.
  EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Right()),
                           Quaternion::AngleAxis(90.0f, Vector3::Up())));
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
}

TEST(MathQuaternion, SlerpAndLerpTakeTheShortArc) {
  const Quaternion a = Quaternion::Identity();
  const Quaternion b = Quaternion::AngleAxis(90.0f, Vector3::Up());
  const Quaternion half = Quaternion::AngleAxis(45.0f, Vector3::Up());
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), half));
  // Lerp and Slerp agree at the midpoint by symmetry once the blend is normalised.
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), half));
  // The negated target is the same rotation and must not send the blend the long way.
  const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), half));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), half));

  // From heading 170 to heading 190, the middle is 180, not 0.
  const Quaternion from = Quaternion::Euler(0.0f, 170.0f, 0.0f);
  // The two stored quaternions have a negative dot product, about cos(170), although the headings
  // are only 20 degrees apart. One of them must be negated before blending.
  const Quaternion to = Quaternion::Euler(0.0f, -170.0f, 0.0f);
  EXPECT_TRUE(NearAngle(Quaternion::Slerp(from, to, 0.5f).EulerAngles().y, 180.0f));

  // Slerp moves at constant angular speed; t is clamped.
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.25f)), 22.5f, 1e-2f);
  // t = 2 stops at the end and t = -1 at the start. The unclamped variant continues along the same
  // arc: 1.5 * 90 = 135.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, -1.0f), a));
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::SlerpUnclamped(a, b, 1.5f)), 135.0f, 1e-2f);
}

TEST(MathQuaternion, AngleBetweenRotations) {
  const Quaternion yaw90 = Quaternion::AngleAxis(90.0f, Vector3::Up());
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), yaw90), 90.0f, 1e-3f);
  // Headings 170 and 190 lie 20 degrees apart, not 340.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0.0f, 170.0f, 0.0f),
                                Quaternion::Euler(0.0f, -170.0f, 0.0f)),
              20.0f, 1e-3f);
  // The dot of a rotation with its negation is -1; its absolute value has to be used, or the angle
  // would read 360.
  EXPECT_NEAR(Quaternion::Angle(yaw90, Quaternion{-yaw90.x, -yaw90.y, -yaw90.z, -yaw90.w}), 0.0f,
              1e-3f);
  // Tiny angles are hard for acos: the cosine of half of 0.05 degrees differs from 1 by about
  // 1e-7, close to float resolution. Going through acos would give about 0.056, outside this
  // tolerance.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0.05f, 0.0f, 0.0f)),
              0.05f, 1e-3f);
}

TEST(MathQuaternion, RotateTowardsStepsByAtMostMaxDegrees) {
  const Quaternion from = Quaternion::Identity();
  const Quaternion to = Quaternion::AngleAxis(90.0f, Vector3::Up());
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30.0f),
                           Quaternion::AngleAxis(30.0f, Vector3::Up())));
  // With 90 degrees to go and 100 allowed, the target itself is returned, component for component.
  // A negative limit means no movement, not a turn away.
  EXPECT_EQ(Quaternion::RotateTowards(from, to, 100.0f), to);
  EXPECT_EQ(Quaternion::RotateTowards(from, to, -5.0f), from);

  Quaternion q = from;
  // Nine steps of 10 cover the 90 degrees on paper; the tenth absorbs any rounding remainder so
  // that the last step can snap to the target.
  for (int i = 0; i < 10; ++i) q = Quaternion::RotateTowards(q, to, 10.0f);
  EXPECT_EQ(q, to);  // lands exactly, no drift past the target
}

TEST(MathQuaternion, InverseUndoesAndRotationKeepsLength) {
  const Quaternion q = Quaternion::Euler(25.0f, 140.0f, -35.0f);
  const Vector3 v{1.0f, -2.0f, 3.0f};
  // The member and the static form of Inverse must agree, so both undo the same rotation.
  EXPECT_TRUE(Near(q.Inverse() * (q * v), v));
  EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
  EXPECT_TRUE(SameRotation(q * q.Inverse(), Quaternion::Identity()));
  EXPECT_NEAR((q * v).Magnitude(), v.Magnitude(), 1e-4f);

  // A non-unit quaternion normalises to the same rotation.
  const Quaternion big{q.x * 3.0f, q.y * 3.0f, q.z * 3.0f, q.w * 3.0f};
  EXPECT_TRUE(Near(big.Normalized() * v, q * v));
  // Zero length cannot be normalised; the fallback is identity, so rotating by the result still
  // leaves vectors intact.
  EXPECT_EQ((Quaternion{0.0f, 0.0f, 0.0f, 0.0f}).Normalized(), Quaternion::Identity());
  EXPECT_EQ(Quaternion{}, Quaternion::Identity());
}

TEST(MathQuaternion, ToAngleAxisRecoversConstruction) {
  float angle = 0.0f;
  Vector3 axis;
  // The axis was given with length 2 and must come back as a unit vector, with the angle in
  // degrees.
  Quaternion::AngleAxis(60.0f, {0.0f, 0.0f, 2.0f}).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 60.0f, 1e-3f);
  EXPECT_TRUE(Near(axis, Vector3::Forward()));
  // Without rotation the axis is undefined, so a fixed one is reported. The variables still hold
  // 60 and Forward from the call above, which shows that both are overwritten.
  Quaternion::Identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  EXPECT_EQ(axis, Vector3::Right());
}

}  // namespace
}  // namespace engine
