#pragma once
// A camera set-up that the CameraBrain may put on the main camera: where to stand (fixed, or
// following a target at a framing distance), what to look at, and the lens.
//
// Rules:
//  - Every active and enabled virtual camera computes its state each frame (after LateUpdate);
//    the live one (highest priority; ties: the most recently enabled) drives the main camera.
//  - A Framing camera keeps its own rotation and stands `CameraDistance()` units behind its
//    follow target (plus `FollowOffset()`) along its own forward axis. Distance, target and
//    offset may change at any time; damping then eases the camera to the new place.
//  - With a look-at target the camera turns to face it (after placing itself).
//  - The computed pose is written to the virtual camera's own transform.
//  - On enable, and after SnapToTarget(), the next state skips damping.

#include <cstdint>
#include <string>

#include "engine/camera/CameraState.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// How a virtual camera places itself.
enum class VirtualCameraBody {
  Fixed = 0,    ///< stays where its transform is
  Framing = 1,  ///< follows its target at a framing distance along its own back direction
};

template <>
struct EnumTraits<VirtualCameraBody> {
  static constexpr EnumName kNames[] = {{0, "Fixed"}, {1, "Framing"}};
};

class VirtualCamera : public Component {
 public:
  /// The object's name; blends between cameras are defined by these names.
  const std::string& Name() const;

  /// Higher wins; default 10.
  int Priority() const { return priority_; }
  /// Changes the priority; the brain re-chooses the live camera next frame.
  void SetPriority(int priority) { priority_ = priority; }

  /// How the camera places itself (Fixed by default).
  VirtualCameraBody Body() const { return body_; }
  /// Changes how the camera places itself.
  void SetBody(VirtualCameraBody body) { body_ = body; }
  /// True for a camera whose body follows its target at a framing distance.
  bool IsFraming() const { return body_ == VirtualCameraBody::Framing; }

  /// The followed object (none: a Framing camera stays where it is).
  GameObject* Follow() const { return follow_.Get(); }
  /// Sets (or with nullptr clears) the followed object; held weakly.
  void SetFollow(GameObject* target) { follow_ = target; }
  /// The object to face; none keeps the camera's own rotation.
  GameObject* LookAt() const { return lookAt_.Get(); }
  /// Sets (or with nullptr clears) the object to face; held weakly.
  void SetLookAt(GameObject* target) { lookAt_ = target; }

  /// Framing distance: how far behind the target the camera stands (>= 0).
  float CameraDistance() const { return cameraDistance_; }
  /// Sets the framing distance; negative values become 0.
  void SetCameraDistance(float distance) { cameraDistance_ = distance < 0.0f ? 0.0f : distance; }
  /// World offset added to the follow target's position before framing.
  Vector3 FollowOffset() const { return followOffset_; }
  /// Sets the world offset added to the target.
  void SetFollowOffset(Vector3 offset) { followOffset_ = offset; }

  /// Vertical field of view in degrees the main camera takes while this camera is live.
  float FieldOfView() const { return fieldOfView_; }
  /// Sets the field of view; out-of-range values are clamped to (0, 179].
  void SetFieldOfView(float degrees);
  /// Seconds to close about 95% of the gap to a moved target; 0 follows rigidly.
  float Damping() const { return damping_; }
  /// Sets the damping time; negative values become 0.
  void SetDamping(float seconds) { damping_ = seconds > 0.0f ? seconds : 0.0f; }

  /// The state computed in the last frame (or at enable).
  const CameraState& State() const { return state_; }
  /// The next update jumps straight to the target (after teleporting it).
  void SnapToTarget() { snap_ = true; }
  /// Order of the last enable, for breaking priority ties (larger: more recent).
  uint64_t ActivationOrder() const { return activationOrder_; }

  /// CameraBrain only: recomputes State() for a frame of `deltaTime` game seconds.
  void UpdateState(float deltaTime);

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;

 private:
  CameraState Desired() const;

  Ref<GameObject> follow_;
  Ref<GameObject> lookAt_;
  VirtualCameraBody body_ = VirtualCameraBody::Fixed;
  Vector3 followOffset_;
  CameraState state_;
  uint64_t activationOrder_ = 0;
  int priority_ = 10;
  float cameraDistance_ = 10.0f;
  float fieldOfView_ = 60.0f;
  float damping_ = 0.0f;
  bool snap_ = true;
};

}  // namespace engine
