#pragma once
// Weak reference to a scene object or component. Reads as none once the object is destroyed,
// which the game relies on everywhere ("a destroyed object counts as none").

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  /// Refers to `object` (nullptr gives none).
  Ref(T* object) : handle_(object ? object->GetHandle() : Handle{}) {}
  Ref(T& object) : handle_(object.GetHandle()) {}
  /// Upcast from a reference to a derived type.
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Ref(const Ref<U>& other) : handle_(other.GetHandle()) {}

  /// The live object, or nullptr once it was destroyed.
  T* Get() const {
    static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs T derived from engine::Object");
    return static_cast<T*>(Object::Resolve(handle_));
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  void Reset() { handle_ = {}; }
  Handle GetHandle() const { return handle_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.handle_ == b.handle_; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

 private:
  Handle handle_;
};

/// Reference to a T if `ref`'s object is one (dynamic check), none otherwise.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
  return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& r) const noexcept {
    auto h = r.GetHandle();
    return (static_cast<size_t>(h.slot) << 32) ^ h.generation;
  }
};
