#pragma once
// Internal to engine/content: the FieldVisitor that reads nlohmann JSON values. Include from
// .cpp files only (it brings the JSON library).

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/FieldVisitor.h"

namespace engine {

class JsonFieldReader : public FieldVisitor {
 public:
  using ReportFn = std::function<void(const std::string&)>;
  /// Builds the label of reported lines; called only when there is something to report.
  using LabelFn = std::function<std::string()>;
  /// An object reference to resolve later; `field` is the JSON value that named it.
  using ObjectRefFn = std::function<void(int id, std::function<void(GameObject*)> assign,
                                         const nlohmann::json& field)>;
  /// Loads a template by the name read into `ref`; false when it cannot (the reader reports it).
  using TemplateFn = std::function<bool(TemplateRef& ref)>;

  /// Reads from `root` (a JSON object); `label` prefixes reported lines.
  JsonFieldReader(const nlohmann::json& root, std::string label, ReportFn report);
  /// A reader to be pointed at records with Reset, so its buffers serve many of them.
  explicit JsonFieldReader(ReportFn report);
  /// Starts over on `root`, labelled lazily; handlers and ignored members are cleared.
  void Reset(const nlohmann::json& root, LabelFn label);

  void SetObjectReferenceHandler(ObjectRefFn fn) { onObjectRef_ = std::move(fn); }
  void SetTemplateHandler(TemplateFn fn) { onTemplate_ = std::move(fn); }
  /// Members that the caller reads itself and that are not unknown fields (kept as views: pass
  /// texts that outlive the reading, such as literals).
  void IgnoreMembers(std::initializer_list<std::string_view> names);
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
  // One level of the walk. Paths are put together only for a report, from the chain of keys
  // and indices, so reading good content builds no texts.
  struct Frame {
    const nlohmann::json* node;
    std::string_view key;  // member name, when reached through BeginField
    size_t index;          // element index, when reached through BeginElement
    enum class Step { Root, Member, Element, Record } step;
    size_t visitedStart;  // this frame's visited members start here in visited_
  };
  const nlohmann::json& Current() const { return *stack_.back().node; }
  void Push(const nlohmann::json* node, Frame::Step step, std::string_view key, size_t index);
  void Pop();
  std::string PathOf(size_t frame) const;
  std::string Label() const;
  void CheckUnvisited(size_t frame);
  template <class T>
  bool ReadNumber(T& v, const char* expected);

  std::string label_;
  LabelFn labelFn_;
  ReportFn report_;
  ObjectRefFn onObjectRef_;
  TemplateFn onTemplate_;
  std::array<std::string_view, 4> ignored_{};
  size_t ignoredCount_ = 0;
  std::vector<Frame> stack_;
  std::vector<std::string_view> visited_;  // members visited, a run per open record frame
  std::vector<const nlohmann::json*> arrays_;
};

}  // namespace engine
