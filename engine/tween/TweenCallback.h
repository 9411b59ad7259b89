#pragma once
// The callback types of tweens and sequences, kept inside the tween record when they fit, so
// callbacks, getters and setters made every frame allocate nothing (engine/core/InlineFunction.h).

#include "engine/core/InlineFunction.h"

namespace engine {

using TweenCallback = InlineFunction<void()>;
/// What a value tween reads its start from.
template <class T>
using TweenGetter = InlineFunction<T()>;
/// What a value tween hands each value to.
template <class T>
using TweenSetter = InlineFunction<void(T)>;

}  // namespace engine
