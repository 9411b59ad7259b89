#pragma once
// The balancing tables of a runtime: each is read once from assets/tables/<name>.json with the
// tables' JSON reader (JsonConvert) and shared afterwards, for as long as the runtime lives.
// Remote-capable tables (JsonConvertableConfig) are Load()ed when they are first made, so they
// listen for the remote configuration from then on.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/content/FieldVisitor.h"
#include "engine/scene/Runtime.h"
#include "game/core/JsonConvertableConfigBase.h"

namespace game {

class TableLoader : public engine::RuntimeService {
 public:
  explicit TableLoader(engine::Runtime& runtime) : runtime_(runtime) {}
  ~TableLoader() override;

  /// The table `name` of the current runtime, read on first use.
  template <engine::HasFields T>
  static std::shared_ptr<T> Load(std::string_view name) {
    return engine::Runtime::Current().Service<TableLoader>().Get<T>(name);
  }

  /// The table `name`, read from its asset on first use. A missing or unreadable asset is logged
  /// and leaves the table on the record's defaults (it is still shared, so this happens once).
  template <engine::HasFields T>
  std::shared_ptr<T> Get(std::string_view name) {
    // Looked up by view: asked every frame in places, and most names are too long to copy
    // without the heap.
    if (auto it = tables_.find(KeyView{name, std::type_index(typeid(T))}); it != tables_.end())
      return std::static_pointer_cast<T>(it->second);
    const Key key{std::string(name), std::type_index(typeid(T))};
    auto table = std::make_shared<T>();
    ReadAsset(name, [&table](engine::FieldVisitor& v) { table->Fields(v); });
    Store(key, table);
    return table;
  }

  /// Uses `table` as the table `name` from now on (tests and tools build tables in code).
  template <engine::HasFields T>
  void Put(std::string_view name, std::shared_ptr<T> table) {
    Store(Key{std::string(name), std::type_index(typeid(T))}, std::move(table));
  }

  /// The asset path of a table: "tables/<name>.json".
  static std::string PathOf(std::string_view name);

 private:
  using Key = std::pair<std::string, std::type_index>;
  using KeyView = std::pair<std::string_view, std::type_index>;
  // Orders keys and views alike, so a view finds its key.
  struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return KeyView{a.first, a.second} < KeyView{b.first, b.second};
    }
  };

  template <class T>
  void Store(const Key& key, std::shared_ptr<T> table) {
    if constexpr (std::is_base_of_v<JsonConvertableConfigBase, T>) table->Load();
    tables_[key] = std::move(table);
  }
  void ReadAsset(std::string_view name, const std::function<void(engine::FieldVisitor&)>& fields);

  engine::Runtime& runtime_;
  std::map<Key, std::shared_ptr<void>, KeyLess> tables_;
};

}  // namespace game
