#pragma once
// Readable C++ type names for log lines ("game::Wallet" and "Wallet").

#include <string>
#include <typeinfo>

namespace game {

class TypeNames {
 public:
  TypeNames() = delete;

  /// The demangled name of a std::type_info ("game::Wallet").
  static std::string Demangle(const std::type_info& type);
  /// The name without its namespaces ("Wallet").
  static std::string StripNamespaces(const std::string& fullName);

  /// Full name of T with namespaces.
  template <class T>
  static std::string FullName() {
    return Demangle(typeid(T));
  }
  /// Name of T without namespaces.
  template <class T>
  static std::string ShortName() {
    return StripNamespaces(Demangle(typeid(T)));
  }
};

}  // namespace game
