// A content template's reused copy gets every serialised field back as a new copy has it, the
// ones the file leaves at the type's defaults included, written into the storage it already has.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "tests/support/ContentFolderTest.h"

using namespace engine;

namespace {

enum class Mood { Calm = 0, Angry = 1 };

// Mixes fields that own heap storage (text, list, curve) with plain values and references, since a
// reused copy has to restore all of them.
class Loaded : public Component {
 public:
  std::string label;
  std::vector<int> list;
  AnimationCurve curve;
  Quaternion turn;
  Mood mood = Mood::Calm;
  // No template below sets this, so a reused copy must return to 3 even after the test has changed
  // it to 7.
  float notInFile = 3.0f;
  Ref<GameObject> part;
  TemplateRef fx;

  void Fields(FieldVisitor& v) override {
    v.Field("label", label);
    v.Field("list", list);
    v.Field("curve", curve);
    v.Field("turn", turn);
    v.Field("mood", mood);
    v.Field("notInFile", notInFile);
    v.Field("part", part);
    v.Field("fx", fx);
  }
  // Does nothing, so the restored values checked below cannot come from the component itself.
  void ResetForReuse() {}
};

}  // namespace

template <>
struct engine::EnumTraits<Mood> {
  static constexpr EnumName kNames[] = {{0, "Calm"}, {1, "Angry"}};
};

namespace {

class ReusedTemplateFields : public tests::ContentFolderTest {
 protected:
  static void SetUpTestSuite() { ComponentRegistry::Global().Register<Loaded>("Loaded"); }
  void SetUp() override {
    ContentFolderTest::SetUp();
    Write("templates/fx.json", R"({"name": "Fx"})");
    // Sets the mood to Calm, while the shot template below overrides it with Angry for its child.
    // The two differ so that a copy restored from this file alone would be noticed.
    Write("templates/part.json", R"({"name": "Part", "scale": [2, 2, 2],
      "components": [{"type": "Loaded", "label": "part", "mood": "Calm"}]})");
    // The label is too long for the usual in-object string buffer, which gives the later
    // comparison of storage addresses a meaning. "part": 2 names the child by its id in this file,
    // and every copy must turn that into its own child.
    Write("templates/shot.json", R"({"id": 1, "name": "Shot", "layer": 4,
      "components": [{"type": "Loaded", "label": "a template label long enough for the heap",
                      "list": [1, 2, 3], "curve": {"keys": [[0, 0], [1, 2, 0, 0]]},
                      "turn": [10, 37, 5], "mood": "Angry", "part": 2, "fx": "fx"}],
      "children": [{"id": 2, "template": "part", "rotation": [0, 33, 0],
                    "components": [{"type": "Loaded", "mood": "Angry"}]}]})");
    rt();
  }
  // Returns null when the template does not load, which the callers' assertions catch.
  GameObject* Spawn() {
    auto tmpl = runtime_->Content().LoadTemplate("shot");
    return tmpl ? runtime_->GetScene().Instantiate(*tmpl, {}, Quaternion::Identity()) : nullptr;
  }
  // Compares with exact equality, floats included. The part reference is left out because two
  // copies rightly point to different children; the test checks it separately.
  static void ExpectSame(const Loaded& a, const Loaded& b, const char* which) {
    SCOPED_TRACE(which);
    EXPECT_EQ(a.label, b.label);
    EXPECT_EQ(a.list, b.list);
    EXPECT_EQ(a.curve, b.curve);
    EXPECT_EQ(a.turn.x, b.turn.x) << "rotations come back exactly, not through Euler angles";
    EXPECT_EQ(a.turn.y, b.turn.y);
    EXPECT_EQ(a.turn.w, b.turn.w);
    EXPECT_EQ(a.mood, b.mood);
    EXPECT_EQ(a.notInFile, b.notInFile);
    EXPECT_EQ(a.fx.name, b.fx.name);
    EXPECT_EQ(a.fx.Get(), b.fx.Get());
  }
};

TEST_F(ReusedTemplateFields, AReusedCopyMatchesANewOneFieldForField) {
  GameObject* used = Spawn();
  // Stays alive and unchanged throughout, so it serves as the model of a new copy.
  GameObject* fresh = Spawn();
  ASSERT_TRUE(used && fresh);
  ASSERT_TRUE(runtime_->Content().Reports().empty()) << runtime_->Content().Reports().front();
  runtime_->Frame(0.02f);

  // The previous life changes everything, within the room its storage has or beyond it.
  Loaded& shot = *used->GetComponent<Loaded>();
  shot.label.assign("short");
  // Two more elements make five, which may move the list to a larger block. The addresses are
  // therefore taken after all the changes, just before the object is destroyed.
  shot.list.push_back(4);
  shot.list.push_back(5);
  shot.curve.AddKey(0.5f, 9.0f);
  shot.turn = Quaternion::Identity();
  shot.mood = Mood::Calm;
  shot.notInFile = 7.0f;
  shot.part = nullptr;
  shot.fx = {};
  GameObject& part = used->transform().GetChild(0)->gameObject();
  part.GetComponent<Loaded>()->mood = Mood::Calm;
  part.transform().SetLocalScale({1, 1, 1});
  part.transform().SetLocalRotation(Quaternion::Identity());
  const char* labelStorage = shot.label.data();
  const int* listStorage = shot.list.data();
  const Keyframe* curveStorage = shot.curve.Keys().data();
  runtime_->GetScene().Destroy(*used);
  runtime_->Frame(0.02f);

  GameObject* reused = Spawn();
  // An assertion, not an expectation: if another object came back, comparing storage addresses
  // below would mean nothing.
  ASSERT_EQ(reused, used);
  const Loaded& again = *reused->GetComponent<Loaded>();
  const Loaded& model = *fresh->GetComponent<Loaded>();
  ExpectSame(again, model, "root");
  EXPECT_EQ(again.label.data(), labelStorage) << "the text was written into its own room";
  EXPECT_EQ(again.list.data(), listStorage);
  EXPECT_EQ(again.curve.Keys().data(), curveStorage);
  // The reference was cleared in the previous life. It must now point to this copy's child, and
  // the model's to the model's own child.
  GameObject& partAgain = reused->transform().GetChild(0)->gameObject();
  EXPECT_EQ(again.part.Get(), &partAgain);
  EXPECT_EQ(model.part.Get(), &fresh->transform().GetChild(0)->gameObject());

  const GameObject& modelPart = fresh->transform().GetChild(0)->gameObject();
  ExpectSame(*partAgain.GetComponent<Loaded>(), *modelPart.GetComponent<Loaded>(), "part");
  // part.json says Calm and the previous life also left Calm, so Angry shows that the shot
  // template's override was applied again on top.
  EXPECT_EQ(partAgain.GetComponent<Loaded>()->mood, Mood::Angry)
      << "the override, not the part's own";
  EXPECT_EQ(partAgain.Name(), "Part");
  // The previous life set the scale to 1, so 2 shows that the transform is restored along with the
  // component fields.
  EXPECT_EQ(partAgain.transform().LocalScale().x, 2.0f);
  EXPECT_EQ(partAgain.transform().LocalRotation().y, modelPart.transform().LocalRotation().y);
  EXPECT_EQ(reused->Layer(), 4);
}

}  // namespace
