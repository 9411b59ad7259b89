/*
 * Checks JSON reading and writing with small sample types that describe themselves through a
 * Fields method. Nothing but Fields names the members, so the keys passed there are the keys in
 * the text for both directions. Polymorphic members also need their class name in the registry,
 * which the fixture fills before the first test runs. Most tests go through the fixture's Read
 * helper and then look at the resulting Doc or at the collected error messages; the last one
 * writes a Doc and reads it back.
 */
#include "game/core/JsonConvert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Currency.h"
#include "game/core/Polymorphic.h"

namespace game {
namespace {

struct Shape {
  virtual ~Shape() = default;
  virtual void Fields(engine::FieldVisitor& v) { v.Field("tag", tag); }
  std::string tag = "none";
};
struct Circle : Shape {
  float radius = 1.0f;
  void Fields(engine::FieldVisitor& v) override {
    // Without the base call "tag" would be an unknown key for a circle: it would be skipped and
    // tag would stay "none".
    Shape::Fields(v);
    v.Field("radius", radius);
  }
};
struct Square : Shape {
  int side = 2;
  void Fields(engine::FieldVisitor& v) override {
    Shape::Fields(v);
    v.Field("side", side);
  }
};

// The defaults 0.5 and "default" are neither zero nor empty, so a test can tell an absent member
// from one that was read as nothing. WrittenTextReadsBack fills a Row by braces in declaration
// order, so moving a field changes what that test writes.
struct Row {
  int level = 0;
  float value = 0.5f;
  std::string name = "default";
  Currency currency = Currency::None;
  void Fields(engine::FieldVisitor& v) {
    v.Field("level", level);
    v.Field("value", value);
    v.Field("name", name);
    v.Field("currency", currency);
  }
};

// Holds one member of each kind the reader has to handle: a number, an array of objects, an object
// held by value, and polymorphic objects both single and in an array.
struct Doc {
  int count = 7;
  std::vector<Row> rows;
  Row single;
  Polymorphic<Shape> main;
  Polymorphic<Shape> other;
  std::vector<Polymorphic<Shape>> shapes;
  void Fields(engine::FieldVisitor& v) {
    v.Field("count", count);
    v.Field("rows", rows);
    v.Field("single", single);
    v.Field("main", main);
    v.Field("other", other);
    v.Field("shapes", shapes);
  }
};

class JsonConvertableReader : public ::testing::Test {
 protected:
  // Runs once for the whole suite. The names are registered short, without namespace or assembly,
  // and the tests look them up from longer "$type" strings.
  static void SetUpTestSuite() {
    JsonTypeRegistry<Shape>::Register<Circle>("Circle");
    JsonTypeRegistry<Shape>::Register<Square>("Square");
  }
  // The label "doc" starts the error messages, which BadTextIsRefusedAsAWhole relies on. An empty
  // optional means that the text was refused; errors may be left null when a test doesn't need the
  // reasons.
  static std::optional<Doc> Read(std::string_view text,
                                 std::vector<std::string>* errors = nullptr) {
    return JsonConvert::DeserializeObject<Doc>(text, "doc", errors);
  }
};

TEST_F(JsonConvertableReader, AbsentMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  // The skipped values are an array and an object, so ignoring a key also means stepping over
  // everything nested in it.
  auto doc = Read(R"({"rows": [{"level": 3}, {"name": "b", "extra": [1, 2]}], "unknown": {}})");
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->count, 7);
  ASSERT_EQ(doc->rows.size(), 2u);
  EXPECT_EQ(doc->rows[0].level, 3);
  EXPECT_EQ(doc->rows[0].name, "default");
  EXPECT_FLOAT_EQ(doc->rows[1].value, 0.5f);
  EXPECT_EQ(doc->rows[1].name, "b");
  EXPECT_FALSE(doc->main);
}

TEST_F(JsonConvertableReader, TypeNameSelectsTheClassWhereverItStands) {
  // "$type" comes last in "main", after members that can't be placed until the class is known. The
  // part before the last dot and the part after the comma don't count: "Seven.Game.Circle,
  // Assembly-CSharp" finds "Circle".
  auto doc = Read(R"({
    "main": {"radius": 3.5, "tag": "m", "$type": "Seven.Game.Circle, Assembly-CSharp"},
    "shapes": [{"side": 9, "$type": "Square, Assembly-CSharp"}, {"$type": "Circle"}]})");
  ASSERT_TRUE(doc);
  ASSERT_NE(doc->main.As<Circle>(), nullptr);
  EXPECT_FLOAT_EQ(doc->main.As<Circle>()->radius, 3.5f);
  EXPECT_EQ(doc->main->tag, "m");
  ASSERT_EQ(doc->shapes.size(), 2u);
  ASSERT_NE(doc->shapes[0].As<Square>(), nullptr);
  EXPECT_EQ(doc->shapes[0].As<Square>()->side, 9);
  ASSERT_NE(doc->shapes[1].As<Circle>(), nullptr);
  // This object holds nothing but its "$type", so radius keeps the default of the class.
  EXPECT_FLOAT_EQ(doc->shapes[1].As<Circle>()->radius, 1.0f);
}

