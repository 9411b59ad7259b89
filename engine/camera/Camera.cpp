/*
 * Projects between world, viewport and screen space for a perspective camera, using the pose of
 * its object and the size of the Screen service. Screen functions convert to or from viewport
 * coordinates and leave the real work to the viewport ones, which share the same tangent of half
 * the field of view. Lens values are clamped when they are set or read from data, so the
 * projections can use them unchecked.
 */
#include "engine/camera/Camera.h"

#include <cmath>
#include <vector>

#include "engine/camera/Screen.h"
#include "engine/content/FieldVisitor.h"
#include "engine/math/Frustum.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

namespace {

constexpr float kMinFov = 0.01f;
// Half of this angle goes through tan, which grows without bound towards 90 degrees, so the limit
// has to stay below 180.
constexpr float kMaxFov = 179.0f;
constexpr float kMinNear = 1e-4f;

float SaneFov(float degrees) {
  if (!(degrees >= kMinFov)) return kMinFov;  // also catches NaN
  return degrees > kMaxFov ? kMaxFov : degrees;
}

}  // namespace

Camera* Camera::Main() {
  Runtime* runtime = Runtime::CurrentOrNull();
  return runtime ? MainIn(runtime->GetScene()) : nullptr;
}

Camera* Camera::MainIn(Scene& scene) {
  // Reused between calls: the game asks for the main camera every frame.
  static std::vector<Camera*> cameras;
  // The list outlives the call, so pointers left from the previous one are dropped before
  // searching; the shared list also means that calls must not overlap.
  cameras.clear();
  scene.FindObjectsOfType(cameras);
  Camera* first = nullptr;
  for (Camera* camera : cameras) {
    if (!camera->IsActiveAndEnabled()) continue;
    if (camera->gameObject().CompareTag(kMainCameraTag)) return camera;
    if (!first) first = camera;
  }
  return first;
}

void Camera::SetFieldOfView(float degrees) {
  fieldOfView_ = SaneFov(degrees);
}

void Camera::SetClipPlanes(float nearDistance, float farDistance) {
  // Near is settled first because far is measured against the stored value: (0.5, 0.2) gives 0.5
  // and 1.0. A NaN fails either comparison and takes the fallback.
  near_ = nearDistance >= kMinNear ? nearDistance : kMinNear;
  far_ = farDistance > near_ ? farDistance : near_ * 2.0f;
}

const Screen& Camera::screen() const {
  // Looked up once and then kept as a pointer, so the Screen must stay alive for as long as this
  // camera uses it.
  if (!screen_) screen_ = &runtime().Service<Screen>();
  return *screen_;
}

int Camera::PixelWidth() const {
  return screen().Width();
}
int Camera::PixelHeight() const {
  return screen().Height();
}
float Camera::Aspect() const {
  return screen().Aspect();
}

Matrix4x4 Camera::ViewMatrix() const {
  const Transform& t = gameObject().transform();
  return Matrix4x4::WorldToCamera(t.Position(), t.Rotation());
}

Matrix4x4 Camera::ProjectionMatrix() const {
  return Matrix4x4::Perspective(fieldOfView_, Aspect(), near_, far_);
}

Matrix4x4 Camera::ViewProjectionMatrix() const {
  return ProjectionMatrix() * ViewMatrix();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = gameObject().transform();
  // This local space has +Z forward, unlike ViewMatrix, so z is the depth directly.
  const Vector3 local = Quaternion::Inverse(t.Rotation()) * (world - t.Position());
  // Perspective divide by the depth; a point in the camera's own plane would divide by zero.
  float depth = local.z;
  if (std::fabs(depth) < 1e-6f) depth = depth < 0.0f ? -1e-6f : 1e-6f;
  const float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::kDeg2Rad);
  const float ndcX = local.x / (depth * tanHalf * Aspect());
  const float ndcY = local.y / (depth * tanHalf);
  // Maps -1..1 to 0..1. With a 90 degree view and aspect 1, local (1, 0, 2) gives ndcX 0.5 and
  // viewport x 0.75. The returned z is the true depth, not the one nudged away from zero.
  return {(ndcX + 1.0f) * 0.5f, (ndcY + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::LocalDirection(float viewportX, float viewportY) const {
  const float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::kDeg2Rad);
  return {(viewportX * 2.0f - 1.0f) * tanHalf * Aspect(), (viewportY * 2.0f - 1.0f) * tanHalf,
          1.0f};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Transform& t = gameObject().transform();
  // The local direction has z = 1, so scaling it by viewport.z gives a depth along the forward
  // axis, not a distance from the camera. This is what makes it the inverse of
  // WorldToViewportPoint.
  return t.Position() + t.Rotation() * (LocalDirection(viewport.x, viewport.y) * viewport.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  return {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()),
          screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  return {viewport.x * static_cast<float>(PixelWidth()),
          viewport.y * static_cast<float>(PixelHeight()), viewport.z};
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  const Transform& t = gameObject().transform();
  const Vector3 local = LocalDirection(viewport.x, viewport.y);
  const Quaternion rotation = t.Rotation();
  // The origin uses the direction before it is normalised: with z still 1, near_ puts it on the
  // flat near plane, while a unit vector would fall short of it off-centre.
  return {t.Position() + rotation * (local * near_), (rotation * local).Normalized()};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  const Vector3 viewport = ScreenToViewportPoint({screen.x, screen.y, 0.0f});
  return ViewportPointToRay({viewport.x, viewport.y});
}

std::array<Plane, 6> Camera::FrustumPlanes() const {
  return CalculateFrustumPlanes(ViewProjectionMatrix());
}

bool Camera::IsVisible(const Bounds& bounds) const {
  // The planes are rebuilt on every call; to test many boxes in one frame, take FrustumPlanes
  // once.
  return TestPlanesAABB(FrustumPlanes(), bounds);
}

void Camera::Fields(FieldVisitor& v) {
  v.Field("fieldOfView", fieldOfView_);
  v.Field("nearClipPlane", near_);
  v.Field("farClipPlane", far_);
  v.Field("backgroundColor", background_);
  // Reading writes straight into the members and bypasses the setters, so the limits are applied
  // again here.
  if (v.IsReading()) {
    fieldOfView_ = SaneFov(fieldOfView_);
    SetClipPlanes(near_, far_);
  }
}

}  // namespace engine
