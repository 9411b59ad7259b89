#pragma once
// Interactive sea objects: the data of one object, its id (which keys its stored progress), the
// localisation suffix of its dialog text, its states and its dialog choices.
//
// States are listed once and named by id (initialState, and each trigger's targetState), because
// an object's state graph usually loops back to its start after a reset, which a nested record
// cannot express. States and triggers are copied before use, so the record itself never changes.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "game/core/Polymorphic.h"
#include "game/interactive/ActionMediator.h"
#include "game/interactive/FindingObjectState.h"

namespace game {

class FindingObjectConfig {
 public:
  /// The object's identity; every stored key of the object contains it, so it must be unique
  /// and never change once shipped.
  std::string id;
  /// Localisation suffix of the dialog text ("interactive_obj_" + description).
  std::string description;
  /// Id of the state the object starts in.
  std::string initialState;
  /// Every state of the object.
  std::vector<Polymorphic<FindingObjectState>> states;
  /// The choices offered in the object's dialog.
  std::vector<Polymorphic<ActionMediator>> actions;

  /// The state asset with this id, or nullptr.
  const FindingObjectState* FindState(const std::string& stateId) const;
  /// The choices as shared pointers (empty entries left out).
  std::vector<std::shared_ptr<ActionMediator>> Mediators() const;

  /// A new GUID text: 32 hexadecimal digits in groups 8-4-4-4-12 joined by hyphens.
  static std::string NewGuid();

  void Fields(engine::FieldVisitor& v);
};

}  // namespace game