TEST_F(JsonConvertableReader, RefSharesOneObject) {
  // The "$ref" comes before its "$id" in the text.
  auto doc = Read(R"({
    "other": {"$ref": "7"},
    "main": {"side": 5, "$id": "7", "$type": "Square, Assembly-CSharp"},
    "shapes": [{"$ref": "7"}],
    "rows": [{"$id": "r", "level": 4, "name": "first"}],
    "single": {"$ref": "r"}})");
  ASSERT_TRUE(doc);
  ASSERT_NE(doc->main.As<Square>(), nullptr);
  EXPECT_EQ(doc->main.As<Square>()->side, 5);
  // Compares the shared pointers, not the contents: two equal copies would fail here.
  EXPECT_EQ(doc->other.Shared(), doc->main.Shared());
  ASSERT_EQ(doc->shapes.size(), 1u);
  EXPECT_EQ(doc->shapes[0].Shared(), doc->main.Shared());
  // "single" is a Row held by value, so it can't share the object in "rows"; the reference gives
  // it the same values instead.
  EXPECT_EQ(doc->single.level, 4);
  EXPECT_EQ(doc->single.name, "first");
}

TEST_F(JsonConvertableReader, LenientValueForms) {
  auto doc =
      Read(R"({"count": 12.0, "rows": [{"level": "4", "value": "0.25", "currency": "blackmark"},
                                              {"currency": 6}],
                      "shapes": {"$type": "List", "$values": [{"$type": "Circle"}]}})");
  ASSERT_TRUE(doc);
  // 12.0 is accepted because it is whole; 1.5 for the same member is among the refused cases
  // below.
  EXPECT_EQ(doc->count, 12);
  EXPECT_EQ(doc->rows[0].level, 4);
  EXPECT_FLOAT_EQ(doc->rows[0].value, 0.25f);
  EXPECT_EQ(doc->rows[0].currency, Currency::BlackMark);
  // A number is taken as the enum's value, while "blackmark" above was matched by name regardless
  // of case.
  EXPECT_EQ(doc->rows[1].currency, Currency::Rum);
  // The list was wrapped in an object with "$values", and that wrapper's own "$type" isn't looked
  // up as a Shape class: "List" was never registered.
  EXPECT_EQ(doc->shapes.size(), 1u);
}

TEST_F(JsonConvertableReader, BadTextIsRefusedAsAWhole) {
  // The entry without a remark gives the "$id" "a" to two objects, which would leave a "$ref" to
  // "a" ambiguous. The last entry must stay last, since the loop leaves it out and the final check
  // expects it to be read.
  const char* cases[] = {
      R"({"count": )",                                 // not JSON
      R"([1, 2])",                                     // not an object
      R"({"count": "many"})",                          // wrong kind
      R"({"count": 1.5})",                             // not whole
      R"({"count": 99999999999})",                     // out of range
      R"({"rows": {"level": 1}})",                     // not an array
      R"({"rows": [{"currency": "Doubloon"}]})",       // unknown enum name
      R"({"main": {"$type": "Triangle, Assembly"}})",  // unknown class
      R"({"main": {"side": 3}})",                      // members without a class
      R"({"other": {"$ref": "nowhere"}})",             // $ref without $id
      R"({"main": {"$id": "a", "$type": "Circle"}, "other": {"$id": "a", "$type": "Circle"}})",
      R"({"rows": [{"$id": "r", "name": "x"}], "single": {"$ref": "r"},
          "shapes": [{"$id": "s", "$type": "Circle", "tag": "t"}]})",  // fine: control case
  };
  for (size_t i = 0; i + 1 < std::size(cases); ++i) {
    std::vector<std::string> errors;
    EXPECT_FALSE(Read(cases[i], &errors)) << cases[i];
    ASSERT_FALSE(errors.empty()) << cases[i];
    // rfind with start position 0 can match only at the very beginning, so 0 means that the
    // message starts with the label.
    EXPECT_EQ(errors.front().rfind("doc: ", 0), 0u) << errors.front();
  }
  EXPECT_TRUE(Read(cases[std::size(cases) - 1]));
}

// Children are held by value, so a node can't contain itself. That is why a reference to an
// enclosing object has no possible result and must be refused.
struct Node {
  std::vector<Node> children;
  void Fields(engine::FieldVisitor& v) { v.Field("children", children); }
};

TEST_F(JsonConvertableReader, RefToAnEnclosingObjectIsRefused) {
  std::vector<std::string> errors;
  // The reference stands two levels below "root", whose own reading isn't finished at that point.
  auto node = JsonConvert::DeserializeObject<Node>(
      R"({"$id": "root", "children": [{"children": [{"$ref": "root"}]}]})", "tree", &errors);
  EXPECT_FALSE(node);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("$ref"), std::string::npos);
}

TEST_F(JsonConvertableReader, WrittenTextReadsBack) {
  Doc doc;
  doc.count = 3;
  // The quote inside the name has to be escaped on writing, or the text would no longer be JSON.
  // The values checked below differ from the defaults, so a member that was not written would show
  // up.
  doc.rows.push_back(Row{2, 0.75f, "x\"y", Currency::Key});
  auto square = std::make_shared<Square>();
  square->side = 11;
  doc.main.Reset(square);
  const std::string text = JsonConvert::SerializeObject(doc);
  auto back = Read(text);
  ASSERT_TRUE(back) << text;
  EXPECT_EQ(back->count, 3);
  EXPECT_EQ(back->rows[0].name, "x\"y");
  EXPECT_EQ(back->rows[0].currency, Currency::Key);
  ASSERT_NE(back->main.As<Square>(), nullptr);
  EXPECT_EQ(back->main.As<Square>()->side, 11);
  EXPECT_FALSE(back->other);  // written as {} and read back as none
}

}  // namespace
}  // namespace game
