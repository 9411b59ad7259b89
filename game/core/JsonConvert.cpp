/*
 * Fills a caller's fields from JSON text and gathers readable error messages along the way.
 * Populate parses the text, builds a reader over the parsed tree and hands it to the caller's
 * callback, which walks its fields through the visitor calls. Begin and End calls push and pop a
 * stack of nodes, and the value calls read the node on top. A value that doesn't fit is reported
 * and its field stays as it was, so one pass can collect several errors and still apply the good
 * values.
 */
#include "game/core/JsonConvert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/content/ContentLoader.h"
#include "engine/core/FloatChars.h"
#include "engine/scene/Runtime.h"
#include "game/core/JsonIdentityScope.h"
#include "game/core/Utils.h"

namespace game {

namespace {

using nlohmann::json;

// Holds bare pointers into the parsed tree, so that tree must outlive the reader. Begin calls that
// return false have pushed nothing; popping after them would drop the parent's frame.
class RemoteJsonReader final : public engine::FieldVisitor, public JsonIdentityScope {
 public:
  RemoteJsonReader(const json& root, std::string label) : label_(std::move(label)) {
    Push(&root, "");
    // Ids are gathered before any field is read, so a $ref may point to an object that appears
    // later in the text.
    CollectIds(root, "", 0);
  }

  const std::vector<std::string>& Errors() const { return errors_; }

  // --- JsonIdentityScope ---
  std::shared_ptr<void> FindShared(std::string_view id, std::type_index base) const override {
    // The base type is part of the key because the stored pointer is untyped: the same id asked
    // for under another base is a miss, not a pointer of the wrong type.
    auto it = shared_.find({std::string(id), base});
    return it == shared_.end() ? nullptr : it->second;
  }
  void RememberShared(std::string_view id, std::type_index base,
                      std::shared_ptr<void> object) override {
    shared_[{std::string(id), base}] = std::move(object);
  }
  // Counts data members only: {"$id": "1", "a": 5, "b": 6} gives 2. Anything but an object gives
  // 0.
  size_t CurrentObjectMemberCount() const override {
    const json& node = Current();
    if (!node.is_object()) return 0;
    size_t count = 0;
    for (auto it = node.begin(); it != node.end(); ++it)
      if (it.key().empty() || it.key()[0] != '$') ++count;
    return count;
  }

  // --- FieldVisitor ---
  bool IsReading() const override { return true; }

  bool BeginField(std::string_view name) override {
    const json& node = Current();
    if (!node.is_object()) return false;
    auto it = node.find(name);
    if (it == node.end() || it->is_null()) return false;  // absent: the default stays
    Push(&*it, Path().empty() ? std::string(name) : Path() + "." + std::string(name));
    return true;
  }
  void EndField() override { Pop(); }

  // Pushes no stack frame, only an entry in arrays_, so element paths read "ships[2]" even when
  // the items sit under "$values".
  size_t BeginArray(size_t) override {
    const json* node = &Current();
    // Collections written with their type name carry the items in "$values".
    if (node->is_object()) {
      auto values = node->find("$values");
      if (values != node->end()) node = &*values;
    }
    if (!node->is_array()) {
      Report("expected an array");
      // The null entry keeps EndArray's pop paired. With a size of 0 there is no valid index, and
      // BeginElement would dereference the null.
      arrays_.push_back(nullptr);
      return 0;
    }
    arrays_.push_back(node);
    return node->size();
  }
  void BeginElement(size_t index) override {
    Push(&(*arrays_.back())[index], Path() + "[" + std::to_string(index) + "]");
  }
  void EndElement() override { Pop(); }
  void EndArray() override { arrays_.pop_back(); }

  // Opens an object, following a $ref to its target. The frame pushed here lies above the field's
  // or element's own frame, which is why EndRecord pops separately.
  bool BeginRecord() override {
    const json* node = &Current();
    if (!node->is_object()) {
      Report("expected an object");
      return false;
    }
    if (auto ref = node->find("$ref"); ref != node->end()) {
      const json* target = ref->is_string() ? FindId(ref->get_ref<const std::string&>()) : nullptr;
      if (!target) {
        Report("$ref without a matching $id");
        return false;
      }
      // The stack holds the nodes now open. If object "1" has a member {"$ref": "1"}, the target
      // is already among them, and entering it again could recurse without end.
      for (const Frame& frame : stack_) {
        if (frame.node == target) {
          Report("$ref to an object that contains it");
          return false;
        }
      }
      node = target;
    }
    // The path stays that of the referring place, so errors inside a shared object name where it
    // was reached from.
    Push(node, Path());
    return true;
  }
  void EndRecord() override { Pop(); }

