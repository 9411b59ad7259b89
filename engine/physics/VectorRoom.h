#pragma once
// Growing a scratch vector of the physics step with room to spare: assign() and resize() to a
// new largest size would otherwise allocate exactly that size again and again as a scene
// slowly fills. Internal to the physics module.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

/// Makes sure `v` can hold `n` elements, reserving half as much again when it must grow.
template <class T>
void KeepRoom(std::vector<T>& v, size_t n) {
  if (v.capacity() < n) v.reserve(std::max<size_t>(n + n / 2, 16));
}

}  // namespace engine
