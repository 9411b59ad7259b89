// Interactive sea objects: the state machine, its triggers and the stored progress, across
// restarts of the game.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/LogCapture.h"
#include "engine/prefs/Preferences.h"
#include "game/interactive/FlowingObjectDataMediator.h"
#include "game/interactive/InterractionObjectActionPopup.h"
#include "tests/game/interactive/SeaObjectFixture.h"

namespace game::testing {
namespace {

using engine::TimeSpan;

// waiting -(entered once)-> met: the simplest object that remembers the ship.
constexpr const char* kEnteredOnce = R"({
  "id": "obj.a", "initialState": "waiting",
  "states": [
    {"$type": "State", "id": "waiting",
     "triggers": [{"$type": "EnteredOnceTrigger", "targetState": "met"}]},
    {"$type": "State", "id": "met", "isInterractionAvailable": true}
  ]})";

// idle starts the wait; both an entry and an hour must pass before the object moves on.
constexpr const char* kEnteredAndHour = R"({
  "id": "obj.b", "initialState": "idle",
  "states": [
    {"$type": "State", "id": "idle", "needTimeSet": true,
     "triggers": [{"$type": "EnteredOnceTrigger", "targetState": "done"},
                  {"$type": "TimeExpiredTrigger", "seconds": 3600, "targetState": "done"}]},
    {"$type": "State", "id": "done"}
  ]})";

// The clock starts on entering "wait"; an hour later the object is ready again.
constexpr const char* kHourWait = R"({
  "id": "obj.c", "initialState": "start",
  "states": [
    {"$type": "State", "id": "start",
     "triggers": [{"$type": "AlwaysTrueTrigger", "targetState": "wait"}]},
    {"$type": "State", "id": "wait", "needTimeSet": true,
     "triggers": [{"$type": "TimeExpiredTrigger", "seconds": 3600, "targetState": "ready"}]},
    {"$type": "State", "id": "ready", "isInterractionAvailable": true}
  ]})";

// Gives each test a ready world. Tests about stored progress boot again onto the data directory,
// and Restart then plays the part of closing and reopening the game.
class InteractiveStates : public SeaObjectFixture {
 protected:
  void SetUp() override {
    SeaObjectFixture::SetUp();
    MakeWorld();
  }
  // The time is read before Boot, which starts a new run with its own clock. Objects made before
  // the call belong to the old run, so a test has to make them again and must not use its earlier
  // references.
  void Restart(TimeSpan later = TimeSpan()) {
    const engine::DateTime now = clock().UtcNow();
    Boot(DataDir(), now + later);
    MakeWorld();
  }
};

TEST_F(InteractiveStates, AnEnteredOnceTriggerMovesOnAtTheFirstVisitAndAtOnceAfterARestart) {
  Boot(DataDir());
  MakeWorld();
  FlowingObjectInteraction& object = MakeObject(kEnteredOnce);
  Frames(1);
  EXPECT_EQ(StateOf(object), "waiting");
  SailTo(object);
  EXPECT_EQ(StateOf(object), "met");
  EXPECT_TRUE(object.dataMediator()->IsEnteredOnce());

  // No time passes and the ship does not visit again, so reaching "met" within one frame can only
  // come from the stored progress.
  Restart();
  FlowingObjectInteraction& again = MakeObject(kEnteredOnce);
  Frames(1);
  EXPECT_EQ(StateOf(again), "met");
}

