#pragma once
// A callable holder like std::function that keeps the callable inside itself when it fits
// kInlineBytes (a lambda holding a few handles, points and a std::function does), so callbacks
// made every frame or every event allocate nothing; larger ones go to the heap.
//
// Copyable like std::function; an empty one (default, nullptr, or made from an empty
// std::function or a null pointer) reads as false and must not be called.

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
// Callables that can be empty: those are checked, so an empty one makes an empty holder.
template <class D>
struct MaybeEmpty : std::bool_constant<std::is_pointer_v<D>> {};
template <class Sig>
struct MaybeEmpty<std::function<Sig>> : std::true_type {};

// Calls `f` and converts what it gives to R (std::invoke_r arrives only with C++23).
template <class R, class F, class... A>
R InvokeAs(F& f, A&&... args) {
  if constexpr (std::is_void_v<R>)
    std::invoke(f, std::forward<A>(args)...);
  else
    return std::invoke(f, std::forward<A>(args)...);
}
}  // namespace detail

template <class Signature>
class InlineFunction;

template <class R, class... Args>
class InlineFunction<R(Args...)> {
 public:
  /// Callables up to this size (and the alignment of max_align_t) are kept in place.
  static constexpr std::size_t kInlineBytes = 64;

  InlineFunction() = default;
  InlineFunction(std::nullptr_t) {}  // NOLINT: reads like std::function's
  /// Takes any callable that can be called with Args and gives something convertible to R.
  template <class F, class D = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<D, InlineFunction> &&
                                     std::is_invocable_r_v<R, D&, Args...>>>
  InlineFunction(F&& callable) {  // NOLINT: converts like std::function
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

  InlineFunction(const InlineFunction& other) {
    if (other.ops_) other.ops_->copy(storage_, other.storage_);
    ops_ = other.ops_;
  }
  InlineFunction(InlineFunction&& other) noexcept {
    if (other.ops_) other.ops_->move(storage_, other.storage_);
    ops_ = std::exchange(other.ops_, nullptr);
  }
  InlineFunction& operator=(const InlineFunction& other) {
    if (this != &other) {
      InlineFunction copy(other);
      *this = std::move(copy);
    }
    return *this;
  }
  InlineFunction& operator=(InlineFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      if (other.ops_) other.ops_->move(storage_, other.storage_);
      ops_ = std::exchange(other.ops_, nullptr);
    }
    return *this;
  }
  InlineFunction& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }
  ~InlineFunction() { Reset(); }

  /// Holds a callable.
  explicit operator bool() const { return ops_ != nullptr; }
  /// Calls it; only when it holds one.
  R operator()(Args... args) const {
    return ops_->call(const_cast<unsigned char*>(storage_), std::forward<Args>(args)...);
  }

 private:
  struct Ops {
    R (*call)(void* storage, Args&&... args);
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
    static R Call(void* s, Args&&... args) {
      return detail::InvokeAs<R>(Get(s), std::forward<Args>(args)...);
    }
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
    static R Call(void* s, Args&&... args) {
      return detail::InvokeAs<R>(*Get(s), std::forward<Args>(args)...);
    }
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
