/*
 * Draws an ImGui page for browsing the scene's objects and editing the chosen one's component
 * fields while the game runs. The filter, step, expanded rows and selection persist between
 * frames, while objects and fields are fetched again on each draw. The list is drawn before the
 * fields, so a tapped object shows its fields in the same frame. Edits go through
 * game::DevInspector, addressed by component and field path.
 */
#include "app/desktop/DevInspectorPage.h"

#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/dev/DevInspector.h"

namespace desktop {
namespace {

// Parallel to kStepNames: the combo picks an index by name and DrawSelected reads the amount at
// that index, so both need the same order and length.
constexpr double kSteps[] = {0.01, 0.1, 1.0, 10.0, 100.0, 1000.0};
constexpr const char* kStepNames[] = {"0.01", "0.1", "1", "10", "100", "1000"};

// Ignores case and matches anywhere in the name: "HI" finds "Ship". An empty filter matches
// everything.
bool Matches(const std::string& name, const char* filter) {
  std::string wanted(filter);
  if (wanted.empty()) return true;
  auto lower = [](std::string text) {
    // The cast to unsigned char matters: tolower is undefined for negative values, which bytes of
    // non-ASCII names can be.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  return lower(name).find(lower(wanted)) != std::string::npos;
}

// A press counts when the finger did not wander: a drag that scrolls chooses nothing.
bool Tapped(bool pressed) {
  const ImGuiIO& io = ImGui::GetIO();
  // Compares squares, using the farthest the pointer got since the press. With a threshold of 6, a
  // wander of 5 counts (25 < 36), but 8 does not, even if the finger returns.
  return pressed && io.MouseDragMaxDistanceSqr[0] < io.MouseDragThreshold * io.MouseDragThreshold;
}

// A finger dragged over the list scrolls it, as on a phone (a press that turns into a drag
// leaves its button, so nothing is pressed); the scroll bar keeps its own drag.
void DragScroll() {
  // The pressed row is ImGui's active item and would otherwise block the hover test. This acts on
  // the current window, so call it before EndChild.
  if (!ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) ||
      !ImGui::IsMouseDragging(ImGuiMouseButton_Left))
    return;
  const float scrollBarLeft =
      ImGui::GetWindowPos().x + ImGui::GetWindowWidth() - ImGui::GetStyle().ScrollbarSize;
  if (ImGui::GetIO().MousePos.x >= scrollBarLeft) return;
  // Content follows the finger: moving up 5 pixels gives a delta of -5 and raises the scroll by 5.
  ImGui::SetScrollY(ImGui::GetScrollY() - ImGui::GetIO().MouseDelta.y);
}

}  // namespace

void DevInspectorPage::Draw(engine::Runtime& runtime) {
  ImGui::SetNextItemWidth(ImGui::GetFontSize() * 10.0f);
  ImGui::InputTextWithHint("##filter", "filter by name", filter_, sizeof filter_);
  ImGui::SameLine();
  ImGui::SetNextItemWidth(ImGui::GetFontSize() * 5.0f);
  ImGui::Combo("step", &stepIndex_, kStepNames, static_cast<int>(std::size(kStepNames)));
  // The object list takes the upper part, the chosen object's fields the rest; each scrolls.
  const float height = ImGui::GetContentRegionAvail().y;
  DrawObjects(runtime, height * 0.4f);
  DrawSelected(runtime);
}

void DevInspectorPage::DrawObjects(engine::Runtime& runtime, float height) {
  if (!ImGui::BeginChild("objects", ImVec2(0, height), true)) {
    // ImGui needs EndChild even when BeginChild returns false.
    ImGui::EndChild();
    return;
  }
  const std::vector<game::InspectorObject> objects =
      game::DevInspector::Objects(runtime.GetScene());
  const bool filtering = filter_[0] != '\0';
  int hiddenBelow = -1;  // depth under a collapsed object; -1 when nothing is hidden
  for (const game::InspectorObject& object : objects) {
    if (filtering) {
      // A filtered list is flat, without indents or folding, so matches under collapsed parents
      // still appear.
      if (!Matches(object.name, filter_)) continue;
    } else {
      // Relies on parents being listed directly before their descendants. For depths 0, 1, 2, 1
      // with the second row collapsed, hiddenBelow is 1: the row at depth 2 is skipped, and the
      // next at depth 1 ends the hiding.
      if (hiddenBelow >= 0 && object.depth > hiddenBelow) continue;
      hiddenBelow = -1;
    }
    // Keeps rows with equal names apart for ImGui.
    ImGui::PushID(object.id);
    if (!filtering) {
      // The extra 1 keeps depth 0 from passing zero, which ImGui takes as its default indent.
      // Unindent below must use the same amount.
      ImGui::Indent(static_cast<float>(object.depth) * ImGui::GetFontSize() * 0.8f + 1.0f);
      const bool open = expanded_.count(object.id) > 0;
      if (object.hasChildren) {
        if (Tapped(ImGui::SmallButton(open ? "-" : "+"))) {
          if (open)
            expanded_.erase(object.id);
          else
            expanded_.insert(object.id);
        }
      } else {
        // Gives SameLine an item on this row to follow; otherwise the label would join the row
        // above.
        ImGui::TextDisabled(" ");
      }
      ImGui::SameLine();
      // Looks in expanded_ again because the button may just have changed it, making `open` stale.
      if (object.hasChildren && !(expanded_.count(object.id) > 0)) hiddenBelow = object.depth;
    }
    const std::string label = object.name + (object.active ? "" : "  (inactive)");
    if (!object.inActiveTree) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.6f, 0.6f, 0.6f, 1.0f));
    if (Tapped(ImGui::Selectable(label.c_str(), selected_ == object.id))) selected_ = object.id;
    if (!object.inActiveTree) ImGui::PopStyleColor();
    if (!filtering)
      ImGui::Unindent(static_cast<float>(object.depth) * ImGui::GetFontSize() * 0.8f + 1.0f);
    ImGui::PopID();
  }
  DragScroll();
  ImGui::EndChild();
}

