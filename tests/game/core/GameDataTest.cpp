/*
 * Tests GameData from two sides: the static accessors that keep the player's progress in
 * preferences, and the component that lives in the scene. The accessor tests write through one
 * path and read through the other, which pins down key names, defaults and the stored format of
 * times. The buff tests add the counters and publisher events that go with each write. The
 * component tests create a GameData, run frames and watch what it saves, reports and switches.
 * Most groups use CoreFixture as it is; only the interface tests extend it with canvases and a
 * warning template.
 */
#include "game/core/GameData.h"

#include <gtest/gtest.h>

#include "engine/audio/Haptics.h"
#include "engine/camera/Camera.h"
#include "engine/content/Template.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/math/Plane.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/DateTimeBinary.h"
#include "tests/game/core/CoreFixture.h"

namespace game {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

class GameDataStore : public testing::CoreFixture {};

// Nothing is written before these reads, so each value is what an accessor returns for a missing
// key. Seven flags start as true and only the crew flag starts as false, so a zero default cannot
// serve for all of them.
TEST_F(GameDataStore, FreshInstallDefaults) {
  EXPECT_TRUE(GameData::IsNewGame());
  EXPECT_TRUE(GameData::isFirstGame());
  EXPECT_TRUE(GameData::isBossMission());
  EXPECT_TRUE(GameData::isNeedShowRateUs());
  EXPECT_TRUE(GameData::isMusicOn());
  EXPECT_TRUE(GameData::isHapticOn());
  EXPECT_TRUE(GameData::isSoundsOn());
  EXPECT_FALSE(GameData::IsCrewMembersDefautAdded());
  EXPECT_EQ(GameData::IslandNumber(), 0);
  EXPECT_EQ(GameData::BrothelIncomeLevel(), 0);
  EXPECT_EQ(GameData::BrothelCapacityLevel(), 0);
  EXPECT_EQ(GameData::BrothelCurrentCoins(), 0);
  EXPECT_EQ(GameData::AllowCountWatchAdsFreeRum(), 4);
  EXPECT_EQ(GameData::GetShipLevel(), 1);
  // The numbers 0 to 7 are cast straight to building types, so each of them must read as level 0
  // and status None while nothing is stored.
  for (int t = 0; t <= 7; ++t) {
    EXPECT_EQ(GameData::GetBuildingLevel(static_cast<BuildingType>(t)), 0);
    EXPECT_EQ(GameData::GetBuildingStatus(static_cast<BuildingType>(t)), BuildingStatus::None);
  }
  EXPECT_EQ(GameData::GetCurrentMission(3), 0);
  EXPECT_EQ(GameData::GetMissionConditionProgress(3), 0);
}

// Players' saves are found by these strings. A changed key would make its accessor fall back to
// the default as if nothing had been saved.
TEST_F(GameDataStore, KeysAreSpelledExactly) {
  struct FlagCase {
    void (*set)(bool);
    const char* key;
  };
  const FlagCase flags[] = {
      {&GameData::SetIsNewGame, "is_new_game"},
      {&GameData::SetIsFirstGame, "is_first_game"},
      {&GameData::SetIsBossMission, "is_first_boss_mission"},
      {&GameData::SetIsNeedShowRateUs, "is_need_rate_us"},
      {&GameData::SetIsMusicOn, "is_music_on"},
      {&GameData::SetIsHapticOn, "is_haptic_on"},
      {&GameData::SetIsSoundsOn, "is_sounds_on"},
      {&GameData::SetIsCrewMembersDefautAdded, "IsCrewMembersDefaultAdded"},
  };
  // Reading with -1 as the fallback tells a missing key from a stored 0, which is how false is
  // kept.
  for (const FlagCase& f : flags) {
    f.set(false);
    EXPECT_EQ(prefs().GetInt(f.key, -1), 0) << f.key;
    f.set(true);
    EXPECT_EQ(prefs().GetInt(f.key, -1), 1) << f.key;
  }
  struct IntCase {
    void (*set)(int);
    int (*get)();
    const char* key;
  };
  const IntCase ints[] = {
      {&GameData::SetBrothelIncomeLevel, &GameData::BrothelIncomeLevel, "brothel_income_lvl"},
      {&GameData::SetBrothelCapacityLevel, &GameData::BrothelCapacityLevel, "brothel_capacity_lvl"},
      {&GameData::SetBrothelCurrentCoins, &GameData::BrothelCurrentCoins, "brothel_current_gold"},
      {&GameData::SetAllowCountWatchAdsFreeRum, &GameData::AllowCountWatchAdsFreeRum,
       "allow_count_ads_free_rum"},
      {&GameData::SetIslandNumber, &GameData::IslandNumber, "island"},
  };
  // Each key gets its own number, from 11 to 15. The getter must then return the number written
  // past it, 111 after 11 for example, so it may not keep a cached copy.
  int value = 11;
  for (const IntCase& c : ints) {
    c.set(value);
    EXPECT_EQ(prefs().GetInt(c.key, -1), value) << c.key;
    prefs().SetInt(c.key, value + 100);  // written by someone else: seen at once
    EXPECT_EQ(c.get(), value + 100) << c.key;
    ++value;
  }
}

// The location number is appended to a fixed prefix, and a building's name is put before a fixed
// suffix, so every location and building has an entry of its own.
TEST_F(GameDataStore, CompositeKeysAreConcatenations) {
  GameData::SetCurrentMission(2, 5);
  GameData::SetMissionConditionProgress(2, 17);
  EXPECT_EQ(prefs().GetInt("current_mission2", -1), 5);
  EXPECT_EQ(prefs().GetInt("mission_condition2", -1), 17);
  EXPECT_EQ(GameData::GetMissionConditionString(2), "mission_condition2");
  EXPECT_EQ(GameData::GetCurrentMission(3), 0);  // another location is untouched

  GameData::SetBuildingLevel(BuildingType::Shipyard, 3);
  EXPECT_EQ(prefs().GetInt("Shipyard_building_level", -1), 3);
  EXPECT_EQ(GameData::BuildingTypeToSaveString(BuildingType::Marketplace),
            "Marketplace_building_level");

  // The status is stored by name and not by number, so the order of the enum's values does not
  // matter to existing saves.
  GameData::SetBuildingStatus(BuildingType::Shipyard, BuildingStatus::Idle);
  EXPECT_EQ(prefs().GetString("Shipyard_building_status"), "Idle");
  EXPECT_EQ(GameData::GetBuildingStatus(BuildingType::Shipyard), BuildingStatus::Idle);
  GameData::SetBuildingStatus(BuildingType::Brothel, BuildingStatus::NotAvailableToBuild);
  EXPECT_EQ(prefs().GetString("Brothel_building_status"), "NotAvailableToBuild");
}

// A text that matches no status name reads as None, the same as a missing one, but leaves a
// warning that quotes the text.
TEST_F(GameDataStore, BuildingStatusIsParsedByExactName) {
  prefs().SetString("Academy_building_status", "idle");  // wrong case: not a name
  engine::LogCapture log;
  EXPECT_EQ(GameData::GetBuildingStatus(BuildingType::Academy), BuildingStatus::None);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "idle"));
}

