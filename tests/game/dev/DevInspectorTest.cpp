// The inspector lists a component's serialised fields and edits its numbers and flags in place.

#include "game/dev/DevInspector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/Currency.h"
#include "game/core/GameData.h"
#include "game/ship/CharacterMovement.h"
#include "tests/game/core/CoreFixture.h"
#include "tests/game/islands/IslandsFixture.h"

namespace game::testing {
namespace {

// A plain record that is not a component; it takes part in listings only through its Fields, which
// gives paths such as rows[1].price.
struct Row {
  int price = 0;
  float factor = 0.0f;
  void Fields(engine::FieldVisitor& v) {
    v.Field("price", price);
    v.Field("factor", factor);
  }
};

// Gathers fields of the kinds the inspector has to tell apart. The fractions 1.5, 0.25 and 0.5 are
// exact in binary, so their text and sums can be compared without rounding.
class Sample : public engine::Component {
 public:
  int count = 3;
  int64_t ticks = 10;
  float speed = 1.5f;
  double share = 0.25;
  bool armed = false;
  std::string label = "deck";
  Currency currency = Currency::Gold;
  engine::Vector3 offset{1.0f, 2.0f, 3.0f};
  engine::Quaternion turn = engine::Quaternion::Identity();
  std::vector<Row> rows{Row{10, 0.5f}, Row{20, 1.0f}};
  engine::Ref<engine::GameObject> target;

