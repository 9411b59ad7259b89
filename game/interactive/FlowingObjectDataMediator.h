#pragma once
// Interactive sea objects: the stored progress of one object. Every value lives in the
// preferences store under a key made of the object's id and a suffix, is read at each access,
// and every write first records its key in the object's used-key list ("marked_keys" + id), so
// ResetProgress can wipe exactly what the object wrote.
//
// Stored values: id + "is_entered_once" (int flag), id + "is_action_applied_" + action (int
// flag), id + "waiting_started_date" (decimal 64-bit date-time word, "0" for unset) and
// id + "current_state" (the id of the state the object was in, so a restart resumes there).

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/time/DateTime.h"

namespace engine {
class GameObject;
}

namespace game {

class ActionMediator;

class FlowingObjectDataMediator {
 public:
  using ObjectsMap = std::map<std::string, std::vector<engine::Ref<engine::GameObject>>>;

  /// The object's id (from its configuration); every key below contains it.
  std::string id;
  /// Keys written for this object, as saved under "marked_keys" + id.
  std::set<std::string> usedKeys;
  /// Scene objects by their ObjectId, for states that show and hide them.
  ObjectsMap idsToObjectsMap;
  /// The configuration's dialog choices, for states that name one (not stored).
  std::vector<std::shared_ptr<ActionMediator>> actions;
  /// The current state lets the player open the dialog (not stored).
  bool CanInteract = false;
  /// Raised after every stored write (ResetProgress raises nothing).
  engine::Event<> OnDataChanged;

  /// Remembers the id and the map and loads the used-key list; an unreadable list is reported
  /// (see HasMalformedData) and read as empty.
  void Initialize(std::string objectId, ObjectsMap idsToObjects);

  bool IsEnteredOnce() const;
  void SetIsEnteredOnce(bool value);
  bool IsActionApplied(std::string_view actionId) const;
  void MarkActionApplied(std::string_view actionId);
  /// The waiting start date (UTC); the minimum date when unset or unreadable.
  engine::DateTime WaitingStartDate() const;
  void SetWaitingStartDate(engine::DateTime utc);
  /// The stored state id; empty when none. Writing it is bookkeeping of the state machine
  /// itself, so it raises no OnDataChanged (no trigger tests it).
  std::string CurrentStateId() const;
  void SetCurrentStateId(std::string_view stateId);

  /// Deletes every used key that contains the id, forgets them and saves the (empty) list.
  void ResetProgress();
  /// Deletes every key this object can write, listed or not (for a store it cannot trust).
  void ResetAllKnownKeys();
  /// True when a stored value could not be read (the list or the waiting date); each such
  /// value was logged with a warning when it was read.
  bool HasMalformedData() const { return malformed_; }

  std::string EnteredOnceKey() const { return id + "is_entered_once"; }
  std::string ActionAppliedKey(std::string_view actionId) const;
  std::string WaitingStartDateKey() const { return id + "waiting_started_date"; }
  std::string CurrentStateKey() const { return id + "current_state"; }
  std::string MarkedKeysKey() const { return "marked_keys" + id; }

 private:
  void MarkKey(const std::string& key);
  void SaveUsedKeys();
  void LoadUsedKeys();
  /// ActionAppliedKey written into a kept buffer, valid until the next call: the applied checks
  /// run every frame. Only for reads; a write may call back into this object.
  const std::string& ActionAppliedKeyInBuffer(std::string_view actionId) const;

  /// id + suffix + action written into a kept buffer for the writes: nothing between composing
  /// the key and storing its value calls back into this object (OnDataChanged comes after).
  const std::string& WriteKey(std::string_view suffix, std::string_view actionId = {});

  mutable bool malformed_ = false;
  mutable std::string keyBuffer_;
  std::string writeKeyBuffer_;
  std::string listKeyBuffer_;
  std::string listBuffer_;
};

}  // namespace game
