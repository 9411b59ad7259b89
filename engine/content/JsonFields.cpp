/*
 * Turns JSON text into visited fields and visited fields back into JSON text. Reading parses
 * first, then lets the callback drive a JsonFieldReader over the tree, and last reports members
 * that no field asked for. Writing runs the callback against a JsonFieldWriter, whose stack points
 * into the tree it grows: BeginField and BeginElement push a slot, value calls fill the top one,
 * and the matching End calls pop it.
 */
#include "engine/content/JsonFields.h"

#include <nlohmann/json.hpp>

#include "engine/content/JsonFieldReader.h"
#include "engine/content/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

using nlohmann::json;

bool ReadJsonFields(std::string_view text, std::string_view label,
                    const std::function<void(FieldVisitor&)>& fields,
                    std::vector<std::string>* reports) {
  auto report = [reports](const std::string& line) {
    Log::Error(line);
    if (reports) reports->push_back(line);
  };
  std::string error;
  json root = ParseJsonText(text, &error);
  if (root.is_discarded()) {
    report(std::string(label) + ": " + error);
    return false;
  }
  if (!root.is_object()) {
    report(std::string(label) + ": expected an object at the top");
    return false;
  }
  // The reader keeps pointers into root, so root must outlive it and stay unchanged while fields
  // runs.
  JsonFieldReader reader(root, std::string(label), report);
  fields(reader);
  reader.ReportUnvisited();
  // Still true when single fields were reported as wrong; a caller that cares must look at
  // reports.
  return true;
}

namespace {

// Writes fields into a JSON tree; references are written as ids, templates as names.
class JsonFieldWriter : public FieldVisitor {
 public:
  JsonFieldWriter() { stack_.push_back(&root_); }
  json& Root() { return root_; }

  bool IsReading() const override { return false; }
  bool BeginField(std::string_view name) override {
    stack_.push_back(&(*stack_.back())[std::string(name)]);
    return true;
  }
  void EndField() override { stack_.pop_back(); }
  size_t BeginArray(size_t writeCount) override {
    *stack_.back() = json::array();
    return writeCount;
  }
  void BeginElement(size_t) override {
    // The null is a placeholder for the element's value. Growing the array may move its elements,
    // so the previous element's slot must be popped before this.
    stack_.back()->push_back(nullptr);
    stack_.push_back(&stack_.back()->back());
  }
  void EndElement() override { stack_.pop_back(); }
  void EndArray() override {}
  bool BeginRecord() override {
    *stack_.back() = json::object();
    return true;
  }
  void EndRecord() override {}
  void Value(bool& v) override { *stack_.back() = v; }
  void Value(int& v) override { *stack_.back() = v; }
  void Value(int64_t& v) override { *stack_.back() = v; }
  void Value(float& v) override { *stack_.back() = v; }
  void Value(double& v) override { *stack_.back() = v; }
  void Value(std::string& v) override { *stack_.back() = v; }
  void EnumValue(int& v, const EnumNameTable& names) override {
    // A value without a name is written as its number: with only 0 and 1 named, 7 stays 7.
    for (const EnumName& entry : names) {
      if (entry.value == v) {
        *stack_.back() = entry.name;
        return;
      }
    }
    *stack_.back() = v;
  }
  void ObjectReference(int currentId, std::function<void(GameObject*)>) override {
    if (currentId == 0)
      *stack_.back() = nullptr;
    else
      *stack_.back() = currentId;
  }
  void TemplateReference(TemplateRef& ref) override {
    if (ref.name.empty())
      *stack_.back() = nullptr;
    else
      *stack_.back() = ref.name;
  }
  void Report(std::string_view message) override { Log::Warning(std::string(message)); }

 private:
  // Starts as an object, so a callback that visits no field gives {} and not null.
  json root_ = json::object();
  std::vector<json*> stack_;
};

}  // namespace

std::string WriteJsonFields(const std::function<void(FieldVisitor&)>& fields, int indent) {
  JsonFieldWriter writer;
  fields(writer);
  return writer.Root().dump(indent);
}

}  // namespace engine