class GameDataTime : public testing::CoreFixture {};

// Identifiers may be negative: the key is simply the number as text. The odd number of ticks would
// expose any rounding to whole seconds.
TEST_F(GameDataTime, LocalTimeRoundTripsToTheTickAndIsStoredNegative) {
  clock().SetUtcOffset(TimeSpan::FromHours(3));
  const DateTime now = rt().Device().Now();
  const DateTime t = now - TimeSpan::FromTicks(1234567);  // not a whole second
  GameData::SetTime(-42, t);
  const std::string stored = prefs().GetString("-42");
  ASSERT_FALSE(stored.empty());
  // A local time sets the top bit of the 64-bit word, and the word is printed as a signed number,
  // hence the minus sign.
  EXPECT_EQ(stored.front(), '-');
  const DateTime back = GameData::GetTime(-42);
  EXPECT_EQ(back.ticks, t.ticks);
  EXPECT_EQ(back.kind, DateTimeKind::Local);
}

TEST_F(GameDataTime, StoredWordMatchesTheFormat) {
  // UTC: kind bits 01, then the ticks.
  const DateTime utc = DateTime::FromCivil(2026, 1, 1, 12, 0, 0, DateTimeKind::Utc);
  GameData::SetTime(7, utc);
  EXPECT_EQ(prefs().GetString("7"), std::to_string(static_cast<int64_t>(
                                        0x4000000000000000ull | static_cast<uint64_t>(utc.ticks))));
  EXPECT_EQ(GameData::GetTime(7).kind, DateTimeKind::Utc);
  EXPECT_EQ(GameData::GetTime(7).ticks, utc.ticks);
  // Local: kind bits 10, then the UTC ticks of the moment.
  clock().SetUtcOffset(TimeSpan::FromHours(-5));
  // Noon UTC is 7:00 at an offset of -5 hours. The word must still hold the ticks of noon, so both
  // halves of this test expect the same ticks and differ only in the kind bits.
  const DateTime local = utc.ToLocal(TimeSpan::FromHours(-5));
  GameData::SetTime(8, local);
  EXPECT_EQ(prefs().GetString("8"), std::to_string(static_cast<int64_t>(
                                        0x8000000000000000ull | static_cast<uint64_t>(utc.ticks))));
}

