#pragma once
// Names of enumeration values, for content files, analytics and localisation keys.
//
//   template <> struct engine::EnumTraits<Currency> {
//     static constexpr engine::EnumName kNames[] = {{0, "None"}, {1, "Gold"}};
//   };

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace engine {

struct EnumName {
  int value;
  std::string_view name;
};
using EnumNameTable = std::span<const EnumName>;

/// Specialise with a `static constexpr EnumName kNames[]` to give an enumeration its names.
template <class E>
struct EnumTraits {};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumTraits<E>::kNames;
};

/// The name table of E (empty when E has none).
template <class E>
constexpr EnumNameTable EnumNamesOf() {
  if constexpr (NamedEnum<E>) {
    return EnumNameTable(EnumTraits<E>::kNames);
  } else {
    return {};
  }
}

/// Name of `value`, or an empty view when it has none.
template <class E>
constexpr std::string_view EnumToName(E value) {
  for (const EnumName& entry : EnumNamesOf<E>())
    if (entry.value == static_cast<int>(value)) return entry.name;
  return {};
}

/// Value with exactly this name (case-sensitive), or nullopt.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const EnumName& entry : EnumNamesOf<E>())
    if (entry.name == name) return static_cast<E>(entry.value);
  return std::nullopt;
}

}  // namespace engine
