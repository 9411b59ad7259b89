#pragma once
// A store key or name made of a prefix and a number ("current_mission3"), put together on the
// stack: for the reads and writes made every frame or every kill, where a composed string would
// go to the heap.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string_view>

namespace game {

struct CompositeKey {
  char text[48];
  size_t size = 0;
  CompositeKey(std::string_view prefix, int id) {
    size = std::min(prefix.size(), sizeof text - 12);
    std::copy(prefix.begin(), prefix.begin() + static_cast<std::ptrdiff_t>(size), text);
    size = static_cast<size_t>(std::to_chars(text + size, text + sizeof text, id).ptr - text);
  }
  std::string_view View() const { return {text, size}; }
};

}  // namespace game
