#pragma once
// Serialised fields, declared once per component or record and walked by a visitor that reads
// (content files, remote tables) or writes (dumps, inspectors):
//
//   void Fields(FieldVisitor& v) override {
//     v.Field("speed", speed);          // numbers, bools, strings, enums, vectors, colours
//     v.Field("target", target);        // Ref<GameObject> or Ref<SomeComponent>: object id in
//     files v.Field("prefab", prefab);        // TemplateRef: template name in files
//     v.Field("levels", levels);        // std::vector of anything above, or records with Fields()
//   }
//
// A reader leaves a field untouched when the file does not have it, and reports a value of the
// wrong kind with the file and the field's path.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

namespace engine {

class GameObject;
class Template;
class FieldVisitor;

/// A template named in content ("enemies/warship" is assets/templates/enemies/warship.json).
struct TemplateRef {
  std::string name;
  std::shared_ptr<const Template> value;
  const Template* Get() const { return value.get(); }
  explicit operator bool() const { return value != nullptr; }
};

/// Records (not components) with their own field list.
template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) {
  t.Fields(v);
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  /// Reading into objects (true) or writing them out (false).
  virtual bool IsReading() const = 0;

  /// Visits one named field of the current record.
  template <class T>
  void Field(std::string_view name, T& value) {
    if (BeginField(name)) {
      Visit(value);
      EndField();
    }
  }

  /// Visits a value at the current position (used by the overloads below and by custom types).
  template <class T>
  void Visit(T& value);

  // --- structure (implemented by readers and writers) ---
  /// Enters a member of the current record; a reader returns false when the member is absent.
  virtual bool BeginField(std::string_view name) = 0;
  virtual void EndField() = 0;
  /// Enters an array; a reader returns its element count (0 and a report when not an array).
  virtual size_t BeginArray(size_t writeCount) = 0;
  virtual void BeginElement(size_t index) = 0;
  virtual void EndElement() = 0;
  virtual void EndArray() = 0;
  /// Enters a nested record; a reader returns false (and reports) when the value is not one.
  virtual bool BeginRecord() = 0;
  virtual void EndRecord() = 0;

  // --- values ---
  virtual void Value(bool& v) = 0;
  virtual void Value(int& v) = 0;
  virtual void Value(int64_t& v) = 0;
  virtual void Value(float& v) = 0;
  virtual void Value(double& v) = 0;
  virtual void Value(std::string& v) = 0;
  /// Enumerations travel by name; a reader also takes the number.
  virtual void EnumValue(int& v, const EnumNameTable& names) = 0;
  /// An object id; `assign` runs once the whole file is built, with the object or nullptr.
  virtual void ObjectReference(int currentId, std::function<void(GameObject*)> assign) = 0;
  virtual void TemplateReference(TemplateRef& ref) = 0;
  /// A visitor that keeps rotations as they are (not as Euler angles) takes them here.
  virtual bool ExactValue(Quaternion& /*v*/) { return false; }

  /// Reports a problem at the current field path.
  virtual void Report(std::string_view message) = 0;
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};

}  // namespace detail

template <class T>
void FieldVisitor::Visit(T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, int64_t> ||
                std::is_same_v<T, float> || std::is_same_v<T, double> ||
                std::is_same_v<T, std::string>) {
    Value(value);
  } else if constexpr (std::is_enum_v<T>) {
    int raw = static_cast<int>(value);
    EnumValue(raw, EnumNamesOf<T>());
    value = static_cast<T>(raw);
  } else if constexpr (std::is_same_v<T, Vector2>) {
    float* parts[] = {&value.x, &value.y};
    size_t n = BeginArray(2);
    for (size_t i = 0; i < n && i < 2; ++i) {
      BeginElement(i);
      Value(*parts[i]);
      EndElement();
    }
    if (IsReading() && n != 2) Report("expected 2 numbers");
    EndArray();
  } else if constexpr (std::is_same_v<T, Vector3>) {
    float* parts[] = {&value.x, &value.y, &value.z};
    size_t n = BeginArray(3);
    for (size_t i = 0; i < n && i < 3; ++i) {
      BeginElement(i);
      Value(*parts[i]);
      EndElement();
    }
    if (IsReading() && n != 3) Report("expected 3 numbers");
    EndArray();
  } else if constexpr (std::is_same_v<T, Quaternion>) {
    if (ExactValue(value)) return;
    // Rotations travel as Euler angles in degrees.
    Vector3 euler = value.EulerAngles();
    Visit(euler);
    if (IsReading()) value = Quaternion::Euler(euler);
  } else if constexpr (std::is_same_v<T, Color>) {
    float* parts[] = {&value.r, &value.g, &value.b, &value.a};
    size_t n = BeginArray(4);
    for (size_t i = 0; i < n && i < 4; ++i) {
      BeginElement(i);
      Value(*parts[i]);
      EndElement();
    }
    if (IsReading() && n != 3 && n != 4) Report("expected 3 or 4 numbers");
    EndArray();
  } else if constexpr (std::is_same_v<T, TemplateRef>) {
    TemplateReference(value);
  } else if constexpr (detail::IsRef<T>::value) {
    using Target = typename detail::IsRef<T>::Target;
    ObjectReference(detail::IdOfRefTarget<Target>(value.Get()),
                    [&value](GameObject* object) { value = detail::ComponentOf<Target>(object); });
  } else if constexpr (detail::IsVector<T>::value) {
    size_t n = BeginArray(value.size());
    if (IsReading()) value.resize(n);
    for (size_t i = 0; i < n; ++i) {
      BeginElement(i);
      if constexpr (std::is_same_v<typename T::value_type, bool>) {
        bool b = value[i];
        Visit(b);
        value[i] = b;
      } else {
        Visit(value[i]);
      }
      EndElement();
    }
    EndArray();
  } else if constexpr (HasFields<T>) {
    if (BeginRecord()) {
      value.Fields(*this);
      EndRecord();
    }
  } else {
    static_assert(sizeof(T) == 0, "This type cannot be a serialised field");
  }
}

}  // namespace engine
