#pragma once
// The component types that content files may name. Types are static facts of the program, so
// there is one registry per process; registering the same type again is harmless.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentReuse.h"

namespace engine {

struct ComponentType {
  std::string name;
  std::type_index type;
  unsigned updateMask;
  std::unique_ptr<Component> (*create)();
};

class ComponentRegistry {
 public:
  static ComponentRegistry& Global();

  /// Makes T creatable from content files under `name` (and reusable when it declares
  /// ResetForReuse, see ComponentReuse.h).
  template <class T>
  void Register(std::string_view name) {
    Add(ComponentType{std::string(name), typeid(T), UpdateMaskOf<T>(),
                      []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }});
    if constexpr (kDeclaresResetForReuse<T>) AllowReuse<T>();
  }
  const ComponentType* Find(std::string_view name) const;
  const ComponentType* Find(std::type_index type) const;

 private:
  void Add(ComponentType type);

  // Ordered with a transparent compare, so a lookup by view copies no text.
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
  std::unordered_map<std::type_index, ComponentType*> byType_;
};

}  // namespace engine