// What is stored is the moment, not the clock face. A time saved at 10:00 with an offset of one
// hour is 9:00 UTC and reads as 11:00 once the offset is two hours.
TEST_F(GameDataTime, LocalTimeReadsWithTheCurrentOffset) {
  clock().SetUtcOffset(TimeSpan::FromHours(1));
  const DateTime local = rt().Device().Now();
  GameData::SetTime(5, local);
  clock().SetUtcOffset(TimeSpan::FromHours(2));  // daylight saving began meanwhile
  EXPECT_EQ(GameData::GetTime(5).ticks, (local + TimeSpan::FromHours(1)).ticks);
}

// A missing entry and an unreadable one give the same earliest moment, so callers need no separate
// check; the unreadable one also logs a warning that names the identifier.
TEST_F(GameDataTime, NeverStoredOrUnreadableReadsAsTheEarliestMoment) {
  EXPECT_EQ(GameData::GetTime(99), DateTime::MinValue());
  EXPECT_EQ(GameData::GetTime(-99), DateTime::MinValue());
  prefs().SetString("100", "not a number");
  engine::LogCapture log;
  EXPECT_EQ(GameData::GetTime(100), DateTime::MinValue());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "100"));
}

// Near year 1 east of Greenwich a local time has negative UTC ticks; they wrap inside the word
// and come back.
TEST(GameDataTimeBinary, RoundTripsAtTheEdgesOfTheCalendar) {
  // With +14 hours, local tick 0 falls 14 hours before the calendar begins in UTC; with -12 hours,
  // the last local tick falls 12 hours past its end. These are the two cases where the UTC value
  // leaves the valid range.
  const TimeSpan offsets[] = {TimeSpan::FromHours(14), TimeSpan::FromHours(-12), TimeSpan()};
  const DateTime moments[] = {
      DateTime{0, DateTimeKind::Local},
      DateTime{TimeSpan::kTicksPerHour, DateTimeKind::Local},
      DateTime{DateTime::kMaxTicks, DateTimeKind::Local},
      DateTime{DateTime::kMaxTicks, DateTimeKind::Utc},
      DateTime{123, DateTimeKind::Unspecified},
  };
  // Runs all 15 pairs of offset and moment. The offset is passed in explicitly, so no runtime or
  // device clock is needed.
  for (TimeSpan offset : offsets) {
    for (DateTime m : moments) {
      const DateTime back = DateTimeBinary::FromBinary(DateTimeBinary::ToBinary(m, offset), offset);
      EXPECT_EQ(back.kind, m.kind);
      EXPECT_EQ(back.ticks, m.ticks) << m.ticks << " " << offset.Ticks();
    }
  }
  // Words written elsewhere with ticks past the calendar are clamped to it.
  EXPECT_EQ(DateTimeBinary::FromBinary(0x3FFFFFFFFFFFFFFFll, TimeSpan()).ticks,
            DateTime::kMaxTicks);
}

