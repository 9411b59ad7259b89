#pragma once
// Base of everything the scene owns (game objects and components): an integer identity and a
// generation-checked handle slot, so weak references can tell a destroyed object from a live one.

#include <cstdint>

namespace engine {

/// Slot index plus generation; a handle is stale once its slot's generation moved on.
struct Handle {
  uint32_t slot = 0;  ///< 0 means "none"
  uint32_t generation = 0;
  friend bool operator==(const Handle&, const Handle&) = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Identity number: file ids for objects placed in scene files, negative numbers for runtime
  /// copies.
  int GetInstanceID() const { return instanceId_; }
  /// The handle weak references store; valid until the object is deleted.
  Handle GetHandle() const { return handle_; }

  /// Resolves a handle to its live object, or nullptr when that object was deleted.
  static Object* Resolve(Handle handle);
  /// A fresh runtime identity number (negative, never reused, never equal to a file id).
  static int NextRuntimeId();

 protected:
  void SetInstanceID(int id) { instanceId_ = id; }
  /// Gives up the handle, so every reference to this object reads as none from now on (an
  /// object kept for reuse after its destruction).
  void ReleaseHandle();
  /// A fresh handle and runtime identity, as a new object gets (a kept object handed out again).
  void Renew();

 private:
  void TakeSlot();

  Handle handle_;
  int instanceId_;
};

}  // namespace engine
