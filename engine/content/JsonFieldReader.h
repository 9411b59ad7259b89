#pragma once
// Internal to engine/content: the FieldVisitor that reads nlohmann JSON values. Include from
// .cpp files only (it brings the JSON library).

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/FieldVisitor.h"

namespace engine {

class JsonFieldReader : public FieldVisitor {
 public:
  using ReportFn = std::function<void(const std::string&)>;
  using ObjectRefFn =
      std::function<void(int id, std::function<void(GameObject*)> assign, const std::string& path)>;
  using TemplateFn = std::function<void(TemplateRef& ref, const std::string& path)>;

  /// Reads from `root` (a JSON object); `path` prefixes reported field paths.
  JsonFieldReader(const nlohmann::json& root, std::string label, ReportFn report);

  void SetObjectReferenceHandler(ObjectRefFn fn) { onObjectRef_ = std::move(fn); }
  void SetTemplateHandler(TemplateFn fn) { onTemplate_ = std::move(fn); }
  /// Members that the caller reads itself and that are not unknown fields.
  void IgnoreMembers(std::vector<std::string> names) { ignored_ = std::move(names); }
  /// Reports the members of the root record that no field visited.
  void ReportUnvisited();

  bool IsReading() const override { return true; }
  bool BeginField(std::string_view name) override;
  void EndField() override;
  size_t BeginArray(size_t writeCount) override;
  void BeginElement(size_t index) override;
  void EndElement() override;
  void EndArray() override;
  bool BeginRecord() override;
  void EndRecord() override;
  void Value(bool& v) override;
  void Value(int& v) override;
  void Value(int64_t& v) override;
  void Value(float& v) override;
  void Value(double& v) override;
  void Value(std::string& v) override;
  void EnumValue(int& v, const EnumNameTable& names) override;
  void ObjectReference(int currentId, std::function<void(GameObject*)> assign) override;
  void TemplateReference(TemplateRef& ref) override;
  void Report(std::string_view message) override;

 private:
  struct Frame {
    const nlohmann::json* node;
    std::string path;
    std::vector<std::string> visited;  // members of a record visited so far
  };
  const nlohmann::json& Current() const { return *stack_.back().node; }
  void Push(const nlohmann::json* node, std::string path);
  void Pop();
  void CheckUnvisited(const Frame& frame);
  template <class T>
  bool ReadNumber(T& v, const char* expected);

  std::string label_;
  ReportFn report_;
  ObjectRefFn onObjectRef_;
  TemplateFn onTemplate_;
  std::vector<std::string> ignored_;
  std::vector<Frame> stack_;
  std::vector<const nlohmann::json*> arrays_;
};

}  // namespace engine