TEST_F(GameDataTime, SkipTimeMovesTheTimeEarlierAndRaisesOnce) {
  auto& data = rt().GetScene().CreateObject("GameData").AddComponent<GameData>();
  const DateTime start = rt().Device().Now();
  GameData::SetTime(1201, start);
  std::vector<int> raised;
  engine::Subscription sub(data.OnTimeSkipped, [&](int id) { raised.push_back(id); });
  // Moving a stored start 30 minutes back makes that much more time appear to have passed.
  // Listeners get the identifier once and can read the new time themselves.
  data.SkipTime(1201, TimeSpan::FromMinutes(30));
  EXPECT_EQ(GameData::GetTime(1201).ticks, (start - TimeSpan::FromMinutes(30)).ticks);
  EXPECT_EQ(raised, std::vector<int>{1201});
}

class GameDataBuffs : public testing::CoreFixture {};

// One Set() does three things: it stores the level under the buff's key, adds one to the shared
// buff count and sends an event with the level and the island number.
TEST_F(GameDataBuffs, LevelWritesStoreCountAndReport) {
  GameData::SetIslandNumber(2);
  ShipBuffsStatsHolder levels;
  struct Case {
    BuffType type;
    const char* key;
    const char* event;
  };
  const Case cases[] = {
      {BuffType::Intimidation, "intimidation_key", "buff_intimidation_level_key"},
      {BuffType::SpawnReduce, "spawn_reduce_key", "buff_spawn_reguce_level_key"},
      {BuffType::Luck, "luck_key", "buff_luck_level_key"},
      {BuffType::CritChance, "crit_chance_key", "buff_crit_chance_level_key"},
      {BuffType::CritValue, "crit_key", "buff_crit_level_key"},
  };
  // The levels run from 1 to 5, so each buff holds a different value and a mix-up of two entries
  // would show.
  int level = 1;
  for (const Case& c : cases) {
    levels.Set(c.type, level);
    EXPECT_EQ(prefs().GetInt(c.key, -1), level) << c.key;
    EXPECT_EQ(levels[c.type], level);
    const VorlaneCall* call = kit().LastEvent(c.event);
    ASSERT_NE(call, nullptr) << c.event;
    EXPECT_EQ(call->args, (std::vector<std::string>{c.event, std::to_string(level), "2"}));
    ++level;
  }
  EXPECT_EQ(levels.BuffsCount(), 5);
  EXPECT_EQ(prefs().GetInt("buffs_count_key"), 5);
  levels.Reset();
  EXPECT_EQ(levels[BuffType::Luck], 0);
  EXPECT_EQ(levels.BuffsCount(), 5);  // Reset leaves the count
}

// Kinds without a key read as -1, which cannot be confused with level 0 of a real buff. Setting
// them must store nothing, leave both counts at 0 and send no event.
TEST_F(GameDataBuffs, KindsWithoutKeyChangeNothing) {
  ShipBuffsStatsHolder levels;
  ShipAdditionalBuff extras;
  kit().ClearCalls();
  levels.Set(BuffType::Reputation, 3);
  levels.Set(BuffType::None, 3);
  extras.Set(BuffType::Reputation, 2.5f);
  EXPECT_EQ(levels[BuffType::Reputation], -1);
  EXPECT_EQ(levels[BuffType::None], -1);
  EXPECT_EQ(extras[BuffType::Reputation], -1.0f);
  EXPECT_EQ(levels.BuffsCount(), 0);
  EXPECT_EQ(extras.AdditionalBuffsCount(), 0);
  EXPECT_TRUE(kit().Calls().empty());
}

