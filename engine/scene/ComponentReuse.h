#pragma once
// Which component types may live again in a reused template instance, and how each puts back
// the state that is not a serialised field.
//
// A destroyed template instance is kept for the next copy of its template only when every one of
// its components is of a type that opted in here; any other type keeps it from being reused, so
// a component can never carry stale state into a new life by accident. The engine itself puts
// back the serialised fields (as the template built them), the enabled flags, the identity and
// the lifecycle (Awake, OnEnable, Start run again); the reset hook covers the rest.
//
// A type opts in by declaring, in its own class (a base's declaration does not count, so a
// derived type with state of its own must declare its own):
//   void ResetForReuse();   // puts every runtime member back to what a new object has
// and is then opted in when registered for content (ComponentRegistry::Register) or with
// AllowReuse<T>(). Types whose whole state is fields and what their lifecycle sets up can be
// opted in from outside with AllowReuseAsIs<T>().

#include <type_traits>
#include <typeindex>

#include "engine/scene/Component.h"

namespace engine {

using ReuseReset = void (*)(Component&);

/// Lets components of exact type `type` be reused, `reset` putting back their runtime state.
void AllowReuse(std::type_index type, ReuseReset reset);
/// The reset hook of a type that opted in, or nullptr.
ReuseReset FindReuseReset(std::type_index type);

template <class T>
constexpr bool DeclaresResetForReuse() {
  if constexpr (requires { &T::ResetForReuse; })
    return std::is_same_v<decltype(&T::ResetForReuse), void (T::*)()>;
  else
    return false;
}
template <class T>
constexpr bool kDeclaresResetForReuse = DeclaresResetForReuse<T>();

/// Opts in a type that declares its own ResetForReuse().
template <class T>
void AllowReuse() {
  static_assert(kDeclaresResetForReuse<T>, "declare void ResetForReuse() in the class itself");
  AllowReuse(typeid(T), [](Component& c) { static_cast<T&>(c).ResetForReuse(); });
}

/// Opts in a type with no runtime state beyond its fields and what its lifecycle sets up.
template <class T>
void AllowReuseAsIs() {
  AllowReuse(typeid(T), [](Component&) {});
}

}  // namespace engine
