#pragma once
// Keyframed curves for shapes that designers tune in content: flight heights, progress curves,
// lid angles, fog sweeps. Between two keys the value follows a cubic Hermite segment built from
// the keys' tangents (value change per unit of time); before the first key and after the last
// one the curve holds their values. An infinite tangent makes a step (the left key's value holds
// until the right key).
//
// In content files a curve is a record whose "keys" are [time, value] (flat tangents) or
// [time, value, inTangent, outTangent]:
//   "coinMoveCurve": {"keys": [[0, 0, 0, 2], [1, 1, 0, 0]]}

#include <initializer_list>
#include <vector>

namespace engine {

class FieldVisitor;

/// One key of a curve; tangents are slopes (value per unit of time) on each side of the key.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
  friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
 public:
  /// An empty curve; it evaluates to 0 everywhere.
  AnimationCurve() = default;
  /// A curve through `keys`, sorted by time (equal times keep their order).
  explicit AnimationCurve(std::vector<Keyframe> keys);
  /// Same, from a list written in place.
  AnimationCurve(std::initializer_list<Keyframe> keys);

  /// Straight line from (t0, v0) to (t1, v1); flat outside.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  /// S-shaped blend from (t0, v0) to (t1, v1) with flat tangents at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  /// `value` from t0 to t1 (and everywhere else).
  static AnimationCurve Constant(float t0, float t1, float value);

  /// The curve's value at `time`; clamped to the first and last key outside their range.
  float Evaluate(float time) const;

  /// Inserts a key in time order and returns its index; a key at exactly the same time as an
  /// existing one replaces it.
  int AddKey(const Keyframe& key);
  /// Inserts a key with flat tangents.
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
  /// Removes the key at `index`; out-of-range indices are ignored.
  void RemoveKey(int index);
  /// The keys in time order.
  const std::vector<Keyframe>& Keys() const { return keys_; }
  /// Number of keys.
  int Length() const { return static_cast<int>(keys_.size()); }
  /// No keys at all.
  bool Empty() const { return keys_.empty(); }
  /// Time of the first / last key (0 for an empty curve).
  float StartTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  /// Serialised as {"keys": [[t, v, in, out], ...]}; keys read from content are sorted by time.
  void Fields(FieldVisitor& v);

  /// Same keys.
  friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

 private:
  void Sort();

  std::vector<Keyframe> keys_;
};

}  // namespace engine