void DevInspectorPage::DrawSelected(engine::Runtime& runtime) {
  if (!ImGui::BeginChild("fields", ImVec2(0, 0), true)) {
    ImGui::EndChild();
    return;
  }
  // Holding an id rather than a pointer means an object that has gone is simply not found, and the
  // selection resets to 0, meaning none.
  engine::GameObject* object = selected_ ? runtime.GetScene().FindById(selected_) : nullptr;
  if (!object) {
    selected_ = 0;
    ImGui::TextDisabled("Choose an object above.");
    ImGui::EndChild();
    return;
  }
  bool active = object->ActiveSelf();
  if (ImGui::Checkbox(("active##object"), &active)) object->SetActive(active);
  ImGui::SameLine();
  ImGui::Text("%s  #%d", object->Name().c_str(), object->GetInstanceID());
  const double step = kSteps[std::clamp(stepIndex_, 0, static_cast<int>(std::size(kSteps)) - 1)];
  int index = 0;
  for (const std::unique_ptr<engine::Component>& component : object->Components()) {
    // Numbered by position, since two components of one type would have the same header text.
    ImGui::PushID(index++);
    const std::string header =
        std::string(component->TypeName()) + (component->IsEnabled() ? "" : "  (disabled)");
    if (ImGui::CollapsingHeader(header.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
      const std::vector<game::InspectorField> fields = game::DevInspector::Fields(*component);
      if (fields.empty()) ImGui::TextDisabled("no serialised fields");
      for (const game::InspectorField& field : fields) {
        // The path tells apart the "-" and "+" buttons, whose labels repeat for each number.
        ImGui::PushID(field.path.c_str());
        const float indent = static_cast<float>(field.depth) * ImGui::GetFontSize() + 1.0f;
        ImGui::Indent(indent);
        if (field.IsFlag()) {
          bool value = field.value == "true";
          if (ImGui::Checkbox(field.name.c_str(), &value))
            game::DevInspector::SetFlag(*component, field.path, value);
        } else if (field.IsNumber()) {
          // With "0.1" chosen, this passes -0.1 and the "+" button 0.1.
          if (Tapped(ImGui::SmallButton(" - ")))
            game::DevInspector::Step(*component, field.path, -step);
          ImGui::SameLine();
          if (Tapped(ImGui::SmallButton(" + ")))
            game::DevInspector::Step(*component, field.path, step);
          ImGui::SameLine();
          ImGui::Text("%s = %s", field.name.c_str(), field.value.c_str());
        } else if (field.kind == game::InspectorFieldKind::Record) {
          ImGui::TextDisabled("%s", field.name.c_str());
        } else {
          // Remaining kinds are shown as text only, with no control to edit them.
          ImGui::Text("%s = %s", field.name.c_str(), field.value.c_str());
        }
        ImGui::Unindent(indent);
        ImGui::PopID();
      }
    }
    ImGui::PopID();
  }
  DragScroll();
  ImGui::EndChild();
}

}  // namespace desktop
