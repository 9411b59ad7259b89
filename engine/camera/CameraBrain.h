#pragma once
// Drives the main camera from the virtual cameras, once a frame after LateUpdate.
//
// Rules:
//  - The live camera is the active and enabled VirtualCamera with the highest priority; among
//    equals, the one enabled most recently. With none live the main camera is left alone.
//  - When the live camera changes, the view blends from the old one (still followed while it
//    is active, frozen where it was once it is not) to the new one. A blend starts in the frame
//    the change is seen, showing the old view, and ends after its duration in game seconds.
//    A change during a blend starts a new blend from the view of that moment.
//  - The very first live camera (and the first after a scene load) is cut to, not blended.
//  - Durations: per pair of camera names (SetBlend), "" in a pair stands for any camera; exact
//    pairs beat (from, any), which beat (any, to), which beat the default of 0.5 s ease-in-out.

#include <string>
#include <string_view>
#include <vector>

#include "engine/camera/CameraState.h"
#include "engine/core/Ref.h"
#include "engine/scene/Runtime.h"

namespace engine {

class Camera;
class VirtualCamera;

/// Shape of a blend over its duration.
enum class CameraBlendStyle {
  Cut = 0,        ///< jump at once
  EaseInOut = 1,  ///< smooth start and end; half-way in time is half-way in space
  Linear = 2,
};

/// Duration and shape of a blend.
struct CameraBlend {
  float seconds = 0.5f;
  CameraBlendStyle style = CameraBlendStyle::EaseInOut;
};

class CameraBrain : public RuntimeService {
 public:
  /// Created by Runtime::Service; the first enabled VirtualCamera asks for it.
  explicit CameraBrain(Runtime& runtime) : runtime_(runtime) {}

  /// The brain of the current runtime (created on first use).
  static CameraBrain& Current() { return Runtime::Current().Service<CameraBrain>(); }

  /// The live virtual camera (the target of a running blend), or nullptr.
  VirtualCamera* ActiveVirtualCamera() const { return live_.Get(); }
  /// True while a blend between two cameras runs.
  bool IsBlending() const { return blending_; }
  /// Progress of the running blend in 0..1 of its time (1 when none runs).
  float BlendProgress() const;
  /// The blend that runs now (meaningful while IsBlending()).
  const CameraBlend& CurrentBlend() const { return blend_; }

  /// Blend used where no pair matches.
  void SetDefaultBlend(CameraBlend blend) { default_ = Sane(blend); }
  /// The blend used where no pair matches.
  const CameraBlend& DefaultBlend() const { return default_; }
  /// Blend from camera `from` to camera `to` (object names; "" matches any camera).
  void SetBlend(std::string_view from, std::string_view to, float seconds,
                CameraBlendStyle style = CameraBlendStyle::EaseInOut);
  /// The blend that a change from `from` to `to` would use.
  CameraBlend FindBlend(std::string_view from, std::string_view to) const;
  /// Seconds of that blend (0 for a cut).
  float BlendDuration(std::string_view from, std::string_view to) const;

  /// The state put on the main camera in the last frame.
  const CameraState& Output() const { return output_; }
  /// True once some virtual camera has been live.
  bool HasOutput() const { return hasOutput_; }

  void AfterLateUpdate() override;
  void BeforeSceneUnload() override;

 private:
  struct PairBlend {
    std::string from;
    std::string to;
    CameraBlend blend;
  };

  static CameraBlend Sane(CameraBlend blend);
  VirtualCamera* ChooseLive();
  void StartBlend(VirtualCamera& next);

  Runtime& runtime_;
  std::vector<VirtualCamera*> cameras_;  // reused every frame
  std::vector<PairBlend> pairs_;
  CameraBlend default_;
  CameraBlend blend_;
  Ref<VirtualCamera> live_;
  Ref<VirtualCamera> from_;  // outgoing camera, followed while it lives
  CameraState fromState_;
  CameraState output_;
  float elapsed_ = 0.0f;
  bool blending_ = false;
  bool hasOutput_ = false;
};

}  // namespace engine