// The two writes bring the count to 2. Unlike the holder of the levels, this one also clears its
// count on Reset().
TEST_F(GameDataBuffs, ExtraBuffsStoreFloatsAndReset) {
  ShipAdditionalBuff extras;
  extras.Set(BuffType::CritChance, 0.25f);
  extras.Set(BuffType::Luck, 10.0f);
  EXPECT_FLOAT_EQ(prefs().GetFloat("additional_crit_chance_key"), 0.25f);
  EXPECT_FLOAT_EQ(extras[BuffType::Luck], 10.0f);
  EXPECT_EQ(prefs().GetInt("additional_buffs_count_key"), 2);
  extras.Reset();
  EXPECT_FLOAT_EQ(extras[BuffType::CritChance], 0.0f);
  EXPECT_EQ(extras.AdditionalBuffsCount(), 0);
}

struct FakeRow {
  float Value;
};
// GetBuf() takes the table as an argument and needs only this one lookup from it, so two rows are
// enough and no asset is loaded.
struct FakeAcademyTable {
  std::vector<FakeRow> rows{{0.05f}, {0.1f}};
  // Returns null past the last row, which is how a table says that a level does not exist. Only
  // the upper bound is checked, so the level must not be negative.
  const FakeRow* GetBuffByLevel(BuffType, int level) const {
    return level < static_cast<int>(rows.size()) ? &rows[level] : nullptr;
  }
};

// The stored level is the row index: level 1 gives the second row, 0.1, not the first, 0.05. Level
// 2 has no row and a kind without a key has no level, and both give 0.
TEST_F(GameDataBuffs, BuffValueIsTheRowAtTheStoredLevel) {
  auto& data = rt().GetScene().CreateObject("GameData").AddComponent<GameData>();
  const FakeAcademyTable table;
  data.ShipBuffsStats().Set(BuffType::SpawnReduce, 1);
  data.AdditionalBuff().Set(BuffType::SpawnReduce, 5.0f);  // extras do not enter
  EXPECT_FLOAT_EQ(data.buffValueGetter().GetBuf(BuffType::SpawnReduce, table), 0.1f);
  data.ShipBuffsStats().Set(BuffType::SpawnReduce, 2);  // past the table
  EXPECT_FLOAT_EQ(data.buffValueGetter().GetBuf(BuffType::SpawnReduce, table), 0.0f);
  EXPECT_FLOAT_EQ(data.buffValueGetter().GetBuf(BuffType::Reputation, table), 0.0f);
  // No academy in the scene: the buffs are 0.
  EXPECT_FLOAT_EQ(data.EnemySpawnChanceReduce(), 0.0f);
  EXPECT_FLOAT_EQ(data.LootIncreaseFactor(), 0.0f);
}

class GameDataLifecycle : public testing::CoreFixture {};

// The report is sent in the first frame and the flag is cleared with it. The flag is kept in
// preferences, so a second GameData finds it cleared and sends nothing.
TEST_F(GameDataLifecycle, NewGameReportsLevelStartOnceAndClearsTheFlag) {
  rt().GetScene().CreateObject("GameData").AddComponent<GameData>();
  rt().Frame(0.02f);
  ASSERT_EQ(kit().Count("trackLevelStarted"), 1);
  EXPECT_EQ(kit().Last("trackLevelStarted")->args, std::vector<std::string>{"1"});
  EXPECT_FALSE(GameData::IsNewGame());
  rt().GetScene().CreateObject("GameData2").AddComponent<GameData>();
  rt().Frame(0.02f);
  EXPECT_EQ(kit().Count("trackLevelStarted"), 1);
}

TEST_F(GameDataLifecycle, PauseSavesAndFlushesEveryTime) {
  rt().GetScene().CreateObject("GameData").AddComponent<GameData>();
  rt().Frame(0.02f);
  EXPECT_TRUE(GameData::isFirstGame());
  rt().SetApplicationPaused(true);
  EXPECT_FALSE(GameData::isFirstGame());
  EXPECT_FALSE(prefs().IsDirty());
  rt().SetApplicationPaused(false);  // resuming does nothing
  // Makes the preferences dirty again, so the second pause has to flush as well; a save that ran
  // only once would leave this value unwritten.
  prefs().SetInt("something", 1);
  rt().SetApplicationPaused(true);
  EXPECT_FALSE(prefs().IsDirty());
  EXPECT_EQ(prefs().GetInt("is_first_game", -1), 0);
}