// Both triggers of "idle" name the same target, and in that case they are joined by "and": one
// that holds alone does not move the object.
TEST_F(InteractiveStates, TwoTriggersToOneStateMoveTheObjectOnlyWhenBothHold) {
  struct Case {
    const char* name;
    bool enter;
    double minutes;
    const char* expected;
  } cases[] = {
      {"entered only", true, 10, "idle"},
      {"the hour only", false, 61, "idle"},
      {"both", true, 61, "done"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty store; otherwise the entry made in the first case would count
    // in the second, which must not have one.
    Boot(std::nullopt);
    MakeWorld();
    FlowingObjectInteraction& object = MakeObject(kEnteredAndHour);
    Frames(1);
    if (c.enter) SailTo(object);
    // Moving the clock changes no state by itself; the frame after it is what evaluates the
    // triggers. 61 minutes pass the 3600 s limit, 10 do not.
    clock().AdvanceSeconds(c.minutes * 60.0);
    Frames(1);
    EXPECT_EQ(StateOf(object), c.expected);
  }
}

// Ten minutes run before the restart. Five minutes away make 15, leaving 45; an hour away makes
// 70, so the object is ready in its first frame.
TEST_F(InteractiveStates, AnHourTimerCountsWallTimeAcrossARestart) {
  // Entered ten minutes before the game closed: 50 minutes are left.
  struct Case {
    const char* name;
    double minutesAway;
    bool readyAtStart;
    double minutesToReady;
  } cases[] = {
      {"back after five minutes", 5, false, 45},
      {"back after an hour", 60, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot(DataDir());
    MakeWorld();
    // Both cases share one data directory, so the progress of the first, which ended in "ready",
    // has to go before the second begins.
    prefs().DeleteAll();
    MakeObject(kHourWait);
    // This frame takes the object from "start" to "wait", and entering "wait" stores the date the
    // hour is counted from.
    Frames(1);
    clock().AdvanceSeconds(600);
    Frames(1);
    Restart(TimeSpan::FromMinutes(c.minutesAway));
    FlowingObjectInteraction& object = MakeObject(kHourWait);
    Frames(1);
    EXPECT_EQ(StateOf(object) == "ready", c.readyAtStart);
    if (c.readyAtStart) continue;
    // Stops one second short: 600 + 300 + 2699 = 3599 s. The next second makes exactly 3600, which
    // already counts as expired.
    clock().AdvanceSeconds(c.minutesToReady * 60.0 - 1.0);
    Frames(1);
    EXPECT_EQ(StateOf(object), "wait");
    clock().AdvanceSeconds(1.0);
    Frames(1);
    EXPECT_EQ(StateOf(object), "ready") << "fires on the frame update, without any data change";
  }
}

// State "a" does not ask for the time to be set, so no start date is stored and even a wait of
// 999999 seconds, over eleven days, does not hold the object back.
TEST_F(InteractiveStates, ATimeTriggerWithoutAStartDateIsSuitableAtOnce) {
  FlowingObjectInteraction& object = MakeObject(R"({
    "id": "obj.d", "initialState": "a",
    "states": [
      {"$type": "State", "id": "a",
       "triggers": [{"$type": "TimeExpiredTrigger", "seconds": 999999, "targetState": "b"}]},
      {"$type": "State", "id": "b"}
    ]})");
  Frames(1);
  EXPECT_EQ(StateOf(object), "b");
}

TEST_F(InteractiveStates, AResetStateWipesTheProgressAndTheObjectStartsOver) {
  FlowingObjectInteraction& object = MakeObject(R"({
    "id": "obj.e", "initialState": "fresh",
    "states": [
      {"$type": "State", "id": "fresh",
       "triggers": [{"$type": "EnteredOnceTrigger", "targetState": "used"}]},
      {"$type": "State", "id": "used", "needTimeSet": true,
       "triggers": [{"$type": "TimeExpiredTrigger", "seconds": 60, "targetState": "reset"}]},
      {"$type": "ProgressResetState", "id": "reset",
       "triggers": [{"$type": "AlwaysTrueTrigger", "targetState": "fresh"}]}
    ]})");
  Frames(1);
  SailTo(object);
  ASSERT_EQ(StateOf(object), "used");
  // Keys are the object id followed directly by a suffix, with no separator between them.
  ASSERT_TRUE(prefs().HasKey("obj.ewaiting_started_date"));
  // The ship has to leave first, so that sailing back at the end is a new entry and can set the
  // wiped flag again.
  SailAway();
  clock().AdvanceSeconds(61);
  // One frame is enough for the whole chain: the expired minute leads from "used" to "reset",
  // which wipes the progress, and its trigger that is always true leads on to "fresh".
  Frames(1);
  EXPECT_EQ(StateOf(object), "fresh");
  EXPECT_FALSE(object.dataMediator()->IsEnteredOnce());
  EXPECT_FALSE(prefs().HasKey("obj.eis_entered_once"));
  EXPECT_FALSE(prefs().HasKey("obj.ewaiting_started_date"));
  EXPECT_EQ(object.dataMediator()->WaitingStartDate(), engine::DateTime::MinValue());
  // The list keeps only the state bookkeeping written after the reset.
  EXPECT_EQ(prefs().GetString("marked_keys" + std::string("obj.e")), R"(["obj.ecurrent_state"])");

  SailTo(object);
  EXPECT_EQ(StateOf(object), "used") << "the wiped flag is set again by the next visit";
}

TEST_F(InteractiveStates, ResetProgressLeavesAnEmptyKeyListAndClearedFlags) {
  FlowingObjectDataMediator data;
  data.Initialize("obj.f", {});
  data.SetIsEnteredOnce(true);
  // Each of these setters writes a key of its own and adds it to the object's list of used keys,
  // which is what the reset has to clear.
  data.MarkActionApplied("help");
  data.SetWaitingStartDate(clock().UtcNow());
  prefs().SetInt(
      "obj.g"
      "is_entered_once",
      1);  // another object's key is never touched
  data.ResetProgress();
  // The list itself stays in the store as an empty JSON array; it is not deleted with the keys it
  // named.
  EXPECT_EQ(prefs().GetString("marked_keysobj.f"), "[]");
  EXPECT_FALSE(data.IsEnteredOnce());
  EXPECT_FALSE(data.IsActionApplied("help"));
  EXPECT_EQ(data.WaitingStartDate(), engine::DateTime::MinValue());
  EXPECT_EQ(prefs().GetInt("obj.gis_entered_once"), 1);
}

