#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/camera/CameraBrain.h"
#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

namespace {

// Shared by every runtime: only the order matters.
uint64_t nextActivation = 0;

float SaneFov(float degrees) {
  if (!(degrees >= 0.01f)) return 0.01f;
  return degrees > 179.0f ? 179.0f : degrees;
}

}  // namespace

const std::string& VirtualCamera::Name() const {
  return gameObject().Name();
}

void VirtualCamera::SetFieldOfView(float degrees) {
  fieldOfView_ = SaneFov(degrees);
}

void VirtualCamera::OnEnable() {
  activationOrder_ = ++nextActivation;
  snap_ = true;
  // The brain exists as soon as any virtual camera does; it drives the main camera.
  runtime().Service<CameraBrain>();
  // Targets are often set right after enabling, so the snap waits for the first real update.
  state_ = Desired();
}

CameraState VirtualCamera::Desired() const {
  const Transform& t = gameObject().transform();
  CameraState desired{t.Position(), t.Rotation(), fieldOfView_};
  if (body_ == VirtualCameraBody::Framing) {
    if (GameObject* target = follow_.Get()) {
      const Vector3 aim = target->transform().Position() + followOffset_;
      desired.position = aim - (desired.rotation * Vector3::Forward()) * cameraDistance_;
    }
  }
  if (GameObject* target = lookAt_.Get()) {
    const Vector3 toTarget = target->transform().Position() - desired.position;
    if (toTarget.SqrMagnitude() > 1e-8f) desired.rotation = Quaternion::LookRotation(toTarget);
  }
  return desired;
}

void VirtualCamera::UpdateState(float deltaTime) {
  const CameraState desired = Desired();
  if (snap_ || damping_ <= 0.0f) {
    state_ = desired;
  } else {
    // Exponential approach: frame-rate independent, e^-3 (5%) of the gap left after `damping_`.
    const float k = 1.0f - std::exp(-3.0f * (deltaTime > 0.0f ? deltaTime : 0.0f) / damping_);
    state_ = CameraState::Lerp(state_, desired, k);
    state_.fieldOfView = desired.fieldOfView;
  }
  snap_ = false;
  if (body_ == VirtualCameraBody::Framing || lookAt_.Get())
    gameObject().transform().SetPositionAndRotation(state_.position, state_.rotation);
}

void VirtualCamera::Fields(FieldVisitor& v) {
  v.Field("priority", priority_);
  v.Field("body", body_);
  v.Field("follow", follow_);
  v.Field("lookAt", lookAt_);
  v.Field("followOffset", followOffset_);
  v.Field("cameraDistance", cameraDistance_);
  v.Field("fieldOfView", fieldOfView_);
  v.Field("damping", damping_);
  if (v.IsReading()) {
    SetCameraDistance(cameraDistance_);
    SetFieldOfView(fieldOfView_);
    SetDamping(damping_);
  }
}

}  // namespace engine
