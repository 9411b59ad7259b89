/*
 * Checks how a curve is evaluated, how its keys stay in order and how it passes through JSON. A
 * key is time, value, in tangent and out tangent, with left-out tangents being 0. Between two keys
 * the curve is a cubic Hermite segment, and outside the keys it holds the nearest end value. The
 * JSON tests reach the curve through a small holder type, because the reader and writer work on
 * objects that list their fields.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/content/JsonFields.h"
#include "engine/core/LogCapture.h"

namespace engine {
namespace {

// An absolute tolerance, wide enough for the rounding of the cubic in float.
constexpr float kTol = 1e-5f;

struct CurveCase {
  const char* what;
  AnimationCurve curve;
  float time;
  float expected;
};

TEST(AnimationCurveEvaluate, FollowsHermiteSegmentsAndClampsOutside) {
  const float inf = std::numeric_limits<float>::infinity();
  // Tangents are slopes per unit of time, so they are multiplied by the segment's length: over
  // length 2 with out tangent 1, the middle is 0.125 * 2 * 1 + 0.5 * 2 = 1.25. An infinite tangent
  // turns the segment into a step that holds the left value up to the next key, so 0.99 still
  // gives 1. The unordered keys are sorted first; at 0.5 the segment from 0 to 1 gives 0.25 + 1 -
  // 0.25 = 1. An empty curve gives 0.
  const std::vector<CurveCase> cases = {
      {"linear, middle", AnimationCurve::Linear(0, 0, 2, 4), 1.0f, 2.0f},
      {"linear, quarter", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
      {"linear, before the first key", AnimationCurve::Linear(0, 0, 2, 4), -1.0f, 0.0f},
      {"linear, after the last key", AnimationCurve::Linear(0, 0, 2, 4), 3.0f, 4.0f},
      {"linear, on the last key", AnimationCurve::Linear(0, 0, 2, 4), 2.0f, 4.0f},
      // Flat tangents: the Hermite basis h01(s) = 3s^2 - 2s^3.
      {"ease in-out, quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      {"ease in-out, middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
      {"ease in-out, shifted", AnimationCurve::EaseInOut(2, 10, 4, 20), 3.0f, 15.0f},
      // Out tangent 2 at the first key: h10(0.5) * dt * 2 + h01(0.5) * 1 = 0.25 + 0.5.
      {"tangents", AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}}), 0.5f, 0.75f},
      {"tangents scale with the segment length", AnimationCurve({{0, 0, 0, 1}, {2, 2, 0, 0}}), 1.0f,
       1.25f},
      {"three keys, second segment", AnimationCurve({{0, 0}, {1, 10}, {2, 0}}), 1.5f, 5.0f},
      {"three keys, on the middle key", AnimationCurve({{0, 0}, {1, 10}, {2, 0}}), 1.0f, 10.0f},
      {"constant", AnimationCurve::Constant(0, 1, 7), 0.3f, 7.0f},
      {"constant outside", AnimationCurve::Constant(0, 1, 7), 5.0f, 7.0f},
      {"infinite tangent steps", AnimationCurve({{0, 1, 0, inf}, {1, 5, 0, 0}}), 0.99f, 1.0f},
      {"empty curve", AnimationCurve(), 0.5f, 0.0f},
      {"single key", AnimationCurve({{3, 9}}), -100.0f, 9.0f},
      {"keys given out of order", AnimationCurve({{2, 4}, {0, 0, 0, 2}, {1, 2, 2, 2}}), 0.5f, 1.0f},
  };
  for (const CurveCase& c : cases)
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, kTol) << c.what;
}

TEST(AnimationCurveKeys, AddKeyKeepsTimeOrderAndReplacesEqualTimes) {
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
  // AddKey returns the index where the key ended up: 0.5 goes between 0 and 1, and 2.0 goes to the
  // end. Replacing a key returns its index and leaves the length at 4.
  EXPECT_EQ(curve.AddKey(0.5f, 3.0f), 1);
  EXPECT_EQ(curve.AddKey(2.0f, 0.0f), 3);
  EXPECT_EQ(curve.AddKey(Keyframe{0.5f, 4.0f, 0, 0}), 1);  // same time: replaced
  ASSERT_EQ(curve.Length(), 4);
  EXPECT_FLOAT_EQ(curve.Keys()[1].value, 4.0f);
  EXPECT_FLOAT_EQ(curve.StartTime(), 0.0f);
  EXPECT_FLOAT_EQ(curve.EndTime(), 2.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 4.0f);

  curve.RemoveKey(1);
  curve.RemoveKey(10);  // ignored
  curve.RemoveKey(-1);  // ignored
  EXPECT_EQ(curve.Length(), 3);
  // Back on the straight line, which holds only if adding and removing the middle key left the
  // tangents of its neighbours alone.
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, kTol);
}

// The least a type needs to be read and written as JSON: a Fields method that names its members to
// the visitor.
struct CurveHolder {
  AnimationCurve curve;
  void Fields(FieldVisitor& v) { v.Field("curve", curve); }
};

TEST(AnimationCurveFields, ReadsShortAndFullKeysAndSortsThem) {
  CurveHolder holder;
  std::vector<std::string> reports;
  // The later key is listed first and has only time and value, so this covers sorting and the zero
  // tangents of the short form. The curve is the one from the "tangents" case, hence 0.75 in the
  // middle.
  ASSERT_TRUE(
      ReadJsonFields(R"({"curve": {"keys": [[1, 1], [0, 0, 0, 2]]}})", "test", holder, &reports));
  EXPECT_TRUE(reports.empty());
  ASSERT_EQ(holder.curve.Length(), 2);
  EXPECT_EQ(holder.curve.Keys()[0], (Keyframe{0, 0, 0, 2}));
  EXPECT_EQ(holder.curve.Keys()[1], (Keyframe{1, 1, 0, 0}));
  EXPECT_NEAR(holder.curve.Evaluate(0.5f), 0.75f, kTol);
}

TEST(AnimationCurveFields, ReportsKeysOfTheWrongLength) {
  LogCapture log;
  CurveHolder holder;
  std::vector<std::string> reports;
  // Three numbers fit neither the short form of two nor the full form of four.
  ReadJsonFields(R"({"curve": {"keys": [[0, 0, 1]]}})", "test", holder, &reports);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("[time, value]"), std::string::npos) << reports[0];
}

TEST(AnimationCurveFields, WrittenCurveReadsBackEqual) {
  CurveHolder original;
  // All these numbers are exact in binary, so the copy can be compared for equality without a
  // tolerance.
  original.curve = AnimationCurve({{0, 0, 0, 1.5f}, {0.5f, 2, -1, 3}, {1, 1, 0.25f, 0}});
  const std::string text = WriteJsonFields(original);
  CurveHolder copy;
  std::vector<std::string> reports;
  ASSERT_TRUE(ReadJsonFields(text, "roundtrip", copy, &reports)) << text;
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(copy.curve, original.curve) << text;
}

}  // namespace
}  // namespace engine
