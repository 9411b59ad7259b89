/*
 * Turns compiler type names into readable ones through the C++ ABI's demangler, then cuts the
 * scope by a plain text scan.
 */
#include "game/core/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

std::string TypeNames::Demangle(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so the owner must release it with free.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// "game::Box<game::Item>" becomes "Box<game::Item>": separators inside the angle brackets are
// ignored.
std::string TypeNames::StripNamespaces(const std::string& fullName) {
  // Skip template arguments when looking for the last scope separator.
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < fullName.size(); ++i) {
    const char c = fullName[i];
    if (c == '<') ++depth;
    if (c == '>') --depth;
    if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') {
      start = i + 2;
      ++i;
    }
  }
  return fullName.substr(start);
}

}  // namespace game