// The used-key list reads as the JSON writer writes it, for plain ids and for ids that need
// escaping alike, and it reads back whole after a restart.
TEST_F(InteractiveStates, TheUsedKeyListIsStoredAsJsonTheWriterWouldWrite) {
  // The second id holds quotes and a backslash, which JSON must escape; the third holds a two-byte
  // UTF-8 letter, which the writer leaves as it is.
  for (const std::string id : {"obj.k", "obj.\"q\"\\", "obj.\xc3\xa9"}) {
    SCOPED_TRACE(id);
    FlowingObjectDataMediator data;
    data.Initialize(id, {});
    data.SetIsEnteredOnce(true);
    data.MarkActionApplied("help");
    data.SetCurrentStateId("met");
    nlohmann::json expected = nlohmann::json::array();
    for (const std::string& key : data.usedKeys) expected.push_back(key);
    // One key each for the entry flag, the applied action and the current state.
    EXPECT_EQ(data.usedKeys.size(), 3u);
    EXPECT_EQ(prefs().GetString(data.MarkedKeysKey()), expected.dump());

    // A second mediator with the same id has only the store to read from, so equal lists show that
    // the escaped text was parsed back correctly.
    FlowingObjectDataMediator again;
    again.Initialize(id, {});
    EXPECT_EQ(again.usedKeys, data.usedKeys);
    EXPECT_FALSE(again.HasMalformedData());
  }
}

TEST_F(InteractiveStates, TheWaitingDateIsStoredAsAUtcWordAndReadBackExactly) {
  FlowingObjectDataMediator data;
  data.Initialize("obj.h", {});
  // The offset is five hours ahead when the date is written and three behind when it is read. A
  // date stored in local time would come back eight hours off.
  clock().SetUtcOffset(TimeSpan::FromHours(5));
  const engine::DateTime now = clock().UtcNow();
  data.SetWaitingStartDate(now);
  const int64_t word = std::stoll(prefs().GetString("obj.hwaiting_started_date"));
  // The cast to unsigned keeps the shift from spreading the sign bit, so just the two top bits of
  // the word remain.
  EXPECT_EQ(static_cast<uint64_t>(word) >> 62, 1u) << "kind bits 01: UTC";
  clock().SetUtcOffset(TimeSpan::FromHours(-3));  // a change of time zone shifts nothing
  EXPECT_EQ(data.WaitingStartDate(), now);
}

TEST_F(InteractiveStates, ARestartResumesTheStoredStateAndShowsNoAcceptedPopupAgain) {
  constexpr const char* kFlow = R"({
    "id": "obj.i", "initialState": "calling",
    "actions": [{"$type": "ActionMediator", "id": "help",
                 "actions": [{"$type": "AddCoinsAction", "count": 10, "id": "obj.i"}]}],
    "states": [
      {"$type": "State", "id": "calling", "isInterractionAvailable": true,
       "triggers": [{"$type": "ActionCompletedTrigger", "actionIdSource": "help",
                     "targetState": "thanks"}]},
      {"$type": "PopupShowState", "id": "thanks", "actionMediator": "help",
       "triggers": [{"$type": "AcceptPopupTrigger", "targetState": "gone"}]},
      {"$type": "State", "id": "gone"}
    ]})";
  Boot(DataDir());
  MakeWorld();
  FlowingObjectInteraction& object = MakeObject(kFlow);
  Frames(1);
  // Applies the only action directly, without the ship or the dialog. It pays the 10 coins and
  // completes "help", which moves the object to "thanks" before the call returns.
  object.ApplyAction(object.dataMediator()->actions.front());
  ASSERT_EQ(StateOf(object), "thanks");
  // Restarts while the popup is still unclaimed, so "thanks" is the stored state and entering it
  // again has to show the popup.
  Restart();
  FlowingObjectInteraction& resumed = MakeObject(kFlow);
  Frames(1);
  EXPECT_EQ(StateOf(resumed), "thanks") << "a popup not yet claimed comes back";
  auto* popup = scene().FindObjectOfType<InterractionObjectActionPopup>();
  ASSERT_NE(popup, nullptr);
  // Closing counts as accepting and moves the state at once, with no frame needed.
  popup->Close();
  EXPECT_EQ(StateOf(resumed), "gone");

  Restart();
  FlowingObjectInteraction& done = MakeObject(kFlow);
  Frames(1);
  EXPECT_EQ(StateOf(done), "gone");
  EXPECT_EQ(scene().FindObjectOfType<InterractionObjectActionPopup>(), nullptr);
  // The new run reads the stored wallet. Had either restart applied the action again, the count
  // would be 20 or more.
  EXPECT_EQ(wallet_->GetCount(Currency::Gold), 10) << "paid once, never again by a restart";
}