  // The names given here become the paths, and the order of the calls becomes the order of the
  // listing: count has to stay first and target last for the test that checks it.
  void Fields(engine::FieldVisitor& v) override {
    v.Field("count", count);
    v.Field("ticks", ticks);
    v.Field("speed", speed);
    v.Field("share", share);
    v.Field("armed", armed);
    v.Field("label", label);
    v.Field("currency", currency);
    v.Field("offset", offset);
    v.Field("turn", turn);
    v.Field("rows", rows);
    v.Field("target", target);
  }
};

class DevInspectorTest : public CoreFixture {
 protected:
  Sample& Make() {
    engine::GameObject& object = rt().GetScene().CreateObject("Sample");
    return object.AddComponent<Sample>();
  }
  // Returns a pointer into the given list, or null when no path matches, so the list must outlive
  // the result.
  static const InspectorField* At(const std::vector<InspectorField>& fields,
                                  const std::string& path) {
    for (const InspectorField& field : fields)
      if (field.path == path) return &field;
    return nullptr;
  }
};

TEST_F(DevInspectorTest, ListsEveryFieldWithItsPathKindAndValue) {
  Sample& sample = Make();
  sample.target = &rt().GetScene().CreateObject("Target");
  const std::vector<InspectorField> fields = DevInspector::Fields(sample);
  struct Case {
    const char* path;
    InspectorFieldKind kind;
    const char* value;
    int depth;
  };
  // Depth counts steps below the component: rows is 0, rows[1] is 1 and rows[1].price is 2. Arrays
  // show their number of items and records show nothing; the vector offset is listed as an array
  // of three floats.
  const Case cases[] = {
      {"count", InspectorFieldKind::Int, "3", 0},
      {"ticks", InspectorFieldKind::Int64, "10", 0},
      {"speed", InspectorFieldKind::Float, "1.5", 0},
      {"share", InspectorFieldKind::Double, "0.25", 0},
      {"armed", InspectorFieldKind::Bool, "false", 0},
      {"label", InspectorFieldKind::Text, "deck", 0},
      {"currency", InspectorFieldKind::Enum, "Gold", 0},
      {"offset", InspectorFieldKind::Array, "3 items", 0},
      {"offset[2]", InspectorFieldKind::Float, "3", 1},
      {"rows", InspectorFieldKind::Array, "2 items", 0},
      {"rows[1]", InspectorFieldKind::Record, "", 1},
      {"rows[1].price", InspectorFieldKind::Int, "20", 2},
      {"rows[0].factor", InspectorFieldKind::Float, "0.5", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const InspectorField* field = At(fields, c.path);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->kind, c.kind);
    EXPECT_EQ(field->value, c.value);
    EXPECT_EQ(field->depth, c.depth);
  }
  const InspectorField* target = At(fields, "target");
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->value, "Target #" + std::to_string(sample.target->GetInstanceID()));
  // Declaration order is kept.
  EXPECT_EQ(fields.front().path, "count");
  // The reference adds no rows of its own for the object it points to, or the last path would be a
  // deeper one.
  EXPECT_EQ(fields.back().path, "target");
}

TEST_F(DevInspectorTest, NumberAndFlagEditsReachTheComponent) {
  Sample& sample = Make();
  EXPECT_TRUE(DevInspector::Step(sample, "speed", 0.25));
  EXPECT_FLOAT_EQ(sample.speed, 1.75f);
  EXPECT_TRUE(DevInspector::Step(sample, "count", -1.0));
  EXPECT_EQ(sample.count, 2);
  // Rounding 0.1 to an int would give 0 and leave the value stuck at 2; a whole number moves by at
  // least 1 instead, so 2 becomes 3.
  EXPECT_TRUE(DevInspector::Step(sample, "count", 0.1)) << "a fraction still moves a whole number";
  EXPECT_EQ(sample.count, 3);
  EXPECT_TRUE(DevInspector::Step(sample, "ticks", 100.0));
  EXPECT_EQ(sample.ticks, 110);
  EXPECT_TRUE(DevInspector::Step(sample, "share", -0.25));
  EXPECT_DOUBLE_EQ(sample.share, 0.0);
  EXPECT_TRUE(DevInspector::Step(sample, "rows[1].price", 5.0));
  EXPECT_EQ(sample.rows[1].price, 25);
  EXPECT_EQ(sample.rows[0].price, 10) << "only the field at the path";
  EXPECT_TRUE(DevInspector::Step(sample, "offset[0]", 1.0));
  EXPECT_FLOAT_EQ(sample.offset.x, 2.0f);
  EXPECT_TRUE(DevInspector::SetFlag(sample, "armed", true));
  EXPECT_TRUE(sample.armed);
  // The result says whether the value changed, not whether the path was found, so setting a flag
  // to what it holds gives false.
  EXPECT_FALSE(DevInspector::SetFlag(sample, "armed", true)) << "no change";
}

TEST_F(DevInspectorTest, RefusesWhatItCannotEdit) {
  Sample& sample = Make();
  sample.count = std::numeric_limits<int>::max();
  // One more than the largest int would overflow. The step is held at the limit, and since nothing
  // moved the call returns false.
  EXPECT_FALSE(DevInspector::Step(sample, "count", 1.0)) << "saturates at the limit";
  EXPECT_EQ(sample.count, std::numeric_limits<int>::max());
  EXPECT_FALSE(DevInspector::Step(sample, "label", 1.0));
  EXPECT_FALSE(DevInspector::Step(sample, "currency", 1.0));
  EXPECT_FALSE(DevInspector::Step(sample, "nowhere", 1.0));
  // A flag edit meets an int field: it is refused, not stored as 1. The check after it proves
  // count kept its value.
  EXPECT_FALSE(DevInspector::SetFlag(sample, "count", true));
  EXPECT_EQ(sample.count, std::numeric_limits<int>::max());
  EXPECT_FALSE(DevInspector::Step(sample, "speed", std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FLOAT_EQ(sample.speed, 1.5f);
  // A rotation is listed as angles worked out for the listing: an edit cannot reach it.
  EXPECT_FALSE(DevInspector::Step(sample, "turn[1]", 10.0));
  EXPECT_EQ(sample.turn, engine::Quaternion::Identity());
}

TEST_F(DevInspectorTest, ObjectsComeInHierarchyOrderWithTheirActiveFlags) {
  engine::Scene& scene = rt().GetScene();
  engine::GameObject& ship = scene.CreateObject("Ship");
  engine::GameObject& sail = scene.CreateObject("Sail");
  sail.transform().SetParent(&ship.transform());
  engine::GameObject& flag = scene.CreateObject("Flag");
  flag.transform().SetParent(&sail.transform());
  engine::GameObject& buoy = scene.CreateObject("Buoy");
  // Only Ship is switched off. Sail keeps its own active flag but is off in the tree, which is why
  // the listing has two separate flags.
  ship.SetActive(false);
  scene.CreateObject("Wreck");
  scene.Destroy(*scene.Find("Wreck"));

  const std::vector<InspectorObject> objects = DevInspector::Objects(scene);
  std::vector<std::string> names;
  for (const InspectorObject& object : objects) names.push_back(object.name);
  // Parents come before their children and a whole branch before the next root, so Flag precedes
  // Buoy. Wreck was destroyed with no frame run since, and must already be missing.
  EXPECT_EQ(names, (std::vector<std::string>{"Ship", "Sail", "Flag", "Buoy"}));
  EXPECT_EQ(objects[0].depth, 0);
  EXPECT_EQ(objects[2].depth, 2);
  EXPECT_TRUE(objects[0].hasChildren);
  EXPECT_FALSE(objects[2].hasChildren);
  EXPECT_FALSE(objects[0].active);
  EXPECT_TRUE(objects[1].active);
  EXPECT_FALSE(objects[1].inActiveTree) << "under an inactive parent";
  EXPECT_EQ(objects[3].id, buoy.GetInstanceID());
  EXPECT_TRUE(objects[3].inActiveTree);
}

// Every island as the game builds it: the tree reaches every object once, every component's
// fields can be read, and an edit made through the listing reaches the live ship.
class DevInspectorIslandsTest : public IslandsFixture {};

TEST_F(DevInspectorIslandsTest, ListsEveryObjectOfEveryIslandAndEditsTheLiveShip) {
  for (int island = 0; island < 7; ++island) {
    SCOPED_TRACE("scene " + std::to_string(island));
    ASSERT_TRUE(rt().LoadSceneNow(island));
    rt().RunFrames(3, 0.02f);
    engine::Scene& scene = rt().GetScene();
    std::vector<engine::GameObject*> all;
    scene.AllObjects(all);
    size_t live = 0;
    // Objects marked for destruction may still be in the scene's list, so they are left out of the
    // count that the listing has to match.
    for (engine::GameObject* object : all) live += object->IsPendingDestroy() ? 0 : 1;
    const std::vector<InspectorObject> listed = DevInspector::Objects(scene);
    EXPECT_EQ(listed.size(), live);
    std::vector<int> ids;
    for (const InspectorObject& object : listed) ids.push_back(object.id);
    // Sorting puts equal ids side by side, where adjacent_find sees them. Unique ids together with
    // the matching count rule out one object listed twice hiding another left out.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "an object listed twice";
    // The fields are read and dropped: this pass only has to get through every component of the
    // island.
    for (engine::GameObject* object : all)
      for (const auto& component : object->Components()) (void)DevInspector::Fields(*component);

    auto* movement = GameData::Instance()->character->GetComponent<CharacterMovement>();
    ASSERT_NE(movement, nullptr);
    const int speed = movement->speed;
    ASSERT_TRUE(DevInspector::Step(*movement, "speed", 3.0));
    EXPECT_EQ(movement->speed, speed + 3);
  }
}

}  // namespace
}  // namespace game::testing
