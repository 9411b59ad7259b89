#pragma once
// Position, rotation and scale of a game object, local to its parent. World values are cached
// and recomputed on demand after a change anywhere above.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  // --- local values (relative to the parent) ---
  const Vector3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p);
  const Quaternion& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  const Vector3& LocalScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s);
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

  // --- world values ---
  Vector3 Position() const;
  void SetPosition(const Vector3& p);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
  /// World scale, ignoring rotation shear.
  Vector3 LossyScale() const;
  /// Sets world position and rotation in one go.
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  /// Turns so that forward points along `forward` (ignored when zero).
  void SetForward(const Vector3& forward);

  const Matrix4x4& LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const;

  void Translate(const Vector3& worldDelta) { SetPosition(Position() + worldDelta); }
  /// Rotates by Euler degrees about the local axes.
  void Rotate(const Vector3& eulerDegrees) {
    SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees));
  }
  /// Turns to face `worldPoint`.
  void LookAt(const Vector3& worldPoint, const Vector3& up = Vector3::Up());

  // --- hierarchy ---
  Transform* Parent() const { return parent_; }
  /// Re-parents (nullptr makes it a root); keeps the world pose when `worldPositionStays`.
  /// Refuses (and logs) a parent that is this transform or one of its descendants.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// The i-th child in sibling order; nullptr when out of range.
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return children_; }
  Transform* Root();
  bool IsChildOf(const Transform& ancestor) const;
  int GetSiblingIndex() const;
  void SetAsLastSibling();
  /// First direct child with this name, or a '/'-separated path of names below this transform.
  Transform* Find(std::string_view path) const;

  /// Counts changes to any transform of the process; equal readings mean nothing moved in
  /// between (physics queries skip re-reading shapes then).
  static uint64_t ChangeCount() { return changeCount_; }

  /// Told on every change that may move this transform in the world (its own or one above it),
  /// so a system that caches world poses re-reads only what moved. One per transform.
  class ChangeListener {
   public:
    virtual void OnTransformChanged(uint32_t tag) = 0;

   protected:
    ~ChangeListener() = default;
  };
  /// Sets (or with nullptr clears) the listener and the tag it is called with.
  void SetChangeListener(ChangeListener* listener, uint32_t tag) {
    listener_ = listener;
    listenerTag_ = tag;
  }
  ChangeListener* GetChangeListener() const { return listener_; }
  uint32_t ChangeListenerTag() const { return listenerTag_; }

 private:
  friend class Scene;
  friend class TemplatePool;

  void MarkDirty();
  void UpdateWorld() const;
  void DetachFromParent();

  static inline uint64_t changeCount_ = 0;

  GameObject& owner_;
  ChangeListener* listener_ = nullptr;
  uint32_t listenerTag_ = 0;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();

  mutable bool dirty_ = true;
  mutable Vector3 worldPosition_;
  mutable Quaternion worldRotation_;
  mutable Vector3 worldScale_ = Vector3::One();
  mutable Matrix4x4 localToWorld_;
};

}  // namespace engine
