#pragma once
// The callback type of tweens and sequences: a `void()` callable kept inside the tween record
// itself when it fits kInlineBytes (a lambda holding a few handles and a std::function does),
// so tween callbacks made every frame allocate nothing; larger ones go to the heap.
//
// Copyable like std::function; an empty one (default, nullptr, or made from an empty
// std::function) reads as false and must not be called.

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include <functional>

namespace engine {

namespace detail {
// Callables that can be empty: those are checked, so an empty one makes an empty callback.
template <class D>
struct MaybeEmpty : std::bool_constant<std::is_pointer_v<D>> {};
template <class Sig>
struct MaybeEmpty<std::function<Sig>> : std::true_type {};
}  // namespace detail

class TweenCallback {
 public:
  /// Callables up to this size (and the alignment of max_align_t) are kept in place.
  static constexpr std::size_t kInlineBytes = 64;

  TweenCallback() = default;
  TweenCallback(std::nullptr_t) {}  // NOLINT: reads like std::function's
  /// Takes any `void()` callable (lambdas, std::function, function pointers).
  template <class F, class D = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<D, TweenCallback> &&
                                     std::is_invocable_r_v<void, D&>>>
  TweenCallback(F&& callable) {  // NOLINT: converts like std::function
    if constexpr (detail::MaybeEmpty<D>::value) {
      if (!callable) return;  // an empty std::function or a null pointer
    }
    if constexpr (FitsInline<D>()) {
      ::new (static_cast<void*>(storage_)) D(std::forward<F>(callable));
      ops_ = &InlineOps<D>::kOps;
    } else {
      ::new (static_cast<void*>(storage_)) D*(new D(std::forward<F>(callable)));
      ops_ = &HeapOps<D>::kOps;
    }
  }

  TweenCallback(const TweenCallback& other) {
    if (other.ops_) other.ops_->copy(storage_, other.storage_);
    ops_ = other.ops_;
  }
  TweenCallback(TweenCallback&& other) noexcept {
    if (other.ops_) other.ops_->move(storage_, other.storage_);
    ops_ = std::exchange(other.ops_, nullptr);
  }
  TweenCallback& operator=(const TweenCallback& other) {
    if (this != &other) {
      TweenCallback copy(other);
      *this = std::move(copy);
    }
    return *this;
  }
  TweenCallback& operator=(TweenCallback&& other) noexcept {
    if (this != &other) {
      Reset();
      if (other.ops_) other.ops_->move(storage_, other.storage_);
      ops_ = std::exchange(other.ops_, nullptr);
    }
    return *this;
  }
  TweenCallback& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }
  ~TweenCallback() { Reset(); }

  /// Holds a callable.
  explicit operator bool() const { return ops_ != nullptr; }
  /// Calls it; only when it holds one.
  void operator()() const { ops_->call(const_cast<unsigned char*>(storage_)); }

 private:
  struct Ops {
    void (*call)(void* storage);
    void (*copy)(void* to, const void* from);
    void (*move)(void* to, void* from) noexcept;  // leaves `from` destroyed
    void (*destroy)(void* storage) noexcept;
  };

  template <class D>
  static constexpr bool FitsInline() {
    return sizeof(D) <= kInlineBytes && alignof(D) <= alignof(std::max_align_t) &&
           std::is_nothrow_move_constructible_v<D>;
  }

  template <class D>
  struct InlineOps {
    static D& Get(void* s) { return *std::launder(static_cast<D*>(s)); }
    static void Call(void* s) { Get(s)(); }
    static void Copy(void* to, const void* from) {
      ::new (to) D(*std::launder(static_cast<const D*>(from)));
    }
    static void Move(void* to, void* from) noexcept {
      ::new (to) D(std::move(Get(from)));
      Get(from).~D();
    }
    static void Destroy(void* s) noexcept { Get(s).~D(); }
    static constexpr Ops kOps{&Call, &Copy, &Move, &Destroy};
  };

  template <class D>
  struct HeapOps {
    static D* Get(const void* s) { return *std::launder(static_cast<D* const*>(s)); }
    static void Call(void* s) { (*Get(s))(); }
    static void Copy(void* to, const void* from) { ::new (to) D*(new D(*Get(from))); }
    static void Move(void* to, void* from) noexcept { ::new (to) D*(Get(from)); }
    static void Destroy(void* s) noexcept { delete Get(s); }
    static constexpr Ops kOps{&Call, &Copy, &Move, &Destroy};
  };

  void Reset() {
    if (ops_) ops_->destroy(storage_);
    ops_ = nullptr;
  }

  alignas(std::max_align_t) unsigned char storage_[kInlineBytes];
  const Ops* ops_ = nullptr;
};

}  // namespace engine
