/*
 * Keeps component types findable by content name and by C++ type; byName_ owns the entries, while
 * byType_ only points at them.
 */
#include "engine/content/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Global() {
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::Add(ComponentType type) {
  // The first registration of a name wins; a later one is dropped, leaving existing pointers
  // valid.
  if (byName_.count(type.name)) return;
  auto entry = std::make_unique<ComponentType>(std::move(type));
  byType_[entry->type] = entry.get();
  byName_[entry->name] = std::move(entry);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

}  // namespace engine
