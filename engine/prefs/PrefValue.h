#pragma once
// The value of one preferences entry.

#include <string>
#include <variant>

namespace engine {

/// A stored preference: an int, a float or a string.
using PrefValue = std::variant<int, float, std::string>;

}  // namespace engine
