/*
 * Tests an event's list of handlers: calling order, changes made while a raise is running, and
 * removal by token or by the end of a scope. Handlers append to a local vector or counter, so the
 * checks read which ones ran and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Event.h"

using namespace engine;

TEST(Event, HandlersRunInSubscriptionOrder) {
  Event<int> event;
  std::vector<int> seen;
  event.Subscribe([&](int v) { seen.push_back(v); });
  event.Subscribe([&](int v) { seen.push_back(v * 10); });
  event.Raise(2);
  EXPECT_EQ(seen, (std::vector<int>{2, 20}));
}

TEST(Event, UnsubscribeDuringRaiseSkipsTheRemovedHandler) {
  Event<> event;
  std::vector<int> seen;
  // Declared before the first handler, which captures it by reference; the real token is assigned
  // after that handler is subscribed.
  EventToken second;
  event.Subscribe([&] {
    seen.push_back(1);
    event.Unsubscribe(second);
  });
  second = event.Subscribe([&] { seen.push_back(2); });
  event.Raise();
  event.Raise();
  // Two raises give two 1s and no 2. The second raise unsubscribes the same token again, which has
  // no further effect.
  EXPECT_EQ(seen, (std::vector<int>{1, 1}));
  EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, SelfUnsubscribeAndSubscribeDuringRaise) {
  Event<> event;
  std::vector<int> seen;
  EventToken self;
  self = event.Subscribe([&] {
    seen.push_back(1);
    event.Unsubscribe(self);
    event.Subscribe([&] { seen.push_back(3); });  // first called by the next raise
  });
  event.Raise();
  EXPECT_EQ(seen, (std::vector<int>{1}));
  event.Raise();
  EXPECT_EQ(seen, (std::vector<int>{1, 3}));
}

TEST(Event, SubscriptionUnsubscribesWhenDestroyed) {
  Event<int> event;
  int calls = 0;
  {
    Subscription sub(event, [&](int) { ++calls; });
    event.Raise(1);
  }
  event.Raise(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(event.Count(), 0u);
}

// Removed handlers leave their node for the next subscriber; nothing of the old handler may
// live on in it, and its old token must not reach the new one.
TEST(Event, AReusedSlotHoldsOnlyItsNewHandler) {
  Event<> event;
  std::vector<int> seen;
  auto captured = std::make_shared<int>(7);
  EventToken first = event.Subscribe([captured, &seen] { seen.push_back(*captured); });
  event.Subscribe([&] { seen.push_back(2); });
  EventToken stale = first;
  event.Unsubscribe(first);
  // The handler held a second owner of the value, so a count of 1 leaves just the local pointer.
  EXPECT_EQ(captured.use_count(), 1) << "a removed handler's captures go at once";
  event.Subscribe([&] { seen.push_back(3); });
  event.Unsubscribe(stale);
  event.Raise();
  EXPECT_EQ(seen, (std::vector<int>{2, 3}));
  EXPECT_EQ(event.Count(), 2u);
}
