#pragma once
// A member declared as a base record whose concrete class the JSON names in "$type" (anywhere
// among the object's members). Base needs a virtual destructor and a virtual
// `void Fields(engine::FieldVisitor&)`; its concrete classes are registered in
// JsonTypeRegistry<Base>. Written back with "$type" set to the registered name.
//
//   struct Mission { Polymorphic<MissionConditionBase> condition; void Fields(FieldVisitor& v) {
//     v.Field("condition", condition); } };

#include <memory>
#include <string>
#include <typeindex>

#include "engine/content/FieldVisitor.h"
#include "game/core/JsonIdentityScope.h"
#include "game/core/JsonTypeRegistry.h"

namespace game {

template <class Base>
class Polymorphic {
 public:
  Polymorphic() = default;
  /// Holds `object` (may be nullptr).
  explicit Polymorphic(std::shared_ptr<Base> object) : value_(std::move(object)) {}

  /// The held object, or nullptr.
  Base* Get() const { return value_.get(); }
  Base* operator->() const { return value_.get(); }
  Base& operator*() const { return *value_; }
  explicit operator bool() const { return value_ != nullptr; }
  /// The shared pointer itself (objects read through "$ref" share one pointer).
  const std::shared_ptr<Base>& Shared() const { return value_; }
  /// The held object as T, or nullptr when it is another class.
  template <class T>
  T* As() const {
    return dynamic_cast<T*>(value_.get());
  }
  void Reset(std::shared_ptr<Base> object = nullptr) { value_ = std::move(object); }

  void Fields(engine::FieldVisitor& v) {
    if (!v.IsReading()) {
      if (!value_) return;
      std::string typeName = JsonTypeRegistry<Base>::NameOf(*value_);
      v.Field("$type", typeName);
      value_->Fields(v);
      return;
    }
    std::string id;
    v.Field("$id", id);
    auto* scope = dynamic_cast<JsonIdentityScope*>(&v);
    if (scope && !id.empty()) {
      if (auto shared = scope->FindShared(id, typeid(Base))) {
        value_ = std::static_pointer_cast<Base>(shared);
        return;
      }
    }
    std::string typeName;
    v.Field("$type", typeName);
    std::shared_ptr<Base> created;
    if (!typeName.empty()) {
      created = JsonTypeRegistry<Base>::Create(typeName);
      if (!created) {
        v.Report("unknown $type \"" + typeName + "\"");
        return;
      }
    } else if (value_) {
      // No "$type": the member keeps the class it had.
      created = JsonTypeRegistry<Base>::CreateLike(*value_);
    }
    if (!created) {
      // An empty object (how a none member is written) stays none; members without a class
      // cannot be read.
      if (scope && scope->CurrentObjectMemberCount() > 0) v.Report("missing $type");
      value_.reset();
      return;
    }
    created->Fields(v);
    value_ = created;
    if (scope && !id.empty()) scope->RememberShared(id, typeid(Base), created);
  }

 private:
  std::shared_ptr<Base> value_;
};

}  // namespace game
