// The in-place callable holder (tween callbacks, getters and setters): in place or on the heap,
// copies and moves keep exactly one owner of the captured state each, empty sources make empty
// holders, and arguments and results pass through.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include <string>

#include "engine/core/InlineFunction.h"
#include "engine/tween/TweenCallback.h"

using engine::InlineFunction;
using engine::TweenCallback;

namespace {

TEST(TweenCallback, EmptySourcesMakeEmptyCallbacks) {
  EXPECT_FALSE(TweenCallback());
  EXPECT_FALSE(TweenCallback(nullptr));
  EXPECT_FALSE(TweenCallback(std::function<void()>())) << "an empty std::function is no callback";
  void (*none)() = nullptr;
  EXPECT_FALSE(TweenCallback(none));
  int calls = 0;
  TweenCallback set([&calls] { ++calls; });
  ASSERT_TRUE(set);
  set();
  set = nullptr;
  EXPECT_FALSE(set);
  EXPECT_EQ(calls, 1);
}

// The same rules whether the callable is kept in place or is too large and goes to the heap.
template <std::size_t Padding>
void CheckOwnership() {
  auto state = std::make_shared<int>(0);
  {
    std::array<char, Padding> padding{};
    TweenCallback first([state, padding] { *state += 1 + padding[0]; });
    EXPECT_EQ(state.use_count(), 2);
    TweenCallback copy = first;
    EXPECT_EQ(state.use_count(), 3) << "a copy holds its own capture";
    TweenCallback moved = std::move(first);
    EXPECT_FALSE(first);  // NOLINT: a moved-from callback reads as empty
    EXPECT_EQ(state.use_count(), 3) << "a move hands the capture over";
    copy();
    moved();
    EXPECT_EQ(*state, 2);
    copy = moved;  // the old capture goes, a new copy comes
    EXPECT_EQ(state.use_count(), 3);
    moved = TweenCallback();
    EXPECT_EQ(state.use_count(), 2);
  }
  EXPECT_EQ(state.use_count(), 1) << "every capture is released";
}

TEST(TweenCallback, CopiesAndMovesKeepOneOwnerPerCaptureInPlaceAndOnTheHeap) {
  CheckOwnership<8>();
  CheckOwnership<TweenCallback::kInlineBytes * 2>();
}

TEST(InlineFunction, PassesArgumentsAndConvertsResultsInPlaceAndOnTheHeap) {
  std::array<char, 200> large{};
  large[0] = 2;
  const InlineFunction<float(int)> small = [](int x) { return x * 3; };  // int result to float
  const InlineFunction<float(int)> big = [large](int x) { return x * large[0]; };
  EXPECT_FLOAT_EQ(small(5), 15.0f);
  EXPECT_FLOAT_EQ(big(5), 10.0f);
  std::string seen;
  InlineFunction<void(const std::string&)> keep = [&seen](const std::string& s) { seen = s; };
  keep("sea");
  EXPECT_EQ(seen, "sea");
}

}  // namespace
