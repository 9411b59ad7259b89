/*
 * Tests building scene objects from JSON text, from reading fields to resolving references and
 * reporting mistakes. A registered test component, Tuning, has fields of many kinds, and its
 * Fields method ties JSON keys to members. The fixture feeds text to the runtime's content loader
 * under the name test.json, then looks at the resulting objects and at the loader's list of
 * reports. Two further tests cover templates built by code and writing a plain record to JSON and
 * back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

using namespace engine;

namespace {

enum class Kind { Small = 0, Large = 1 };

// A plain record that is not a component: having a Fields method is enough for it to be an element
// of a list field or to be read and written by itself.
struct Level {
  int price = 0;
  float value = 0;
  void Fields(FieldVisitor& v) {
    v.Field("price", price);
    v.Field("value", value);
  }
};

class Tuning : public Component {
 public:
  float speed = 1;
  int count = 0;
  bool armed = false;
  std::string label;
  Kind kind = Kind::Small;
  Vector3 offset;
  std::vector<Level> levels;
  Ref<GameObject> target;
  Ref<Tuning> partner;
  TemplateRef spawn;
  // Not listed in Fields, so content cannot set it; it changes only in Awake.
  bool awakeSawPartner = false;

  // The names given here are the keys accepted in the JSON. A key without an entry, such as
  // "spedd" in a test below, is reported as an unknown field.
  void Fields(FieldVisitor& v) override {
    v.Field("speed", speed);
    v.Field("count", count);
    v.Field("armed", armed);
    v.Field("label", label);
    v.Field("kind", kind);
    v.Field("offset", offset);
    v.Field("levels", levels);
    v.Field("target", target);
    v.Field("partner", partner);
    v.Field("spawn", spawn);
  }
  // Records whether the reference was already set at this moment. Checking partner after the load
  // could not show that it was resolved before Awake.
  void Awake() override { awakeSawPartner = static_cast<bool>(partner); }
};

class ContentLoading : public ::testing::Test {
 protected:
  // Runs once before the tests of this suite. Without the registration "Tuning" would be an
  // unknown component type, as "Nope" is below.
  static void SetUpTestSuite() { ComponentRegistry::Global().Register<Tuning>("Tuning"); }
  static RuntimeConfig Config() {
    RuntimeConfig config;
    config.assetsDir = SEVEN_ASSETS_DIR;
    return config;
  }
  GameObject* Build(std::string_view text) {
    return runtime.Content().BuildFromText(text, "test.json", runtime.GetScene());
  }
  // Looks for a part of a report, so a test may leave out the file and object prefix.
  bool Reported(std::string_view needle) {
    const auto& reports = runtime.Content().Reports();
    return std::any_of(reports.begin(), reports.end(),
                       [&](const std::string& r) { return r.find(needle) != std::string::npos; });
  }
  // gtest makes a new fixture object for each test, so each one starts with its own runtime, scene
  // and report list, and ids can repeat between tests.
  Runtime runtime{Config()};
};

}  // namespace

// Stands between the two unnamed namespaces because a specialization must be declared in a
// namespace that encloses the template's own. The table links the text in the file to the enum's
// number: "Large" gives 1, which is Kind::Large.
template <>
struct engine::EnumTraits<Kind> {
  static constexpr EnumName kNames[] = {{0, "Small"}, {1, "Large"}};
};

namespace {

TEST_F(ContentLoading, BuildsObjectsWithFieldsIdsAndReferencesResolvedBeforeAwake) {
  LogCapture log;
  // Object 501 refers to 502, which comes later in the text, so its references can only be
  // resolved after both objects exist. "target" and "partner" hold the same id: the field's type
  // decides whether it yields the object or its Tuning component.
  GameObject* first = Build(R"({"objects": [
    {"id": 501, "name": "A", "position": [1, 2, 3], "layer": 13,
     "components": [{"type": "Tuning", "speed": 2.5, "count": 4, "armed": true, "label": "hi",
                     "kind": "Large", "offset": [0, 1, 0],
                     "levels": [{"price": 10, "value": 0.5}, {"price": 15}],
                     "target": 502, "partner": 502}]},
    {"id": 502, "name": "B", "active": false, "components": [{"type": "Tuning"}],
     "children": [{"name": "B child"}]}
  ]})");
  ASSERT_NE(first, nullptr);
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(runtime.Content().Reports().empty()) << runtime.Content().Reports().front();
  auto* a = first->GetComponent<Tuning>();
  EXPECT_EQ(first->GetInstanceID(), 501) << "placed objects keep their file id";
  EXPECT_EQ(first->Layer(), 13);
  EXPECT_FLOAT_EQ(first->transform().Position().y, 2.0f);
  EXPECT_FLOAT_EQ(a->speed, 2.5f);
  EXPECT_EQ(a->count, 4);
  EXPECT_TRUE(a->armed);
  EXPECT_EQ(a->label, "hi");
  EXPECT_EQ(a->kind, Kind::Large);
  ASSERT_EQ(a->levels.size(), 2u);
  EXPECT_EQ(a->levels[1].price, 15);
  EXPECT_FLOAT_EQ(a->levels[1].value, 0.0f) << "absent fields keep their defaults";
  GameObject* b = runtime.GetScene().FindById(502);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->target.Get(), b);
  EXPECT_EQ(a->partner.Get(), b->GetComponent<Tuning>());
  EXPECT_TRUE(a->awakeSawPartner);
  EXPECT_FALSE(b->ActiveSelf());
  EXPECT_EQ(b->transform().ChildCount(), 1);
}

TEST_F(ContentLoading, BadContentIsReportedWithFileAndFieldAndDoesNotStopTheLoad) {
  LogCapture log;
  // One load with many mistakes shows that an error does not hide the later ones. Reports give the
  // file, the path to the component by index, the field and the reason, as in
  // "objects[0].components[1] (Tuning): speed".
  GameObject* first = Build(R"({"objects": [
    {"id": 1, "components": [{"type": "Nope"}, {"type": "Tuning", "speed": "fast", "count": 1.5,
                                                  "kind": "Huge", "target": 999, "spedd": 1,
                                                  "spawn": "missing/template"}]},
    {"id": 2, "name": "still built"}
  ]})");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Reported("test.json: objects[0].components[0]: unknown component type \"Nope\""));
  EXPECT_TRUE(Reported("test.json: objects[0].components[1] (Tuning): speed: expected a number"));
  EXPECT_TRUE(Reported("(Tuning): count: expected a whole number"));
  EXPECT_TRUE(Reported("(Tuning): kind: unknown value \"Huge\""));
  EXPECT_TRUE(Reported("(Tuning): target: no object with id 999"));
  EXPECT_TRUE(Reported("(Tuning): spedd: unknown field"));
  EXPECT_TRUE(Reported("templates/missing/template.json: file not found"));
  EXPECT_NE(runtime.GetScene().FindById(2), nullptr);
  EXPECT_FLOAT_EQ(first->GetComponent<Tuning>()->speed, 1.0f) << "bad values leave the default";
  EXPECT_GT(log.Count(LogLevel::Error), 0);
}

TEST_F(ContentLoading, NotJsonIsReported) {
  LogCapture log;
  // Text that does not parse yields no object at all, unlike the bad fields above, which still
  // leave a built object.
  EXPECT_EQ(Build("{ objects: oops"), nullptr);
  EXPECT_TRUE(Reported("test.json: not valid JSON"));
}

TEST_F(ContentLoading, CodeTemplatesInstantiateWithFreshIdsAtAPose) {
  // The builder sets no position, so the pose checked below comes from Instantiate. It returns the
  // root, and the child is attached through the root's transform.
  auto tmpl = Template::FromBuilder("probe", [](Scene& scene, Transform* parent) {
    GameObject& root = scene.CreateObject("probe", parent);
    root.AddComponent<Tuning>();
    scene.CreateObject("probe child", &root.transform());
    return &root;
  });
  Scene& scene = runtime.GetScene();
  GameObject* a = scene.Instantiate(*tmpl, {5, 0, 0}, Quaternion::Euler(0, 90, 0));
  GameObject* b = scene.Instantiate(*tmpl, {-5, 0, 0}, Quaternion::Identity());
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
  EXPECT_LT(a->GetInstanceID(), 0) << "runtime copies never collide with file ids";
  EXPECT_FLOAT_EQ(a->transform().Position().x, 5.0f);
  EXPECT_EQ(a->transform().ChildCount(), 1);
}

TEST_F(ContentLoading, JsonFieldsRoundTrip) {
  Level level{42, 1.5f};
  std::string text = WriteJsonFields(level);
  // Starts with price 0 and value 0, so 42 and 1.5 can only have come from the text.
  Level back;
  EXPECT_TRUE(ReadJsonFields(text, "level", back));
  EXPECT_EQ(back.price, 42);
  EXPECT_FLOAT_EQ(back.value, 1.5f);
}

}  // namespace
