#pragma once
// Developer inspector: the scene's objects and their components' serialised fields, read through
// each component's Fields() list, with numbers and flags editable in place. Edits write the
// component's own members, so the game sees them on its next use; nothing is stored.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class GameObject;
class Scene;
}  // namespace engine

namespace game {

/// One object of the scene, in hierarchy order (each parent before its children).
struct InspectorObject {
  int id = 0;
  std::string name;
  int depth = 0;
  bool active = false;        // its own flag
  bool inActiveTree = false;  // it and every parent active
  bool hasChildren = false;
};

enum class InspectorFieldKind {
  Record,
  Array,
  Bool,
  Int,
  Int64,
  Float,
  Double,
  Text,
  Enum,
  Reference,
  Template
};

/// One field as the inspector lists it.
struct InspectorField {
  /// Where it is in the component: "speed", "levels[2].price", "offset[1]".
  std::string path;
  /// The last part of the path ("price", "[1]").
  std::string name;
  /// Nesting below the component (0 for its own fields).
  int depth = 0;
  InspectorFieldKind kind = InspectorFieldKind::Text;
  /// The value as text ("12", "0.5", "true", "Gold", "#100020", "3 items").
  std::string value;

  bool IsNumber() const;
  bool IsFlag() const { return kind == InspectorFieldKind::Bool; }
};

class DevInspector {
 public:
  /// Every live object of the scene, roots in creation order, children after their parent.
  static std::vector<InspectorObject> Objects(const engine::Scene& scene);
  /// The component's serialised fields, in the order it declares them.
  static std::vector<InspectorField> Fields(engine::Component& component);
  /// Adds `delta` to the number at `path` (whole numbers move by at least 1 and stay within
  /// their type); false when there is no number field there or the value did not change.
  static bool Step(engine::Component& component, std::string_view path, double delta);
  /// Sets the flag at `path`; false when there is no flag there or it already had that value.
  static bool SetFlag(engine::Component& component, std::string_view path, bool value);
};

}  // namespace game
