#include "engine/content/JsonFieldReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

using nlohmann::json;

JsonFieldReader::JsonFieldReader(const json& root, std::string label, ReportFn report)
    : label_(std::move(label)), report_(std::move(report)) {
  stack_.push_back(Frame{&root, "", {}});
}

void JsonFieldReader::Push(const json* node, std::string path) {
  stack_.push_back(Frame{node, std::move(path), {}});
}

void JsonFieldReader::Pop() {
  stack_.pop_back();
}

void JsonFieldReader::Report(std::string_view message) {
  std::string where = stack_.back().path.empty() ? std::string("(root)") : stack_.back().path;
  report_(label_ + ": " + where + ": " + std::string(message));
}

bool JsonFieldReader::BeginField(std::string_view name) {
  const json& node = Current();
  if (!node.is_object()) return false;
  auto it = node.find(name);
  if (it == node.end()) return false;
  stack_.back().visited.emplace_back(name);
  const std::string& base = stack_.back().path;
  Push(&*it, base.empty() ? std::string(name) : base + "." + std::string(name));
  return true;
}

void JsonFieldReader::EndField() {
  Pop();
}

size_t JsonFieldReader::BeginArray(size_t) {
  const json& node = Current();
  if (!node.is_array()) {
    Report("expected an array");
    arrays_.push_back(nullptr);
    return 0;
  }
  arrays_.push_back(&node);
  return node.size();
}

void JsonFieldReader::BeginElement(size_t index) {
  const json* array = arrays_.back();
  Push(&(*array)[index], stack_.back().path + "[" + std::to_string(index) + "]");
}

void JsonFieldReader::EndElement() {
  Pop();
}

void JsonFieldReader::EndArray() {
  arrays_.pop_back();
}

bool JsonFieldReader::BeginRecord() {
  if (!Current().is_object()) {
    Report("expected an object");
    return false;
  }
  // A record gets its own frame so its unvisited members are checked on its own.
  Push(&Current(), stack_.back().path);
  return true;
}

void JsonFieldReader::EndRecord() {
  CheckUnvisited(stack_.back());
  Pop();
}

void JsonFieldReader::ReportUnvisited() {
  CheckUnvisited(stack_.front());
}

void JsonFieldReader::CheckUnvisited(const Frame& frame) {
  if (!frame.node->is_object()) return;
  for (auto it = frame.node->begin(); it != frame.node->end(); ++it) {
    const std::string& key = it.key();
    if (!key.empty() && key[0] == '$') continue;  // type and identity markers
    if (std::find(frame.visited.begin(), frame.visited.end(), key) != frame.visited.end()) continue;
    if (std::find(ignored_.begin(), ignored_.end(), key) != ignored_.end()) continue;
    report_(label_ + ": " + (frame.path.empty() ? key : frame.path + "." + key) +
            ": unknown field");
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
  onObjectRef_(node.get<int>(), std::move(assign), stack_.back().path);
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
  ref.value.reset();
  if (onTemplate_) onTemplate_(ref, stack_.back().path);
}

}  // namespace engine
