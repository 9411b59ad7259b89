/*
 * Walks a JSON tree in step with a component's or record's Fields() calls, copying values out and
 * reporting those that do not fit. A stack of frames marks the current node and gives the path for
 * reports. The names visited at every open level share one vector, in which each frame remembers
 * where its own part starts; comparing that part with the JSON's members finds unknown fields.
 * After Reset, the ignored names and hooks are set again, then the walk runs, and ReportUnvisited
 * closes it at the root.
 */
#include "engine/content/JsonFieldReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

using nlohmann::json;

// Only the address of root is kept, so the JSON must outlive the reader.
JsonFieldReader::JsonFieldReader(const json& root, std::string label, ReportFn report)
    : label_(std::move(label)), report_(std::move(report)) {
  Push(&root, Frame::Step::Root, {}, 0);
}

// Leaves the stack empty, so Reset must supply a root before any field is read.
JsonFieldReader::JsonFieldReader(ReportFn report) : report_(std::move(report)) {}

// Drops the hooks and ignored names of the previous use, so they must be set after this call.
// Clearing the vectors keeps their capacity, which is what makes reusing a reader cheap. The label
// is a function so that its text is built only when something is reported.
void JsonFieldReader::Reset(const json& root, LabelFn label) {
  labelFn_ = std::move(label);
  onObjectRef_ = nullptr;
  onTemplate_ = nullptr;
  ignoredCount_ = 0;
  stack_.clear();
  visited_.clear();
  arrays_.clear();
  Push(&root, Frame::Step::Root, {}, 0);
}

// Replaces the earlier list. The names are skipped at every record level, not just at the root,
// and those beyond the fixed size of ignored_ are dropped.
void JsonFieldReader::IgnoreMembers(std::initializer_list<std::string_view> names) {
  ignoredCount_ = 0;
  for (std::string_view name : names)
    if (ignoredCount_ < ignored_.size()) ignored_[ignoredCount_++] = name;
}

void JsonFieldReader::Push(const json* node, Frame::Step step, std::string_view key, size_t index) {
  stack_.push_back(Frame{node, key, index, step, visited_.size()});
}

// Cuts visited_ back to where this frame began, which removes the names seen inside it and keeps
// those of its parents.
void JsonFieldReader::Pop() {
  visited_.resize(stack_.back().visitedStart);
  stack_.pop_back();
}

// Root and Record frames add no text. The frames Root, Member levels, Element 2, Record, Member
// cost give "levels[2].cost".
std::string JsonFieldReader::PathOf(size_t frame) const {
  std::string path;
  for (size_t i = 1; i <= frame; ++i) {
    const Frame& f = stack_[i];
    if (f.step == Frame::Step::Member) {
      if (!path.empty()) path += '.';
      path += f.key;
    } else if (f.step == Frame::Step::Element) {
      path += "[" + std::to_string(f.index) + "]";
    }
  }
  return path;
}

std::string JsonFieldReader::Label() const {
  return labelFn_ ? labelFn_() : label_;
}

void JsonFieldReader::Report(std::string_view message) {
  std::string where = PathOf(stack_.size() - 1);
  if (where.empty()) where = "(root)";
  report_(Label() + ": " + where + ": " + std::string(message));
}

bool JsonFieldReader::BeginField(std::string_view name) {
  const json& node = Current();
  if (!node.is_object()) return false;
  auto it = node.find(name);
  if (it == node.end()) return false;
  // The key lives in the JSON, which outlives the reading.
  const std::string_view key = it.key();
  // Must come before Push, so that the name falls in the parent's part of visited_. For {"a":
  // {"b": 1}}, "a" is entry 0 and the frame for its value starts at 1; popping that frame keeps
  // "a", so the parent does not report it as unknown.
  visited_.push_back(key);
  Push(&*it, Frame::Step::Member, key, 0);
  return true;
}

void JsonFieldReader::EndField() {
  Pop();
}

size_t JsonFieldReader::BeginArray(size_t) {
  const json& node = Current();
  if (!node.is_array()) {
    Report("expected an array");
    // The null entry balances the pop in EndArray, which Visit calls even for a wrong kind. It is
    // never dereferenced, because a count of 0 means no BeginElement.
    arrays_.push_back(nullptr);
    return 0;
  }
  arrays_.push_back(&node);
  return node.size();
}

void JsonFieldReader::BeginElement(size_t index) {
  const json* array = arrays_.back();
  Push(&(*array)[index], Frame::Step::Element, {}, index);
}

void JsonFieldReader::EndElement() {
  Pop();
}

void JsonFieldReader::EndArray() {
  arrays_.pop_back();
}

bool JsonFieldReader::BeginRecord() {
  if (!Current().is_object()) {
    // No frame is pushed on this path, and Visit skips EndRecord when it gets false.
    Report("expected an object");
    return false;
  }
  // A record gets its own frame so its unvisited members are checked on its own.
  Push(&Current(), Frame::Step::Record, {}, 0);
  return true;
}

void JsonFieldReader::EndRecord() {
  // Has to run before Pop, which discards the names it compares against.
  CheckUnvisited(stack_.size() - 1);
  Pop();
}

// The root never passes through BeginRecord and EndRecord, so its members are checked here, once
// the walk is over and the root is the only frame left.
void JsonFieldReader::ReportUnvisited() {
  CheckUnvisited(0);
}

