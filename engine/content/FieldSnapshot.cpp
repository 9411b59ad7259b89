/*
 * Turns a component's field walk into a flat byte stream and later plays that stream back into a
 * component. Append and RestoreNext both run the component's own Fields(), once with a visitor
 * that records and once with one that reads back, so the two walks must make the same calls in the
 * same order. Numbers are stored as raw bytes, while template references sit in a side list.
 * Components must be restored in the order they were appended, with the object list in the same
 * order too.
 */
#include "engine/content/FieldSnapshot.h"

#include <cstring>
#include <string_view>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Each step of a component's field walk, recorded so a restore can check it walks the same way.
enum Op : uint8_t {
  // An op byte may be followed by a payload: kField has the 4-byte name hash, kArray and kString a
  // 4-byte count, kObject and kTemplate a 4-byte index, and value ops the value itself. An int
  // field thus takes 5 + 5 + 1 = 11 bytes: kField with its hash, kInt with its value, kEndField.
  kField,
  kEndField,
  kArray,
  kElement,
  kEndElement,
  kEndArray,
  kRecord,
  kEndRecord,
  kBool,
  kInt,
  kInt64,
  kFloat,
  kDouble,
  kString,
  kEnum,
  kObject,
  kTemplate,
  kQuaternion,
  kEndComponent,
};

// Field names are compared by a hash: cheap, and a mismatch only means "not the same walk".
uint32_t NameHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h;
}

}  // namespace

// Appends to the snapshot's own vectors, so several components can follow one another in a single
// stream.
class SnapshotWriter : public FieldVisitor {
 public:
  SnapshotWriter(FieldSnapshot& snapshot, const std::vector<GameObject*>& objects)
      : data_(snapshot.data_), templates_(snapshot.templates_), objects_(objects) {}

  // Once false it stays false, but the walk still runs to its end.
  bool ok = true;

  bool IsReading() const override { return false; }
  bool BeginField(std::string_view name) override {
    Put(kField, NameHash(name));
    return true;
  }
  void EndField() override { data_.push_back(kEndField); }
  size_t BeginArray(size_t writeCount) override {
    Put(kArray, static_cast<uint32_t>(writeCount));
    return writeCount;
  }
  void BeginElement(size_t) override { data_.push_back(kElement); }
  void EndElement() override { data_.push_back(kEndElement); }
  void EndArray() override { data_.push_back(kEndArray); }
  bool BeginRecord() override {
    data_.push_back(kRecord);
    return true;
  }
  void EndRecord() override { data_.push_back(kEndRecord); }
  void Value(bool& v) override { Put(kBool, static_cast<uint8_t>(v)); }
  void Value(int& v) override { Put(kInt, v); }
  void Value(int64_t& v) override { Put(kInt64, v); }
  void Value(float& v) override { Put(kFloat, v); }
  void Value(double& v) override { Put(kDouble, v); }
  void Value(std::string& v) override {
    Put(kString, static_cast<uint32_t>(v.size()));
    data_.insert(data_.end(), v.begin(), v.end());
  }
  void EnumValue(int& v, const EnumNameTable&) override { Put(kEnum, v); }
  // Ids change from one instance to the next, so the position in objects_ is stored. With ids 50,
  // 51, 52, a reference to 51 becomes 1. A null reference (id 0) becomes -1 and is valid; an
  // unlisted id also writes -1 but clears ok.
  void ObjectReference(int currentId, std::function<void(GameObject*)>) override {
    int32_t index = -1;
    if (currentId != 0) {
      for (size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i]->GetInstanceID() == currentId) index = static_cast<int32_t>(i);
      if (index < 0) ok = false;  // outside the instance: a copy could not stand alone
    }
    Put(kObject, index);
  }
  // A shared pointer cannot be kept as raw bytes, so the stream holds an index into templates_.
  // The index is taken before the push, which makes it the position of the new entry.
  void TemplateReference(TemplateRef& ref) override {
    Put(kTemplate, static_cast<uint32_t>(templates_.size()));
    templates_.push_back(ref);
  }
  // Returning true keeps Visit from going through Euler angles, whose round trip could change the
  // components slightly.
  bool ExactValue(Quaternion& v) override {
    const float parts[4] = {v.x, v.y, v.z, v.w};
    data_.push_back(kQuaternion);
    Append(parts, sizeof parts);
    return true;
  }
  void Report(std::string_view) override {}

 private:
  // Copies the object's bytes as they are, so T must be trivially copyable and have the same size
  // as the type the reader passes to Take for this op.
  template <class T>
  void Put(Op op, const T& value) {
    data_.push_back(op);
    Append(&value, sizeof value);
  }
  void Append(const void* bytes, size_t size) {
    const auto* p = static_cast<const uint8_t*>(bytes);
    data_.insert(data_.end(), p, p + size);
  }

  std::vector<uint8_t>& data_;
  std::vector<TemplateRef>& templates_;
  const std::vector<GameObject*>& objects_;
};

// Replays a recorded walk into a component. Once the walk differs from the recording it stops
// writing anything, and the caller drops the instance.
class SnapshotReader : public FieldVisitor {
 public:
  SnapshotReader(const FieldSnapshot& snapshot, const std::vector<GameObject*>& objects,
                 size_t cursor)
      : data_(snapshot.data_), templates_(snapshot.templates_), objects_(objects), at_(cursor) {}

