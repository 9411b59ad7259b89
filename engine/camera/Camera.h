#pragma once
// Cameras: the component that turns the world into screen pixels.
//
// Conventions: screen points are pixels with the origin at the bottom-left corner of the Screen;
// viewport points are the same in 0..1; the z of a screen or viewport point is the depth along
// the camera's forward axis (negative: behind the camera). The camera looks along its object's
// +Z with +Y up; its projection is a perspective one with a vertical field of view.
// Virtual cameras (VirtualCamera, CameraBrain) move the main camera; this type only projects.

#include <array>

#include "engine/camera/Ray.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Screen;

class Camera : public Component {
 public:
  /// Tag that marks the main camera.
  static constexpr const char* kMainCameraTag = "MainCamera";

  /// The enabled camera tagged "MainCamera" (first created), else the first enabled camera, of
  /// the current runtime's scene; nullptr when there is none (or no runtime).
  static Camera* Main();
  /// As Main() for a given scene.
  static Camera* MainIn(Scene& scene);

  // --- lens ---
  /// Vertical field of view in degrees, kept within (0, 179].
  float FieldOfView() const { return fieldOfView_; }
  /// Sets the vertical field of view; out-of-range values are clamped.
  void SetFieldOfView(float degrees);
  /// Distance of the near clip plane (> 0).
  float NearClipPlane() const { return near_; }
  /// Distance of the far clip plane (> near).
  float FarClipPlane() const { return far_; }
  /// Sets both clip distances; near is kept above 0 and far above near.
  void SetClipPlanes(float nearDistance, float farDistance);
  /// Colour the app clears the screen with before drawing through this camera.
  Color BackgroundColor() const { return background_; }
  /// Sets the clear colour.
  void SetBackgroundColor(Color color) { background_ = color; }

  // --- viewport ---
  /// Pixel size of the screen the camera draws to (the runtime's Screen service).
  int PixelWidth() const;
  /// Height in pixels of the screen the camera draws to.
  int PixelHeight() const;
  /// PixelWidth / PixelHeight.
  float Aspect() const;

  // --- matrices ---
  /// World to camera space (OpenGL convention: the camera looks down -Z).
  Matrix4x4 ViewMatrix() const;
  /// OpenGL perspective projection for the lens and the screen's aspect.
  Matrix4x4 ProjectionMatrix() const;
  /// ProjectionMatrix() * ViewMatrix().
  Matrix4x4 ViewProjectionMatrix() const;

  // --- projections ---
  /// Screen pixels (bottom-left origin) of a world point; z is the depth along the camera's
  /// forward axis. For points behind the camera x and y are mirrored and must be ignored.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  /// As WorldToScreenPoint but x and y in 0..1 across the screen.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  /// The world point seen at viewport (x, y) at depth z along the camera's forward axis.
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  /// The world point seen at screen pixel (x, y) at depth z along the camera's forward axis.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  /// Screen pixels to viewport 0..1 (z unchanged).
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  /// Viewport 0..1 to screen pixels (z unchanged).
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  /// The ray from the near plane through viewport (x, y), with a unit direction.
  Ray ViewportPointToRay(Vector2 viewport) const;
  /// The ray from the near plane through screen pixel (x, y), with a unit direction.
  Ray ScreenPointToRay(Vector2 screen) const;

  // --- view volume ---
  /// The six planes of the view volume (Left, Right, Bottom, Top, Near, Far; engine/math/
  /// Frustum.h), unit normals pointing inward, for the current pose and lens.
  std::array<Plane, 6> FrustumPlanes() const;
  /// True when the box lies inside or crosses the view volume (conservative near corners).
  bool IsVisible(const Bounds& bounds) const;

  void Fields(FieldVisitor& v) override;

 private:
  const Screen& screen() const;
  // Camera-local direction (+Z forward) through viewport (x, y), at depth 1.
  Vector3 LocalDirection(float viewportX, float viewportY) const;

  mutable const Screen* screen_ = nullptr;
  float fieldOfView_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  Color background_{0.19f, 0.3f, 0.47f, 1.0f};
};

}  // namespace engine
