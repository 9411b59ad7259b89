#pragma once
// The concrete record types that may stand in a member declared as Base, by class name. A remote
// JSON object names its class in "$type" ("MissionConditionKill, Assembly"); the registry makes
// the object. One registry per base class; register each concrete type once at start-up
// (registering a name again replaces the earlier entry).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace game {

template <class Base>
class JsonTypeRegistry {
 public:
  JsonTypeRegistry() = delete;

  /// Makes `Derived` creatable under `className`.
  template <class Derived>
  static void Register(std::string_view className) {
    static_assert(std::is_base_of_v<Base, Derived>, "Derived must derive from Base");
    Entry entry{std::string(className), typeid(Derived),
                []() -> std::shared_ptr<Base> { return std::make_shared<Derived>(); }};
    for (Entry& existing : Entries()) {
      if (existing.name == entry.name) {
        existing = std::move(entry);
        return;
      }
    }
    Entries().push_back(std::move(entry));
  }

  /// A new object of the class named `typeName`: the text before the first top-level comma,
  /// trimmed, matched exactly, else by its last dot-separated part. nullptr when unknown.
  static std::shared_ptr<Base> Create(std::string_view typeName) {
    const Entry* entry = Find(ClassNameOf(typeName));
    return entry ? entry->create() : nullptr;
  }

  /// A new object of the same concrete class as `value`, or nullptr when it is not registered.
  static std::shared_ptr<Base> CreateLike(const Base& value) {
    for (const Entry& entry : Entries())
      if (entry.type == std::type_index(typeid(value))) return entry.create();
    return nullptr;
  }

  /// The registered name of `value`'s concrete class, or empty.
  static std::string NameOf(const Base& value) {
    for (const Entry& entry : Entries())
      if (entry.type == std::type_index(typeid(value))) return entry.name;
    return {};
  }

  /// The class part of a "$type" text: before the first comma outside brackets, trimmed.
  static std::string_view ClassNameOf(std::string_view typeName) {
    int depth = 0;
    size_t end = typeName.size();
    for (size_t i = 0; i < typeName.size(); ++i) {
      const char c = typeName[i];
      if (c == '[') ++depth;
      if (c == ']') --depth;
      if (c == ',' && depth == 0) {
        end = i;
        break;
      }
    }
    std::string_view name = typeName.substr(0, end);
    while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
    return name;
  }

 private:
  struct Entry {
    std::string name;
    std::type_index type;
    std::function<std::shared_ptr<Base>()> create;
  };

  static std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
  }

  static const Entry* Find(std::string_view className) {
    for (const Entry& entry : Entries())
      if (entry.name == className) return &entry;
    const size_t dot = className.rfind('.');
    if (dot == std::string_view::npos) return nullptr;
    const std::string_view shortName = className.substr(dot + 1);
    for (const Entry& entry : Entries())
      if (entry.name == shortName) return &entry;
    return nullptr;
  }
};

}  // namespace game
