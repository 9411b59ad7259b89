/*
 * Picks the live virtual camera each frame and writes its view, or a blend towards it, to the main
 * camera. AfterLateUpdate runs the sequence: ChooseLive updates and ranks the cameras, StartBlend
 * records the outgoing view when the choice changes, and the mixed state goes into output_. That
 * stored output is also the starting point when a blend is interrupted or no previous camera is
 * left.
 */
#include "engine/camera/CameraBrain.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

float Shape(CameraBlendStyle style, float t) {
  switch (style) {
    case CameraBlendStyle::Cut:
      return 1.0f;
    case CameraBlendStyle::Linear:
      return t;
    case CameraBlendStyle::EaseInOut:
      break;
  }
  // Smoothstep: a quarter of the time gives 0.0625 * 2.5, about 0.156 of the way, and half the
  // time gives exactly half.
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

// Makes zero seconds and Cut imply each other, so StartBlend can decide from the seconds alone.
// Negative, NaN and infinite durations become cuts.
CameraBlend CameraBrain::Sane(CameraBlend blend) {
  if (!(blend.seconds > 0.0f) || !std::isfinite(blend.seconds)) {
    blend.seconds = 0.0f;
    blend.style = CameraBlendStyle::Cut;
  }
  if (blend.style == CameraBlendStyle::Cut) blend.seconds = 0.0f;
  return blend;
}

float CameraBrain::BlendProgress() const {
  if (!blending_ || blend_.seconds <= 0.0f) return 1.0f;
  const float t = elapsed_ / blend_.seconds;
  return t < 1.0f ? t : 1.0f;
}

void CameraBrain::SetBlend(std::string_view from, std::string_view to, float seconds,
                           CameraBlendStyle style) {
  const CameraBlend blend = Sane({seconds, style});
  for (PairBlend& pair : pairs_) {
    if (pair.from == from && pair.to == to) {
      pair.blend = blend;
      return;
    }
  }
  pairs_.push_back({std::string(from), std::string(to), blend});
}

CameraBlend CameraBrain::FindBlend(std::string_view from, std::string_view to) const {
  // Rank: exact pair 3, (from, any) 2, (any, to) 1; the best match wins.
  const PairBlend* best = nullptr;
  int bestRank = 0;
  for (const PairBlend& pair : pairs_) {
    const bool fromOk = pair.from.empty() || pair.from == from;
    const bool toOk = pair.to.empty() || pair.to == to;
    if (!fromOk || !toOk) continue;
    const int rank = pair.from.empty() ? (pair.to.empty() ? 0 : 1) : (pair.to.empty() ? 2 : 3);
    // The test for a null best lets a pair of two empty names, rank 0, match and so override the
    // default.
    if (!best || rank > bestRank) {
      best = &pair;
      bestRank = rank;
    }
  }
  return best ? best->blend : default_;
}

float CameraBrain::BlendDuration(std::string_view from, std::string_view to) const {
  return FindBlend(from, to).seconds;
}

VirtualCamera* CameraBrain::ChooseLive() {
  cameras_.clear();
  runtime_.GetScene().FindObjectsOfType(cameras_);
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : cameras_) {
    if (!camera->IsActiveAndEnabled()) continue;
    // Enabled cameras are updated whether live or not, each by a full frame's time, so ChooseLive
    // must run just once a frame.
    camera->UpdateState(runtime_.Clock().DeltaTime());
    if (!best || camera->Priority() > best->Priority() ||
        (camera->Priority() == best->Priority() &&
         camera->ActivationOrder() > best->ActivationOrder()))
      best = camera;
  }
  return best;
}

void CameraBrain::StartBlend(VirtualCamera& next) {
  VirtualCamera* previous = live_.Get();
  const std::string_view fromName = previous ? std::string_view(previous->Name()) : "";
  // Without earlier output there is no view to blend from, hence the cut.
  blend_ = hasOutput_ ? FindBlend(fromName, next.Name()) : CameraBlend{0.0f, CameraBlendStyle::Cut};
  // blending_ still describes the old blend here and must be read before it is set below.
  if (blending_) {
    // Interrupted: start again from what is on screen now.
    from_.Reset();
    fromState_ = output_;
  } else {
    from_ = previous;
    // After a spell with no live camera, previous is null and the blend starts from the view that
    // was held.
    fromState_ = previous ? previous->State() : output_;
  }
  live_ = &next;
  elapsed_ = 0.0f;
  blending_ = blend_.seconds > 0.0f;
}

void CameraBrain::AfterLateUpdate() {
  VirtualCamera* next = ChooseLive();
  if (!next) {
    // Nothing live: keep the camera where it is and forget a running blend.
    live_.Reset();
    from_.Reset();
    blending_ = false;
    return;
  }
  if (live_.Get() != next) {
    // elapsed_ is not advanced in this frame, so the blend opens exactly on the old view. At 0.1 s
    // a frame, a 0.5 s blend ends five frames later.
    StartBlend(*next);
  } else if (blending_) {
    elapsed_ += runtime_.Clock().DeltaTime();
    // A little slack so frame times summing to the duration end it on that frame.
    if (elapsed_ >= blend_.seconds - 1e-5f) blending_ = false;
  }

  if (blending_) {
    // Refreshed while the outgoing camera can still be reached; otherwise the last stored state
    // stays in use.
    if (VirtualCamera* from = from_.Get()) fromState_ = from->State();
    output_ = CameraState::Lerp(fromState_, next->State(),
                                Shape(blend_.style, elapsed_ / blend_.seconds));
  } else {
    from_.Reset();
    output_ = next->State();
  }
  hasOutput_ = true;

  if (Camera* camera = Camera::MainIn(runtime_.GetScene())) {
    camera->gameObject().transform().SetPositionAndRotation(output_.position, output_.rotation);
    camera->SetFieldOfView(output_.fieldOfView);
  }
}

void CameraBrain::BeforeSceneUnload() {
  live_.Reset();
  from_.Reset();
  blending_ = false;
  // Clearing this makes the next scene's first camera a cut. The configured pairs and the default
  // blend are kept.
  hasOutput_ = false;
}

}  // namespace engine
