/*
 * Stores each pose relative to the parent and works out world values only when they are read.
 * Setters change the local values and call MarkDirty, which spreads the stale mark down the tree;
 * world getters go through UpdateWorld, which refreshes stale ancestors first. World setters
 * convert into the parent's space and then use the local ones. A clean transform has only clean
 * ancestors, and changes to the hierarchy must keep that true.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
  localRotation_ = q;
  MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  MarkDirty();
}

Vector3 Transform::Position() const {
  UpdateWorld();
  return worldPosition_;
}

Quaternion Transform::Rotation() const {
  UpdateWorld();
  return worldRotation_;
}

Vector3 Transform::LossyScale() const {
  UpdateWorld();
  return worldScale_;
}

void Transform::SetPosition(const Vector3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

// Removes the parent's rotation from the left: under a parent turned 90 degrees, a world turn of
// 120 about the same axis is stored as 30.
void Transform::SetRotation(const Quaternion& q) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

void Transform::SetForward(const Vector3& forward) {
  // A vector shorter than about a millionth of a unit gives no usable direction, so the rotation
  // stays as it is.
  if (forward.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(forward));
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
  UpdateWorld();
  return localToWorld_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return LocalToWorldMatrix().MultiplyPoint3x4(local);
}

// Undoes position, rotation and scale in that order. For a transform at x = 10 with scale 2 and no
// rotation, world x = 14 gives local 2. An axis with zero scale gives 0 instead of dividing by
// zero.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  UpdateWorld();
  Vector3 d = Quaternion::Inverse(worldRotation_) * (world - worldPosition_);
  auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
  return {safeDiv(d.x, worldScale_.x), safeDiv(d.y, worldScale_.y), safeDiv(d.z, worldScale_.z)};
}

// Undoes rotation only; position and scale play no part.
Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
  return Quaternion::Inverse(Rotation()) * world;
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up) {
  Vector3 dir = worldPoint - Position();
  if (dir.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A cycle would make the walks up the parents in Root, IsChildOf and UpdateWorld endless.
  if (parent && (parent == this || parent->IsChildOf(*this))) {
    Log::Error(
        "Transform.SetParent: a transform cannot become a child of itself or its descendants");
    return;
  }
  // Read before the links change, since these values are computed through the old parent.
  Vector3 position = Position();
  Quaternion rotation = Rotation();
  Vector3 scale = LossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3::One();
    // World scale 6 under a parent of scale 2 becomes local 3. On an axis where the parent's scale
    // is zero, the world value is stored unchanged.
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
    localScale_ = {safeDiv(scale.x, parentScale.x), safeDiv(scale.y, parentScale.y),
                   safeDiv(scale.z, parentScale.z)};
    // Marks only this transform; the MarkDirty calls that follow reach children whose caches are
    // still clean.
    dirty_ = true;
    SetRotation(rotation);
    SetPosition(position);
  }
  // Needed when the local pose is kept: the values are the same but the world pose now depends on
  // another parent.
  MarkDirty();
  owner_.OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// Counts a transform as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // No MarkDirty here, as sibling order does not affect any pose.
  std::erase(siblings, this);
  siblings.push_back(this);
}

// Follows one name per level, so "a/b" looks for b under the first child called a and does not try
// a second a. An empty path gives nullptr, not this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->children_) {
      if (child->owner_.Name() == name) {
        next = child;
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current == this ? nullptr : current);
}

void Transform::MarkDirty() {
  // Counted on every call, even when the transform is already dirty, so repeated changes between
  // two reads still show.
  ++changeCount_;
  // A child still dirty was told when it went dirty and has not been read since.
  if (listener_) listener_->OnTransformChanged(listenerTag_);
  if (dirty_) {
    // Children may still hold clean caches computed before this transform went dirty.
    for (Transform* child : children_)
      if (!child->dirty_) child->MarkDirty();
    return;
  }
  dirty_ = true;
  for (Transform* child : children_) child->MarkDirty();
}

void Transform::UpdateWorld() const {
  if (!dirty_) return;
  if (parent_) {
    // Recursion stops at the first clean ancestor, so only the stale part of the chain is
    // recomputed.
    parent_->UpdateWorld();
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
    worldPosition_ = parent_->localToWorld_.MultiplyPoint3x4(localPosition_);
    localToWorld_ =
        parent_->localToWorld_ * Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  } else {
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
    worldPosition_ = localPosition_;
    localToWorld_ = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  }
  dirty_ = false;
}

// Keeps the order of the remaining siblings. It leaves the caches alone, so the caller must mark
// the transform dirty.
void Transform::DetachFromParent() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
}

}  // namespace engine