TEST_F(InteractiveStates, ClosingAnyRewardPopupWakesEveryObjectWaitingOnOne) {
  // Builds an object with a single popup trigger, so that the three below differ only in their id
  // and their number of seconds.
  auto waiting = [](const std::string& id, int seconds) {
    return R"({"id": ")" + id + R"(", "initialState": "wait", "states": [
      {"$type": "State", "id": "wait", "triggers": [
        {"$type": "AcceptPopupTrigger", "seconds": )" +
           std::to_string(seconds) + R"(, "targetState": "next"}]},
      {"$type": "State", "id": "next"}]})";
  };
  FlowingObjectInteraction& first = MakeObject(waiting("obj.j", 9999), {0, 0, 100});
  FlowingObjectInteraction& second = MakeObject(waiting("obj.k", 120), {0, 0, 200});
  FlowingObjectInteraction& never = MakeObject(waiting("obj.l", 10000), {0, 0, 300});
  Frames(1);
  // Raises the shared event without any popup on screen. A close counts as 9999 seconds waited, so
  // limits of 9999 and 120 are met and 10000 is not.
  InterractionObjectActionPopup::OnClose.Raise();
  EXPECT_EQ(StateOf(first), "next");
  EXPECT_EQ(StateOf(second), "next");
  EXPECT_EQ(StateOf(never), "wait") << "more than 9999 seconds is never reached by a close";
}

TEST_F(InteractiveStates, BadStoredProgressStartsAFreshObjectWithAWarning) {
  struct Case {
    const char* name;
    const char* key;
    const char* value;
  } cases[] = {
      {"unreadable key list", "marked_keysobj.m", "{not json"},
      {"key list of numbers", "marked_keysobj.m", "[1, 2]"},
      {"unreadable waiting date", "obj.mwaiting_started_date", "soon"},
      {"unknown state", "obj.mcurrent_state", "flying_dutchman"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot(std::nullopt);
    MakeWorld();
    // If this flag outlived the bad data, the object would move on to "met" in its first frame, so
    // finding it in "waiting" proves the flag was wiped.
    prefs().SetInt("obj.mis_entered_once", 1);
    prefs().SetString(c.key, c.value);
    // Capture starts before the object is made, because the warnings come while its progress is
    // loaded.
    engine::LogCapture log;
    FlowingObjectInteraction& object = MakeObject(R"({
      "id": "obj.m", "initialState": "waiting",
      "states": [
        {"$type": "State", "id": "waiting",
         "triggers": [{"$type": "EnteredOnceTrigger", "targetState": "met"}]},
        {"$type": "State", "id": "met"}
      ]})");
    Frames(1);
    EXPECT_EQ(StateOf(object), "waiting") << "the old entry flag went with the bad data";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "obj.m"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "starts afresh"));
    // Wiping also clears the malformed mark, so the object can store progress again from here.
    EXPECT_FALSE(object.dataMediator()->HasMalformedData());
    SailTo(object);
    EXPECT_EQ(StateOf(object), "met") << "and it plays on normally";
  }
}

TEST_F(InteractiveStates, AMissingNextStateOrAnEndlessLoopIsLoggedAndStopsTheObject) {
  engine::LogCapture log;
  FlowingObjectInteraction& lost = MakeObject(R"({
    "id": "obj.n", "initialState": "a",
    "states": [{"$type": "State", "id": "a",
                "triggers": [{"$type": "AlwaysTrueTrigger", "targetState": "nowhere"}]}]})");
  // States "a" and "b" lead to each other at once, so following the triggers would never end
  // without a limit.
  FlowingObjectInteraction& loop = MakeObject(R"({
    "id": "obj.o", "initialState": "a",
    "states": [
      {"$type": "State", "id": "a", "triggers": [{"$type": "AlwaysTrueTrigger", "targetState": "b"}]},
      {"$type": "State", "id": "b", "triggers": [{"$type": "AlwaysTrueTrigger", "targetState": "a"}]}
    ]})",
                                              {0, 0, 200});
  Frames(3);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SHIT NULL"));
  // The two failures end differently: a missing target leaves the object with no state, while a
  // broken loop leaves it in one of its states.
  EXPECT_EQ(lost.currentState(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "loop"));
  EXPECT_NE(loop.currentState(), nullptr);
}

}  // namespace
}  // namespace game::testing
