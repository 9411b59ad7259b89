#pragma once
// The serialised fields of a template instance's components as its template built them, so a
// reused instance gets them back without reading the template's JSON again. Every field is
// recorded, the ones the file leaves at the type's defaults included, so values the game changed
// in an earlier life are put back too.
//
// Restoring writes into the components' existing storage (texts, lists and curves keep their
// room), so it allocates nothing once that storage has held the template's values. References
// to objects are kept as positions in the instance's object list and resolve to the reused
// objects; template references keep the loaded template.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/content/FieldVisitor.h"

namespace engine {

class Component;
class GameObject;

class FieldSnapshot {
 public:
  /// Appends `component`'s fields; `objects` are the instance's objects. False when the fields
  /// refer to an object outside the instance (such a template cannot be reused).
  bool Append(Component& component, const std::vector<GameObject*>& objects);
  /// Writes the next recorded component's fields back into `component` from `cursor` on (0 for
  /// the instance's first component), moving it past them. False when the component's fields
  /// do not walk the way they were recorded.
  bool RestoreNext(Component& component, const std::vector<GameObject*>& objects,
                   size_t& cursor) const;
  void Clear();

 private:
  friend class SnapshotWriter;
  friend class SnapshotReader;

  std::vector<uint8_t> data_;
  std::vector<TemplateRef> templates_;
};

}  // namespace engine