  void Value(bool& v) override {
    const json& node = Current();
    if (node.is_boolean())
      v = node.get<bool>();
    else if (node.is_number_integer())
      v = node.get<int64_t>() != 0;
    else
      Report("expected true or false");
  }
  void Value(int& v) override { ReadInteger(v); }
  void Value(int64_t& v) override { ReadInteger(v); }
  void Value(float& v) override {
    double d = 0;
    if (!ReadDouble(d)) return;
    // Too large for a float would read as infinity.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
      Report("number out of range");
      return;
    }
    v = static_cast<float>(d);
  }
  void Value(double& v) override { ReadDouble(v); }
  void Value(std::string& v) override {
    const json& node = Current();
    // Numbers and booleans are taken as their JSON text: 12 becomes "12" and true becomes "true".
    if (node.is_string())
      v = node.get<std::string>();
    else if (node.is_number() || node.is_boolean())
      v = node.dump();
    else
      Report("expected a text");
  }
  // Accepts a number or a name in any letter case. A quoted number such as "2" is looked up as a
  // name. With an empty name table, numbers are not checked against it.
  void EnumValue(int& v, const engine::EnumNameTable& names) override {
    const json& node = Current();
    if (node.is_number_integer()) {
      const int64_t n = node.get<int64_t>();
      if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
        Report("number out of range");
        return;
      }
      // A number no name stands for would silently mean nothing in the game.
      if (!names.empty() && std::none_of(names.begin(), names.end(),
                                         [n](const engine::EnumName& e) { return e.value == n; })) {
        Report("unknown value " + std::to_string(n));
        return;
      }
      v = static_cast<int>(n);
      return;
    }
    if (node.is_string()) {
      const auto& text = node.get_ref<const std::string&>();
      for (const engine::EnumName& entry : names) {
        if (Utils::EqualsIgnoreCase(entry.name, text)) {
          v = entry.value;
          return;
        }
      }
      Report("unknown name \"" + text + "\"");
      return;
    }
    Report("expected a name or a number");
  }
  void ObjectReference(int, std::function<void(engine::GameObject*)>) override {
    // Tables hold no scene objects; such a member keeps its value.
  }
  void TemplateReference(engine::TemplateRef& ref) override {
    const json& node = Current();
    if (!node.is_string()) {
      Report("expected a template name");
      return;
    }
    // The name is kept even when no runtime exists to load it. Clearing the value first keeps a
    // template of the previous name from staying attached.
    ref.name = node.get<std::string>();
    ref.value = nullptr;
    if (ref.name.empty()) return;
    if (engine::Runtime* runtime = engine::Runtime::CurrentOrNull())
      ref.value = runtime->Content().LoadTemplate(ref.name);
  }
  // Builds messages such as "label: ships[2].speed: expected a number". One entry here is enough
  // to make Populate return false.
  void Report(std::string_view message) override {
    errors_.push_back(label_ + ": " + (Path().empty() ? std::string("(root)") : Path()) + ": " +
                      std::string(message));
  }

 private:
  struct Frame {
    const json* node;
    std::string path;
  };

  const json& Current() const { return *stack_.back().node; }
  const std::string& Path() const { return stack_.back().path; }
  void Push(const json* node, std::string path) { stack_.push_back({node, std::move(path)}); }
  void Pop() { stack_.pop_back(); }

  const json* FindId(const std::string& id) const {
    auto it = ids_.find(id);
    return it == ids_.end() ? nullptr : it->second;
  }

  // Remote text is outside input: nesting deeper than any table is refused rather than walked.
  static constexpr int kMaxDepth = 256;

