/*
 * Lists a scene's objects and a component's fields for a developer view, and changes one number or
 * flag found by its path. Listing and editing both run the component's own Fields() through a
 * FieldWalker, which either fills a list or looks for the edit's path. Step and SetFlag pack the
 * request into an Edit, and ApplyEdit reads the field before and after the walk to decide the
 * result. The path text is the only link between a listed row and a later edit, so both sides
 * build it the same way.
 */
#include "game/dev/DevInspector.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

#include "engine/content/FieldVisitor.h"
#include "engine/core/FloatChars.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace game {
namespace {

template <class T>
std::string NumberText(T value) {
  char text[48];
  // The text is cut at result.ptr, so the buffer needs no terminator; a failed conversion shows as
  // "?".
  const auto result = engine::ToChars(text, text + sizeof text, value);
  return result.ec == std::errc() ? std::string(text, result.ptr) : std::string("?");
}

// Whole numbers move by at least one step and saturate at their type's limits.
template <class T>
T SteppedWhole(T value, double delta) {
  // A delta of 2.7 moves by 2, while 0.3 and -0.3 truncate to 0 and are raised to 1 and -1.
  double step = std::trunc(delta);
  if (step == 0.0) step = delta < 0.0 ? -1.0 : 1.0;
  const double moved = static_cast<double>(value) + step;
  const double low = static_cast<double>(std::numeric_limits<T>::min());
  const double high = static_cast<double>(std::numeric_limits<T>::max());
  // The limits are tested before the cast because converting an out-of-range double to an integer
  // is undefined. For int64_t, high rounds up to 2^63, which does not fit the type, so the test
  // must be >= and not >.
  if (moved <= low) return std::numeric_limits<T>::min();
  if (moved >= high) return std::numeric_limits<T>::max();
  return static_cast<T>(moved);
}

// Walks a component's fields as a writer does (IsReading false), so it hands out references to
// the members themselves. Listing collects every field; an edit changes the one at its path.
class FieldWalker final : public engine::FieldVisitor {
 public:
  // A request and its outcome: the caller sets the path and either delta or flag, and the walker
  // sets applied when it changes the field.
  struct Edit {
    std::string path;
    std::optional<double> delta;
    std::optional<bool> flag;
    bool applied = false;
  };

  // Both pointers are borrowed and must outlive the walk. A null listing collects nothing, and a
  // null edit changes nothing.
  explicit FieldWalker(std::vector<InspectorField>* listing, Edit* edit = nullptr)
      : listing_(listing), edit_(edit) {}

  bool IsReading() const override { return false; }

  bool BeginField(std::string_view name) override {
    segments_.push_back(std::string(name));
    return true;
  }
  void EndField() override { segments_.pop_back(); }
  size_t BeginArray(size_t writeCount) override {
    Add(InspectorFieldKind::Array, std::to_string(writeCount) + " items");
    return writeCount;
  }
  void BeginElement(size_t index) override {
    // The leading bracket tells Path() to join this part without a dot.
    segments_.push_back("[" + std::to_string(index) + "]");
  }
  void EndElement() override { segments_.pop_back(); }
  void EndArray() override {}
  bool BeginRecord() override {
    Add(InspectorFieldKind::Record, "");
    return true;
  }
  void EndRecord() override {}

  void Value(bool& v) override {
    // An equal flag is skipped, so applied stays false when there is nothing to change.
    if (Target() && edit_->flag && *edit_->flag != v) {
      v = *edit_->flag;
      edit_->applied = true;
    }
    Add(InspectorFieldKind::Bool, v ? "true" : "false");
  }
  void Value(int& v) override { Whole(v, InspectorFieldKind::Int); }
  void Value(int64_t& v) override { Whole(v, InspectorFieldKind::Int64); }
  void Value(float& v) override { Fraction(v, InspectorFieldKind::Float); }
  void Value(double& v) override { Fraction(v, InspectorFieldKind::Double); }
  void Value(std::string& v) override { Add(InspectorFieldKind::Text, v); }
  void EnumValue(int& v, const engine::EnumNameTable& names) override {
    std::string_view name;
    // There is no break, so the last of several names with the same value is shown; a value
    // without a name is shown as its number.
    for (const engine::EnumName& entry : names)
      if (entry.value == v) name = entry.name;
    Add(InspectorFieldKind::Enum, name.empty() ? std::to_string(v) : std::string(name));
  }
  // The setter argument is left unnamed and uncalled, so references are listed but cannot be
  // edited. An id that finds no object still shows as "#42", and a found one as "Gate #42".
  void ObjectReference(int currentId, std::function<void(engine::GameObject*)>) override {
    engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
    const engine::GameObject* object =
        runtime && currentId ? runtime->GetScene().FindById(currentId) : nullptr;
    std::string text = currentId ? "#" + std::to_string(currentId) : "none";
    if (object) text = object->Name() + " " + text;
    Add(InspectorFieldKind::Reference, std::move(text));
  }
  void TemplateReference(engine::TemplateRef& ref) override {
    Add(InspectorFieldKind::Template, ref.name.empty() ? "none" : ref.name);
  }
  void Report(std::string_view) override {}