TEST_F(GameDataLifecycle, DestroyingGameDataSaves) {
  auto& object = rt().GetScene().CreateObject("GameData");
  object.AddComponent<GameData>();
  rt().Frame(0.02f);
  // The object is destroyed during the next frame, so the save can be checked only after that
  // frame has run.
  rt().GetScene().Destroy(object);
  rt().Frame(0.02f);
  EXPECT_FALSE(GameData::isFirstGame());
  EXPECT_FALSE(prefs().IsDirty());
}

// Exists() reports only whether an instance is registered and does not search. Instance() searches
// the scene and registers what it finds, so Exists() turns true after that call, not when the
// component is added. With nothing to find it returns null and logs a warning.
TEST_F(GameDataLifecycle, InstanceIsFoundBySearchNotByRegistration) {
  engine::LogCapture log;
  EXPECT_FALSE(GameData::Exists());
  EXPECT_EQ(GameData::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "[SingletonComponent] Returning null instance for component of type "
                           "GameData."));
  auto& data = rt().GetScene().CreateObject("GameData").AddComponent<GameData>();
  EXPECT_FALSE(GameData::Exists());  // creation did not register it
  EXPECT_EQ(GameData::Instance(), &data);
  EXPECT_TRUE(GameData::Exists());
}

TEST_F(GameDataLifecycle, ViewVolumeFollowsTheMainCameraEachFrame) {
  // The camera is created and tagged before GameData, because GameData already holds it right
  // after being added. The planes are filled only once a frame has run.
  auto& camera = rt().GetScene().CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();
  auto& data = rt().GetScene().CreateObject("GameData").AddComponent<GameData>();
  EXPECT_TRUE(data.frustumPlanes.empty());
  EXPECT_EQ(data.cam.Get(), camera.GetComponent<engine::Camera>());
  rt().Frame(0.02f);
  ASSERT_EQ(data.frustumPlanes.size(), 6u);
  // Inside the view volume a point has a positive distance to all six planes. From the origin, a
  // point at z 10 lies ahead; once the camera stands at z 50 the same point is behind it, so at
  // least one distance turns negative.
  const engine::Vector3 ahead(0, 0, 10);
  for (const engine::Plane& plane : data.frustumPlanes)
    EXPECT_GT(plane.GetDistanceToPoint(ahead), 0);
  camera.transform().SetPosition(engine::Vector3(0, 0, 50));  // now the point is behind
  rt().Frame(0.02f);
  bool outside = false;
  for (const engine::Plane& plane : data.frustumPlanes)
    outside = outside || plane.GetDistanceToPoint(ahead) < 0;
  EXPECT_TRUE(outside);
}

// Both conditions must hold: three fingers on the screen and the flag switched on. The steps try
// three fingers without the flag, two with it, and finally three with it.
TEST_F(GameDataLifecycle, ThreeFingersOpenTheCheatMenuWhenAllowed) {
  auto& data = rt().GetScene().CreateObject("GameData").AddComponent<GameData>();
  auto& menu = rt().GetScene().CreateObject("Cheats", nullptr, false);
  data.CheatMenu = &menu;
  const engine::TouchPoint three[] = {{1, {10, 10}}, {2, {20, 20}}, {3, {30, 30}}};
  engine::Input::Current().SetTouches(three);
  rt().Frame(0.02f);
  EXPECT_FALSE(menu.ActiveSelf());  // not in this build
  engine::Input::Current().ClearTouches();
  rt().RunFrames(2, 0.02f);  // lifted fingers still count in the frame they end
  data.isNeedCheatMenu = true;
  engine::Input::Current().SetTouches(std::span(three, 2));
  rt().Frame(0.02f);
  EXPECT_FALSE(menu.ActiveSelf());
  engine::Input::Current().SetTouches(three);
  rt().Frame(0.02f);
  EXPECT_TRUE(menu.ActiveSelf());
}