  bool ok = true;
  size_t Cursor() const { return at_; }
  // Moves past the op only when it matches. The first mismatch clears ok for good, so later calls
  // fail too and the cursor stays where the walk went wrong.
  bool Expect(Op op) {
    if (ok && at_ < data_.size() && data_[at_] == op) {
      ++at_;
      return true;
    }
    ok = false;
    return false;
  }

  bool IsReading() const override { return true; }
  // On a different name, false makes Field skip both the value and EndField.
  bool BeginField(std::string_view name) override {
    uint32_t hash = 0;
    if (!Take(kField, hash)) return false;
    if (hash != NameHash(name)) ok = false;
    return ok;
  }
  void EndField() override { Expect(kEndField); }
  // The recorded count wins over the current one: Visit resizes a vector to it, so a list recorded
  // with 3 elements and since grown to 5 goes back to 3.
  size_t BeginArray(size_t) override {
    uint32_t count = 0;
    return Take(kArray, count) ? count : 0;
  }
  void BeginElement(size_t) override { Expect(kElement); }
  void EndElement() override { Expect(kEndElement); }
  void EndArray() override { Expect(kEndArray); }
  bool BeginRecord() override { return Expect(kRecord); }
  void EndRecord() override { Expect(kEndRecord); }
  void Value(bool& v) override {
    uint8_t b = 0;
    if (Take(kBool, b)) v = b != 0;
  }
  void Value(int& v) override { Take(kInt, v); }
  void Value(int64_t& v) override { Take(kInt64, v); }
  void Value(float& v) override { Take(kFloat, v); }
  void Value(double& v) override { Take(kDouble, v); }
  void Value(std::string& v) override {
    uint32_t size = 0;
    if (!Take(kString, size)) return;
    // The ops before this leave at_ at or below the stream's size, so the subtraction cannot wrap,
    // whereas at_ + size might overflow.
    if (data_.size() - at_ < size) {
      ok = false;
      return;
    }
    v.assign(reinterpret_cast<const char*>(data_.data() + at_), size);  // keeps v's room
    at_ += size;
  }
  void EnumValue(int& v, const EnumNameTable&) override { Take(kEnum, v); }
  // The reused objects already exist, so assign runs at once instead of waiting as it does for
  // files. Any negative index means null.
  void ObjectReference(int, std::function<void(GameObject*)> assign) override {
    int32_t index = -1;
    if (!Take(kObject, index)) return;
    if (index >= static_cast<int32_t>(objects_.size())) {
      ok = false;
      return;
    }
    assign(index < 0 ? nullptr : objects_[static_cast<size_t>(index)]);
  }
  void TemplateReference(TemplateRef& ref) override {
    uint32_t index = 0;
    if (!Take(kTemplate, index)) return;
    if (index >= templates_.size()) {
      ok = false;
      return;
    }
    ref.name.assign(templates_[index].name);
    ref.value = templates_[index].value;
  }
  // Returns true even when the read fails; false would send Visit on to the Euler path and ask for
  // ops that were never recorded.
  bool ExactValue(Quaternion& v) override {
    float parts[4];
    if (!Expect(kQuaternion) || !Bytes(parts, sizeof parts)) return true;
    v = Quaternion{parts[0], parts[1], parts[2], parts[3]};
    return true;
  }
  void Report(std::string_view) override {}

 private:
  // Reads into a local first, so value keeps its old content when the op or the bytes are missing.
  template <class T>
  bool Take(Op op, T& value) {
    if (!Expect(op)) return false;
    T read;
    if (!Bytes(&read, sizeof read)) return false;
    value = read;
    return true;
  }
  bool Bytes(void* out, size_t size) {
    if (data_.size() - at_ < size) {
      ok = false;
      return false;
    }
    std::memcpy(out, data_.data() + at_, size);
    at_ += size;
    return true;
  }

  const std::vector<uint8_t>& data_;
  const std::vector<TemplateRef>& templates_;
  const std::vector<GameObject*>& objects_;
  size_t at_;
};

// On false, the bytes written so far stay in the snapshot, so the caller has to give up the whole
// recording and not just this component.
bool FieldSnapshot::Append(Component& component, const std::vector<GameObject*>& objects) {
  SnapshotWriter writer(*this, objects);
  component.Fields(writer);
  data_.push_back(kEndComponent);
  return writer.ok;
}

bool FieldSnapshot::RestoreNext(Component& component, const std::vector<GameObject*>& objects,
                                size_t& cursor) const {
  SnapshotReader reader(*this, objects, cursor);
  component.Fields(reader);
  // Catches a component that walked fewer fields than were recorded: the next op is then a kField,
  // not the end marker.
  reader.Expect(kEndComponent);
  // The cursor is handed back on failure as well, but then it points at the mismatch and not at
  // the next component.
  cursor = reader.Cursor();
  return reader.ok;
}

// Clearing the vectors keeps their capacity for the next recording and drops the snapshot's hold
// on the templates.
void FieldSnapshot::Clear() {
  data_.clear();
  templates_.clear();
}

}  // namespace engine