// Treats everything from the frame's visitedStart to the end of visited_ as that frame's names,
// which holds only while it is the top frame.
void JsonFieldReader::CheckUnvisited(size_t index) {
  const Frame& frame = stack_[index];
  if (!frame.node->is_object()) return;
  const auto visitedBegin = visited_.begin() + static_cast<std::ptrdiff_t>(frame.visitedStart);
  const auto ignoredEnd = ignored_.begin() + static_cast<std::ptrdiff_t>(ignoredCount_);
  for (auto it = frame.node->begin(); it != frame.node->end(); ++it) {
    const std::string& key = it.key();
    if (!key.empty() && key[0] == '$') continue;  // type and identity markers
    if (std::find(visitedBegin, visited_.end(), key) != visited_.end()) continue;
    if (std::find(ignored_.begin(), ignoredEnd, key) != ignoredEnd) continue;
    const std::string path = PathOf(index);
    report_(Label() + ": " + (path.empty() ? key : path + "." + key) + ": unknown field");
  }
}

void JsonFieldReader::Value(bool& v) {
  const json& node = Current();
  if (node.is_boolean()) {
    v = node.get<bool>();
  } else if (node.is_number_integer()) {
    v = node.get<int64_t>() != 0;  // stored flags are often 0 and 1
  } else {
    Report("expected true or false");
  }
}

// Leaves v untouched on failure, so the field keeps its default. For an int, 3.0 is accepted as 3,
// 3.5 is not a whole number, and 3000000000 is out of range.
template <class T>
bool JsonFieldReader::ReadNumber(T& v, const char* expected) {
  const json& node = Current();
  if (!node.is_number()) {
    Report(expected);
    return false;
  }
  if constexpr (std::is_integral_v<T>) {
    double d = node.get<double>();
    if (!node.is_number_integer() && std::floor(d) != d) {
      Report("expected a whole number");
      return false;
    }
    if (d < static_cast<double>(std::numeric_limits<T>::min()) ||
        d > static_cast<double>(std::numeric_limits<T>::max())) {
      Report("number out of range");
      return false;
    }
    // Integers are taken directly as int64_t, since a double cannot hold every value above 2^53:
    // 9007199254740993 would come back as 9007199254740992.
    v = node.is_number_integer() ? static_cast<T>(node.get<int64_t>()) : static_cast<T>(d);
  } else {
    // A number too large for the field reads as infinity; no tuning value means that.
    const T value = node.get<T>();
    if (!std::isfinite(value)) {
      Report("number out of range");
      return false;
    }
    v = value;
  }
  return true;
}

void JsonFieldReader::Value(int& v) {
  ReadNumber(v, "expected a whole number");
}
void JsonFieldReader::Value(int64_t& v) {
  ReadNumber(v, "expected a whole number");
}
void JsonFieldReader::Value(float& v) {
  ReadNumber(v, "expected a number");
}
void JsonFieldReader::Value(double& v) {
  ReadNumber(v, "expected a number");
}

void JsonFieldReader::Value(std::string& v) {
  const json& node = Current();
  if (node.is_string()) {
    v = node.get<std::string>();
  } else {
    Report("expected a text");
  }
}

void JsonFieldReader::EnumValue(int& v, const EnumNameTable& names) {
  const json& node = Current();
  if (node.is_number_integer()) {
    const int64_t number = node.get<int64_t>();
    const bool known = std::any_of(names.begin(), names.end(), [number](const EnumName& entry) {
      return entry.value == number;
    });
    // A number no name stands for would silently mean nothing in the game: keep the default.
    if (!known && !names.empty()) {
      Report("unknown value " + std::to_string(number));
      return;
    }
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
      Report("number out of range");
      return;
    }
    v = static_cast<int>(number);
    return;
  }
  if (node.is_string()) {
    const auto& text = node.get_ref<const std::string&>();
    // The match is exact, including case, and the first entry wins if a name occurs twice.
    for (const EnumName& entry : names) {
      if (entry.name == text) {
        v = entry.value;
        return;
      }
    }
    Report("unknown value \"" + text + "\"");
    return;
  }
  Report("expected a name or a number");
}

void JsonFieldReader::ObjectReference(int, std::function<void(GameObject*)> assign) {
  const json& node = Current();
  if (node.is_null()) {
    assign(nullptr);
    return;
  }
  if (!node.is_number_integer()) {
    Report("expected an object id");
    return;
  }
  if (!onObjectRef_) {
    Report("object references are not allowed here");
    return;
  }
  // The id may belong to an object that is not built yet, so the hook receives assign to run
  // later, and the node so that a problem can be traced to its place in the file. On the error
  // paths above, assign is never called and the reference keeps its value.
  onObjectRef_(node.get<int>(), std::move(assign), node);
}

void JsonFieldReader::TemplateReference(TemplateRef& ref) {
  const json& node = Current();
  if (node.is_null()) {
    ref = {};
    return;
  }
  if (!node.is_string()) {
    Report("expected a template name");
    return;
  }
  ref.name = node.get<std::string>();
  // Drops the old template first, so a failed load cannot leave the new name paired with the
  // previous template. Without a hook, just the name is stored and nothing is reported.
  ref.value.reset();
  if (onTemplate_ && !onTemplate_(ref)) Report("cannot load template \"" + ref.name + "\"");
}

}  // namespace engine
