/*
 * Evaluates, edits and serialises curves held as one vector of keys in ascending time. The
 * constructors and content reading restore that order through Sort, while AddKey finds its slot by
 * binary search, and Evaluate relies on the order for a binary search of its own.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  Sort();
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) {
  Sort();
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero, so they get slope 0. From (0, 10) to (2, 20) the slope is 5
  // on the inner side of both keys.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({Keyframe{t0, v0, 0.0f, slope}, Keyframe{t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}, Keyframe{t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({Keyframe{t0, value, 0.0f, 0.0f}, Keyframe{t1, value, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;

  // First key strictly after `time`; the segment starts at the key before it.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  // A finite time that gets here lies strictly between the first and last keys, so there is a key
  // on both sides.
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;

  const float s = (time - a.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so dt scales them to the segment's 0 to 1 parameter.
  // Halfway from (0, 0) to (2, 10) with flat tangents, h00 and h01 are both 0.5 and the result is
  // 5.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  // The search stops at the first key not earlier than the new one, so among several keys at that
  // time the first is replaced.
  if (at != keys_.end() && at->time == key.time) {
    *at = key;
  } else {
    at = keys_.insert(at, key);
  }
  return static_cast<int>(at - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= Length()) return;
  keys_.erase(keys_.begin() + index);
}

void AnimationCurve::Sort() {
  // Insertion sort: stable, in place (no buffer, unlike std::stable_sort), and curves hold a
  // handful of keys, nearly always in order already.
  for (size_t i = 1; i < keys_.size(); ++i) {
    const Keyframe key = keys_[i];
    size_t j = i;
    for (; j > 0 && key.time < keys_[j - 1].time; --j) keys_[j] = keys_[j - 1];
    keys_[j] = key;
  }
}

void AnimationCurve::Fields(FieldVisitor& v) {
  if (!v.BeginField("keys")) return;
  const size_t count = v.BeginArray(keys_.size());
  if (v.IsReading()) keys_.assign(count, Keyframe{});
  for (size_t i = 0; i < count; ++i) {
    v.BeginElement(i);
    Keyframe& key = keys_[i];
    // When reading, a two-part key keeps the zero tangents set by the assign above, and parts past
    // the fourth are not stored.
    float* parts[] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
    const size_t n = v.BeginArray(4);
    for (size_t p = 0; p < n && p < 4; ++p) {
      v.BeginElement(p);
      v.Value(*parts[p]);
      v.EndElement();
    }
    if (v.IsReading() && n != 2 && n != 4)
      v.Report("a key is [time, value] or [time, value, inTangent, outTangent]");
    v.EndArray();
    v.EndElement();
  }
  v.EndArray();
  v.EndField();
  if (v.IsReading()) Sort();
}

}  // namespace engine