// Builds the smallest interface these tests need: a main canvas with another one nested in it, a
// separate overlay for warnings and a joystick object. The references are assigned by hand because
// no scene file is loaded here.
class GameDataInterface : public testing::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    auto& scene = rt().GetScene();
    canvasObject = &scene.CreateObject("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    // This object has no canvas of its own and stands between the two that do, so switching the
    // interface has to reach deeper than the direct children.
    auto& holder = scene.CreateObject("Holder", &canvasObject->transform());
    nested = &scene.CreateObject("Nested", &holder.transform()).AddComponent<engine::Canvas>();
    overlay = &scene.CreateObject("Overlay").AddComponent<engine::Canvas>();
    joystick = &scene.CreateObject("Joystick");
    data = &scene.CreateObject("GameData").AddComponent<GameData>();
    data->canvas = canvasObject->GetComponent<engine::Canvas>();
    data->interactiveCanvas = overlay;
    data->joysticCanvas = joystick;
    data->WarningText.name = "warning";
    // The warning is built in code as an object with a single text. The builder attaches it to the
    // parent it is given, which lets a test check that it lands under the overlay.
    data->WarningText.value =
        engine::Template::FromBuilder("warning", [](engine::Scene& s, engine::Transform* parent) {
          auto& o = s.CreateObject("Warning", parent);
          o.AddComponent<engine::Text>();
          return &o;
        });
  }
  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* nested = nullptr;
  engine::Canvas* overlay = nullptr;
  engine::GameObject* joystick = nullptr;
  GameData* data = nullptr;
};

// WtObject is both the reference to the warning on screen and the lock against a second one. A
// request that arrives while it is set is dropped, not queued, so "second" never appears.
TEST_F(GameDataInterface, OneWarningAtATime) {
  data->ShowWarningText("warning_text_not_enough_coins");
  engine::GameObject* shown = data->WtObject.Get();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->transform().IsChildOf(overlay->transform()));
  EXPECT_EQ(shown->GetComponent<engine::Text>()->GetText(), "warning_text_not_enough_coins");
  data->ShowWarningText("second");  // dropped while the first is on screen
  EXPECT_EQ(data->WtObject.Get(), shown);
  EXPECT_EQ(shown->GetComponent<engine::Text>()->GetText(), "warning_text_not_enough_coins");
  // Once the object is gone after the next frame, WtObject reads as empty by itself and a new
  // warning can be shown.
  rt().GetScene().Destroy(*shown);
  rt().Frame(0.02f);
  data->ShowWarningText("third");
  ASSERT_TRUE(data->WtObject);
  EXPECT_EQ(data->WtObject->GetComponent<engine::Text>()->GetText(), "third");
}

// The main canvas and the nested one are disabled as components, while the joystick is switched
// off as a whole object. Switching back on must restore all three, and the overlay is never
// touched.
TEST_F(GameDataInterface, SwithActiveGuiTogglesCanvasesAndJoystick) {
  data->SwithActiveGUI(false);
  EXPECT_FALSE(canvasObject->GetComponent<engine::Canvas>()->IsEnabled());
  EXPECT_FALSE(nested->IsEnabled());
  EXPECT_FALSE(joystick->ActiveSelf());
  EXPECT_TRUE(overlay->IsEnabled());  // popups stay
  data->SwithActiveGUI(true);
  EXPECT_TRUE(canvasObject->GetComponent<engine::Canvas>()->IsEnabled());
  EXPECT_TRUE(nested->IsEnabled());
  EXPECT_TRUE(joystick->ActiveSelf());
}

// Type 4 plays the light impact and type 5 the medium one. The third call comes after haptics are
// switched off and must play nothing, so each pattern is counted once, not twice for the medium
// one.
TEST_F(GameDataInterface, VibrationFollowsTheHapticSetting) {
  auto& haptics = rt().Service<engine::Haptics>();
  data->TurnOnVibration(4);
  data->TurnOnVibration(5);
  GameData::SetIsHapticOn(false);
  data->TurnOnVibration(5);
  EXPECT_EQ(haptics.Count(engine::HapticPattern::LightImpact), 1);
  EXPECT_EQ(haptics.Count(engine::HapticPattern::MediumImpact), 1);
}

}  // namespace
}  // namespace game
