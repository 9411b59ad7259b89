// Destroyed objects' memory carries the next objects of their size; what the game sees of a new
// object must not change for it: its own id and handle, stale references reading none, and the
// whole lifecycle.

#include "engine/scene/RecycledMemory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

class Cannonball : public Component {
 public:
  int damage = 0;
  void Awake() override { calls.push_back("Awake " + std::to_string(damage)); }
  void OnEnable() override { calls.push_back("OnEnable"); }
  void Start() override { calls.push_back("Start"); }
  void OnDestroy() override { calls.push_back("OnDestroy"); }
};

TEST(RecycledMemory, AFreedBlockServesTheNextOfItsSize) {
  RecyclingScope recycling(true);  // sanitizer builds recycle only inside such a scope
  void* first = RecycledAllocate(40);
  const std::size_t kept = RecycledBlocksKept();
  RecycledFree(first, 40);
  ASSERT_EQ(RecycledBlocksKept(), kept + 1);
  void* second = RecycledAllocate(33);  // the same 48-byte class
  EXPECT_EQ(second, first);
  void* big = RecycledAllocate(1 << 20);  // beyond the classes: the heap's own
  RecycledFree(big, 1 << 20);
  RecycledFree(second, 33);
}

TEST(RecycledMemory, ABlockTakenWithRecyclingOffMayBeKeptOnceItIsOn) {
  void* block = nullptr;
  {
    RecyclingScope off(false);
    block = RecycledAllocate(33);
  }
  RecyclingScope on(true);
  RecycledFree(block, 33);
  void* again = RecycledAllocate(48);  // the whole 48-byte class, written to its end
  EXPECT_EQ(again, block);
  static_cast<char*>(again)[47] = 1;
  RecycledFree(again, 48);
}

TEST(RecycledMemory, AnObjectOnReusedMemoryIsNewInEveryWay) {
  RecyclingScope recycling(true);
  calls.clear();
  Runtime runtime;
  Scene& scene = runtime.GetScene();
  GameObject& old = scene.CreateObject("ball");
  old.AddComponent<Cannonball>().damage = 1;
  const int oldId = old.GetInstanceID();
  Ref<Cannonball> oldRef(old.GetComponent<Cannonball>());
  Ref<GameObject> oldObject(&old);
  scene.Destroy(old);
  runtime.Frame(0.02f);
  ASSERT_FALSE(oldRef);

  calls.clear();
  GameObject& next = scene.CreateObject("ball");
  Cannonball& ball = next.AddComponent<Cannonball>();
  runtime.Frame(0.02f);
  EXPECT_NE(next.GetInstanceID(), oldId);
  EXPECT_FALSE(oldRef) << "a reference to the destroyed ball stays none";
  EXPECT_FALSE(oldObject);
  EXPECT_EQ(ball.damage, 0) << "fields start from their defaults";
  EXPECT_EQ(calls, (std::vector<std::string>{"Awake 0", "OnEnable", "Start"}));
  EXPECT_EQ(scene.FindById(oldId), nullptr);
  EXPECT_EQ(scene.FindById(next.GetInstanceID()), &next);
}

}  // namespace