  // The root has depth 0, so nodes down to depth 256 are visited. tooDeep_ limits the message to
  // one, and ids below the limit stay unknown, so a $ref to them is reported too.
  void CollectIds(const json& node, const std::string& path, int depth) {
    if (depth > kMaxDepth) {
      if (!tooDeep_) errors_.push_back(label_ + ": " + path + ": nested too deeply");
      tooDeep_ = true;
      return;
    }
    if (node.is_object()) {
      if (auto id = node.find("$id"); id != node.end()) {
        const std::string key = id->is_string() ? id->get<std::string>() : id->dump();
        // emplace keeps the first object under a repeated id, and references resolve to that one.
        // A numeric id 7 is filed as "7".
        if (!ids_.emplace(key, &node).second)
          errors_.push_back(label_ + ": " + path + ": duplicate $id \"" + key + "\"");
      }
      for (auto it = node.begin(); it != node.end(); ++it)
        CollectIds(*it, path.empty() ? it.key() : path + "." + it.key(), depth + 1);
    } else if (node.is_array()) {
      for (size_t i = 0; i < node.size(); ++i)
        CollectIds(node[i], path + "[" + std::to_string(i) + "]", depth + 1);
    }
  }

  // Writes v only once the number has proved finite, so callers' values survive a failure.
  bool ReadDouble(double& v) {
    double d = 0;
    if (!ReadAnyDouble(d)) return false;
    // NaN and infinities ("nan", "inf", 1e999) are no tuning values: refused, not multiplied in.
    if (!std::isfinite(d)) {
      Report("number out of range");
      return false;
    }
    v = d;
    return true;
  }
  bool ReadAnyDouble(double& v) {
    const json& node = Current();
    if (node.is_number()) {
      v = node.get<double>();
      return true;
    }
    if (node.is_string()) {
      // Sheet exports sometimes quote their numbers.
      const auto& text = node.get_ref<const std::string&>();
      double d = 0;
      auto [end, ec] = engine::FromChars(text.data(), text.data() + text.size(), d);
      // Parsing stops at the first character that doesn't fit, so the end check is what refuses
      // "1.5kg" while "1.5" passes.
      if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) {
        v = d;
        return true;
      }
    }
    Report("expected a number");
    return false;
  }

  // JSON integers are read directly, without passing through a double. Fractions and quoted
  // numbers take the double route: 3.0 and "3" both give 3, while 3.5 is refused.
  template <class T>
  void ReadInteger(T& v) {
    const json& node = Current();
    if (node.is_number_integer()) {
      // Tested while still unsigned, because a value above the int64_t maximum would turn negative
      // in the conversion below and could pass as a small number.
      if (node.is_number_unsigned() &&
          node.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
        Report("number out of range");
        return;
      }
      const int64_t n = node.get<int64_t>();
      if (n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max()) {
        Report("number out of range");
        return;
      }
      v = static_cast<T>(n);
      return;
    }
    double d = 0;
    if (!node.is_number() && !node.is_string()) {
      Report("expected a whole number");
      return;
    }
    // ReadDouble has already reported the reason, so a second message is not added.
    if (!ReadDouble(d)) return;
    if (std::floor(d) != d) {
      Report("expected a whole number");
      return;
    }
    if (d < static_cast<double>(std::numeric_limits<T>::min()) ||
        d > static_cast<double>(std::numeric_limits<T>::max())) {
      Report("number out of range");
      return;
    }
    v = static_cast<T>(d);
  }

  std::string label_;
  std::vector<Frame> stack_;
  // Arrays now open, innermost last; nested arrays need the stack.
  std::vector<const json*> arrays_;
  std::map<std::string, const json*> ids_;
  std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> shared_;
  std::vector<std::string> errors_;
  bool tooDeep_ = false;
};

}  // namespace

// Appends to errors without clearing it; errors may be null, and the result is the same. After a
// false result the fields may be partly filled, since reading goes on past an error. Only bad JSON
// or a top level that isn't an object returns before the callback runs.
bool JsonConvert::Populate(std::string_view text, std::string_view label,
                           const std::function<void(engine::FieldVisitor&)>& fields,
                           std::vector<std::string>* errors) {
  const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    if (errors) errors->push_back(std::string(label) + ": not valid JSON");
    return false;
  }
  if (!root.is_object()) {
    if (errors) errors->push_back(std::string(label) + ": expected an object at the top");
    return false;
  }
  RemoteJsonReader reader(root, std::string(label));
  fields(reader);
  if (errors) errors->insert(errors->end(), reader.Errors().begin(), reader.Errors().end());
  return reader.Errors().empty();
}

}  // namespace game
