// Content that would exhaust the stack or hang the loader: templates that contain themselves,
// objects nested without end, JSON nested thousands deep, scene files that cannot be built.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/content/JsonFields.h"
#include "engine/content/JsonText.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "tests/support/ContentFolderTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

enum class Flag { Red = 0, Black = 2 };

}  // namespace

template <>
struct EnumTraits<Flag> {
  static constexpr EnumName kNames[] = {{0, "Red"}, {2, "Black"}};
};

namespace {

std::string Repeat(const std::string& part, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

// `levels` objects, each the only child of the one before.
std::string NestedChildren(int levels) {
  return R"({"objects": [)" + Repeat(R"({"name": "deep", "children": [)", levels) +
         Repeat("]}", levels) + "]}";
}

// One object with `levels` - 1 levels of single children below it.
std::string NestedObject(int levels) {
  return Repeat(R"({"name": "level", "children": [)", levels - 1) + R"({"name": "top"})" +
         Repeat("]}", levels - 1);
}

// A content folder of its own, filled by each test.
class ContentSafety : public tests::ContentFolderTest {
 protected:
  void SetUp() override {
    ContentFolderTest::SetUp();
    fs::create_directories(root_ / "scenes");
    fs::create_directories(root_ / "templates");
  }
  bool Reported(std::string_view needle) {
    const auto& reports = rt().Content().Reports();
    return std::any_of(reports.begin(), reports.end(),
                       [&](const std::string& r) { return r.find(needle) != std::string::npos; });
  }
  GameObject* Build(const std::string& text) {
    return rt().Content().BuildFromText(text, "test.json", rt().GetScene());
  }
};

struct CycleCase {
  const char* what;
  std::vector<std::pair<const char*, const char*>> templates;  // name, text
};

class TemplateCycle : public ContentSafety, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(TemplateCycle, IsRefusedWhereItClosesAndTheRestIsBuilt) {
  for (const auto& [name, text] : GetParam().templates)
    Write(std::string("templates/") + name + ".json", text);
  LogCapture log;
  GameObject* root = Build(R"({"objects": [{"name": "placed", "template": "a"}]})");
  ASSERT_NE(root, nullptr) << GetParam().what;
  EXPECT_TRUE(Reported("contains itself")) << GetParam().what;
  EXPECT_LT(rt().GetScene().ObjectCount(), 10u) << GetParam().what;
  // Built again (no longer inside the chain) it is refused again, not remembered as broken.
  rt().Content().ClearReports();
  ASSERT_NE(Build(R"({"objects": [{"template": "a"}]})"), nullptr);
  EXPECT_TRUE(Reported("contains itself")) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateCycle,
    ::testing::Values(
        CycleCase{"itself at its root", {{"a", R"({"name": "A", "template": "a"})"}}},
        CycleCase{"itself as a child",
                  {{"a", R"({"name": "A", "children": [{"name": "inner", "template": "a"}]})"}}},
        CycleCase{"each other",
                  {{"a", R"({"name": "A", "children": [{"template": "b"}]})"},
                   {"b", R"({"name": "B", "children": [{"template": "a"}]})"}}}),
    [](const ::testing::TestParamInfo<CycleCase>& info) {
      std::string name;
      for (const char* c = info.param.what; *c; ++c) name += std::isalnum(*c) ? *c : '_';
      return name;
    });

TEST_F(ContentSafety, ATemplateUsedTwiceSideBySideIsNoCycle) {
  Write("templates/leaf.json", R"({"name": "Leaf"})");
  Write("templates/pair.json",
        R"({"name": "Pair", "children": [{"template": "leaf"}, {"template": "leaf"}]})");
  LogCapture log;
  GameObject* root = Build(R"({"objects": [{"template": "pair"}]})");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(rt().Content().Reports().empty()) << rt().Content().Reports().front();
  EXPECT_EQ(root->transform().ChildCount(), 2);
}

TEST_F(ContentSafety, ObjectsNestDeeplyOnlyUpToTheLimit) {
  LogCapture log;
  // Within the limit every level is built.
  ASSERT_NE(Build(NestedChildren(30)), nullptr);
  EXPECT_TRUE(rt().Content().Reports().empty()) << rt().Content().Reports().front();
  EXPECT_EQ(rt().GetScene().ObjectCount(), 30u);

  // Deeper, through a template whose own file is shallow enough: cut off there, reported.
  Write("templates/tower.json", NestedObject(40));
  rt().Content().ClearReports();
  Build(R"({"objects": [)" + Repeat(R"({"children": [)", 20) + R"({"template": "tower"})" +
        Repeat("]}", 20) + "]}");
  EXPECT_TRUE(Reported("objects nested deeper than 48 levels"));
  // The entry that places the template and the template's root are one object on two levels.
  EXPECT_EQ(rt().GetScene().ObjectCount(), 30u + ContentLoader::kMaxObjectNesting - 1);
}

TEST_F(ContentSafety, JsonNestedThousandsDeepIsRefusedBeforeItIsRead) {
  LogCapture log;
  EXPECT_EQ(Build(NestedChildren(10'000)), nullptr);
  EXPECT_TRUE(Reported("test.json: nested deeper than"));
  EXPECT_EQ(rt().GetScene().ObjectCount(), 0u);

  struct Record {
    int n = 5;
    void Fields(FieldVisitor& v) { v.Field("n", n); }
  } record;
  std::vector<std::string> reports;
  const std::string deep = R"({"n": 1, "x": )" + Repeat("[", 100'000) + Repeat("]", 100'000) + "}";
  EXPECT_FALSE(ReadJsonFields(deep, "table", record, &reports));
  EXPECT_EQ(record.n, 5);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("table: nested deeper than"), std::string::npos) << reports[0];
}

// Values a record cannot mean are refused with the field named and the default kept.
TEST(JsonFieldValues, NonFiniteNumbersAndUnknownEnumerationNumbersAreRefused) {
  struct Record {
    float speed = 1.0f;
    Flag flag = Flag::Red;
    void Fields(FieldVisitor& v) {
      v.Field("speed", speed);
      v.Field("flag", flag);
    }
  };
  const struct {
    const char* text;
    const char* report;
  } refused[] = {
      // Fits a double, not a float: it would read as infinity.
      {R"({"speed": 1e39})", "speed: number out of range"},
      {R"({"speed": -1e39})", "speed: number out of range"},
      {R"({"flag": 1})", "flag: unknown value 1"},
      {R"({"flag": 99999999999})", "flag: unknown value 99999999999"},
  };
  for (const auto& c : refused) {
    LogCapture log;
    Record record;
    std::vector<std::string> reports;
    EXPECT_TRUE(ReadJsonFields(c.text, "t", record, &reports));
    ASSERT_EQ(reports.size(), 1u) << c.text;
    EXPECT_NE(reports[0].find(c.report), std::string::npos) << reports[0];
    EXPECT_EQ(record.speed, 1.0f);
    EXPECT_EQ(record.flag, Flag::Red);
  }
  Record record;
  EXPECT_TRUE(ReadJsonFields(R"({"speed": 3.4e38, "flag": 2})", "t", record));
  EXPECT_EQ(record.speed, 3.4e38f);
  EXPECT_EQ(record.flag, Flag::Black) << "a number that a name stands for still reads";
}

TEST(JsonText, NestingIsCountedOutsideStringsOnly) {
  EXPECT_TRUE(JsonNestingWithin("[[[]]]", 3));
  EXPECT_FALSE(JsonNestingWithin("[[[[]]]]", 3));
  EXPECT_FALSE(JsonNestingWithin(R"({"a": {"b": [{}]}})", 3));
  EXPECT_TRUE(JsonNestingWithin(R"(["[[[[[[", "\"[[[[[", "\\"])", 1));
  EXPECT_TRUE(JsonNestingWithin("]]]]][[", 2)) << "stray closers do not go below zero";
  EXPECT_TRUE(
      ParseJsonText(Repeat("[", kMaxJsonNesting) + Repeat("]", kMaxJsonNesting)).is_array());
  std::string error;
  EXPECT_TRUE(ParseJsonText("{", &error).is_discarded());
  EXPECT_EQ(error, "not valid JSON");
}

// Scene files that cannot be built: the load stops with the file named and the current scene
// stays; nothing runs an empty scene.
TEST_F(ContentSafety, ASceneThatCannotBeBuiltStopsTheLoadAndKeepsTheCurrentScene) {
  Write("scenes/scenes.json",
        R"({"scenes": ["good.json", "missing.json", "empty.json", "malformed.json",
                       "no_objects.json", "array.json", "empty_list.json"]})");
  Write("scenes/good.json", R"({"objects": [{"id": 1, "name": "Harbour"}]})");
  Write("scenes/empty.json", "");
  Write("scenes/malformed.json", R"({"objects": [{"name": )");
  Write("scenes/no_objects.json", R"({"things": []})");
  Write("scenes/array.json", "[]");
  Write("scenes/empty_list.json", R"({"objects": []})");
  LogCapture log;
  ASSERT_TRUE(rt().LoadSceneNow(0));
  const struct {
    int scene;
    const char* report;
  } cases[] = {{1, "scenes/missing.json: file not found"},
               {2, "scenes/empty.json: not valid JSON"},
               {3, "scenes/malformed.json: not valid JSON"},
               {4, "scenes/no_objects.json: objects: expected an array"},
               {5, "scenes/array.json: objects: expected an array"},
               {6, "scenes/empty_list.json: objects: the scene has no objects"}};
  int failures = 0;
  for (const auto& c : cases) {
    rt().Content().ClearReports();
    EXPECT_FALSE(rt().LoadSceneNow(c.scene)) << c.report;
    EXPECT_TRUE(Reported(c.report)) << c.report;
    EXPECT_EQ(rt().ActiveSceneNumber(), 0) << c.report;
    EXPECT_NE(rt().GetScene().FindById(1), nullptr) << c.report << ": the current scene stays";
    EXPECT_EQ(rt().FailedSceneLoads(), ++failures);
  }
  // A load asked for during play goes the same way.
  rt().LoadScene(2);
  rt().Frame(0.1f);
  EXPECT_EQ(rt().ActiveSceneNumber(), 0);
  EXPECT_NE(rt().GetScene().FindById(1), nullptr);
  EXPECT_TRUE(rt().LoadSceneNow(0)) << "a good scene still loads";
}

}  // namespace
}  // namespace engine