 private:
  // The parts "levels", "[2]" and "price" become "levels[2].price".
  std::string Path() const {
    std::string path;
    for (const std::string& segment : segments_) {
      if (!path.empty() && segment[0] != '[') path += '.';
      path += segment;
    }
    return path;
  }
  bool Target() const { return edit_ && Path() == edit_->path; }

  template <class T>
  void Whole(T& v, InspectorFieldKind kind) {
    if (Target() && edit_->delta) {
      const T moved = SteppedWhole(v, *edit_->delta);
      // A number already at its limit saturates to itself, so it reports no change.
      edit_->applied = moved != v;
      v = moved;
    }
    Add(kind, std::to_string(v));
  }
  template <class T>
  void Fraction(T& v, InspectorFieldKind kind) {
    // A value that is already infinite or NaN is left alone, and so is one whose sum would become
    // infinite. A delta too small for the type also counts as no change: a float of 16777216 plus
    // 1 rounds back to 16777216.
    if (Target() && edit_->delta && std::isfinite(v)) {
      const T moved = static_cast<T>(static_cast<double>(v) + *edit_->delta);
      edit_->applied = std::isfinite(moved) && moved != v;
      if (edit_->applied) v = moved;
    }
    Add(kind, NumberText(v));
  }
  void Add(InspectorFieldKind kind, std::string value) {
    if (!listing_) return;
    InspectorField field;
    field.path = Path();
    field.name = segments_.empty() ? std::string() : segments_.back();
    // The component's own fields have one segment and depth 0; "levels[2].price" has three and
    // depth 2.
    field.depth = segments_.empty() ? 0 : static_cast<int>(segments_.size()) - 1;
    field.kind = kind;
    field.value = std::move(value);
    listing_->push_back(std::move(field));
  }

  std::vector<InspectorField>* listing_;
  Edit* edit_;
  // The open fields and elements from the outside in. Each Begin call that pushes needs its End
  // call, or later paths come out wrong.
  std::vector<std::string> segments_;
};

void AddTree(const engine::GameObject& object, int depth, std::vector<InspectorObject>& out) {
  // Returning here leaves out the whole subtree, not just this object.
  if (object.IsPendingDestroy()) return;
  InspectorObject entry;
  entry.id = object.GetInstanceID();
  entry.name = object.Name();
  entry.depth = depth;
  entry.active = object.ActiveSelf();
  entry.inActiveTree = object.ActiveInHierarchy();
  entry.hasChildren = !object.transform().Children().empty();
  out.push_back(std::move(entry));
  for (const engine::Transform* child : object.transform().Children())
    AddTree(child->gameObject(), depth + 1, out);
}

// An empty optional means no such field, which differs from a field whose text is empty.
std::optional<std::string> ValueAt(engine::Component& component, std::string_view path) {
  for (const InspectorField& field : DevInspector::Fields(component))
    if (field.path == path) return field.value;
  return std::nullopt;
}

// Runs the edit, then reads the field again: a field the component lists from a temporary
// (a rotation shown as angles) keeps its value, and that is reported as no change.
bool ApplyEdit(engine::Component& component, FieldWalker::Edit& edit) {
  const std::optional<std::string> before = ValueAt(component, edit.path);
  if (!before) return false;
  FieldWalker walker(nullptr, &edit);
  component.Fields(walker);
  // Both tests are needed: applied says the walker wrote a new value, and the second reading shows
  // that the component kept it.
  return edit.applied && ValueAt(component, edit.path) != before;
}

}  // namespace

// These are the kinds whose Value overloads obey an edit's delta, so a new numeric kind must be
// added in both places.
bool InspectorField::IsNumber() const {
  return kind == InspectorFieldKind::Int || kind == InspectorFieldKind::Int64 ||
         kind == InspectorFieldKind::Float || kind == InspectorFieldKind::Double;
}

std::vector<InspectorObject> DevInspector::Objects(const engine::Scene& scene) {
  std::vector<InspectorObject> out;
  for (const engine::GameObject* root : scene.Roots()) AddTree(*root, 0, out);
  return out;
}

std::vector<InspectorField> DevInspector::Fields(engine::Component& component) {
  std::vector<InspectorField> out;
  FieldWalker walker(&out);
  component.Fields(walker);
  return out;
}

bool DevInspector::Step(engine::Component& component, std::string_view path, double delta) {
  // Zero must stop here because SteppedWhole would turn it into a step of 1, and a NaN would pass
  // both of its limit tests and reach the cast.
  if (!std::isfinite(delta) || delta == 0.0) return false;
  FieldWalker::Edit edit;
  edit.path = std::string(path);
  edit.delta = delta;
  return ApplyEdit(component, edit);
}

bool DevInspector::SetFlag(engine::Component& component, std::string_view path, bool value) {
  FieldWalker::Edit edit;
  edit.path = std::string(path);
  // With delta left empty, a number at this path is not touched.
  edit.flag = value;
  return ApplyEdit(component, edit);
}

}  // namespace game
