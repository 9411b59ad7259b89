// The HUD template as an island scene places it: it loads cleanly, hands GameData its canvases,
// lays the top panel out in the top tenth of any screen, and its tabs and overlays work.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/content/ContentLoader.h"
#include "engine/input/Joystick.h"
#include "engine/math/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/core/BuildingType.h"
#include "game/publisher/LocalizationTable.h"
#include "game/ui/BottomPanel.h"
#include "game/ui/CurrencySprite.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/SettingPopup.h"
#include "game/ui/SoundRandomizer.h"
#include "game/ui/TopPanel.h"
#include "game/ui/UIManager.h"
#include "tests/game/ui/HudFixture.h"

namespace game::testing {
namespace {

// The scene holds nothing but the HUD template, placed under the name "HUD", which is why object
// paths in these tests begin with it.
constexpr const char* kPlacedHud = R"({"objects": [
  {"id": 500, "name": "HUD", "template": "ui/hud_canvas"}
]})";

// The currencies that have a counter in the top panel, used to check each of them in turn.
constexpr Currency kCurrencies[] = {Currency::Gold, Currency::Barrel,  Currency::BlackMark,
                                    Currency::Key,  Currency::Crystal, Currency::Rum};

// Builds the HUD through the content loader as a scene file would, so the tests see the template's
// real objects, layout and references.
class TopPanelHudCanvas : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    hud_ = rt().Content().BuildFromText(kPlacedHud, "island.json", scene());
  }

  engine::UiSystem& ui() { return rt().Service<engine::UiSystem>(); }
  // Takes a path below the HUD's root. Objects that are hidden are not found and come back as
  // null, so a popup or hint has to be shown before it is looked up here.
  engine::GameObject* Find(const std::string& path) { return scene().Find("HUD/" + path); }

  engine::GameObject* hud_ = nullptr;
};

TEST_F(TopPanelHudCanvas, LoadsWithoutContentReportsAndHandsGameDataItsCanvases) {
  ASSERT_NE(hud_, nullptr);
  // Compared with an empty list instead of testing for emptiness, so that a failure prints the
  // reports themselves.
  EXPECT_EQ(rt().Content().Reports(), std::vector<std::string>{});

  ASSERT_NE(data().canvas.Get(), nullptr);
  EXPECT_EQ(data().canvas->gameObject().Name(), "Canvas");
  ASSERT_NE(data().interactiveCanvas.Get(), nullptr);
  // A nested canvas would go dark together with the HUD's canvas; being a root keeps this one
  // independent of it.
  EXPECT_TRUE(data().interactiveCanvas->IsRootCanvas()) << "popups stay when the HUD hides";
  EXPECT_EQ(data().joysticCanvas->Name(), "JoysticCanvas");
  ASSERT_TRUE(data().WarningText);
  EXPECT_EQ(data().WarningText.name, "ui/warning_text");
  engine::Joystick* stick = engine::Joystick::Find("Movement");
  ASSERT_NE(stick, nullptr);
  // The movement stick sits under the joystick canvas, so switching that canvas off takes the
  // stick away as well.
  EXPECT_EQ(stick->transform().Parent(), &data().joysticCanvas->transform());

  TopPanel* top = TopPanel::Instance();
  ASSERT_NE(top, nullptr);
  for (Currency c : kCurrencies) {
    SCOPED_TRACE(std::string(engine::EnumToName(c)));
    CurrencyUI* counter = top->GetCurrencyUI(c);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->icon->SpriteName(), CurrencySprite::Of(scene(), c));
    EXPECT_EQ(CountText(*counter), "0");
    // Barrels are the one currency whose counter also shows a maximum.
    EXPECT_EQ(counter->maxText.IsAlive(), c == Currency::Barrel);
    EXPECT_TRUE(counter->sound.IsAlive());
  }

  auto* manager = Find("Canvas")->GetComponent<UIManager>();
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(manager->settingPopup.Get(), nullptr);
  EXPECT_FALSE(manager->settingPopup->IsOpen());
  EXPECT_NE(manager->bottomPanel.Get(), nullptr);
}

TEST_F(TopPanelHudCanvas, EverySpriteIsInTheAtlasAndEveryTextHasEnglish) {
  std::vector<engine::Image*> images;
  // Asks for inactive children too, so the images inside closed popups are checked as well.
  hud_->GetComponentsInChildren(images, true);
  const engine::SpriteAtlas& atlas = ui().Atlas("ui");
  for (engine::Image* image : images) {
    const std::string& name = image->SpriteName();
    // An image without a sprite name has nothing to look up.
    if (name.empty()) continue;
    // "atlas/name" names a sprite of another atlas (the crew's portraits and icons).
    const size_t slash = name.find('/');
    if (slash == std::string::npos) {
      EXPECT_TRUE(atlas.Contains(name)) << name;
    } else {
      // A name such as "a/b" is split at its first slash, giving the atlas "a" and the sprite "b".
      EXPECT_TRUE(ui().Atlas(name.substr(0, slash)).Contains(name.substr(slash + 1))) << name;
    }
  }
  // Counter sprites are chosen in code by currency, so they are checked apart from the images in
  // the template.
  for (Currency c : kCurrencies) EXPECT_TRUE(atlas.Contains(CurrencySprite::Of(scene(), c)));

  LocalizationTable english;
  english.Load(rt().GetAssets(), "en");
  // The keys are matched exactly as spelled here, so renaming one in the table means renaming it
  // where it is used too.
  for (const char* key : {"tutorial_drag_to_move",
                          "setting_title",
                          "setting_music",
                          "setting_haptic",
                          "setting_sound",
                          "withdraw_consent",
                          "bottom_panel_market",
                          "bottom_panel_ship",
                          "bottom_panel_map",
                          "bottom_panel_locked",
                          "bottom_panel_setting",
                          "bottom_panel_coming_soon",
                          "bottom_panel_crew",
                          "bottom_panel_build_shipyard_first",
                          "setting_on",
                          "setting_off",
                          "3d_tutorial_base",
                          "3d_tutorial_kraken",
                          "3d_tutorial_girl",
                          "3d_tutorial_treasure",
                          "3d_tutorial_tentacles",
                          "3d_tutorial_godzilla_alert",
                          "3d_tutorial_godzilla_tactic",
                          "3d_tytorial_brothel"})
    EXPECT_TRUE(english.Has(key)) << key;
}

TEST_F(TopPanelHudCanvas, ThePanelsHoldTheTopAndBottomTenthOfAnyScreenWithEverythingInside) {
  // The shapes run from a very tall phone to a 3:4 tablet, and two sizes share the 9:16 shape, so
  // both shape and scale vary.
  const engine::Vector2 screens[] = {{1080, 1920}, {1440, 3120}, {1536, 2048}, {720, 1280}};
  engine::RectTransform* panel = TopPanel::Instance()->GetComponent<engine::RectTransform>();
  engine::GameObject* bottom = Find("Canvas/Screens/BottomCanvas/BottomPanel");
  std::vector<engine::Selectable*> tabs;
  bottom->GetComponentsInChildren(tabs, true);
  // The number is fixed so that a tab lost from the template can't slip through the loop below
  // unnoticed.
  ASSERT_EQ(tabs.size(), 6u);
  for (const engine::Vector2 size : screens) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    // The size has to be set before any rectangle is computed, since the anchors are resolved
    // against it.
    ui().SetScreenSize(size.x, size.y);
    const engine::Rect r = panel->ComputeRect();
    // Y runs upwards from the bottom edge. On a screen 1920 high the panel starts at 1728 and is
    // 192 high, which reaches exactly to the top.
    EXPECT_NEAR(r.y, size.y * 0.9f, 0.5f);
    EXPECT_NEAR(r.height, size.y * 0.1f, 0.5f);
    EXPECT_NEAR(r.width, size.x, 0.5f);
    for (Currency c : kCurrencies) {
      const engine::Rect counter = TopPanel::Instance()
                                       ->GetCurrencyUI(c)
                                       ->GetComponent<engine::RectTransform>()
                                       ->ComputeRect();
      // Half a pixel of slack on each side absorbs rounding in the scaled layout.
      EXPECT_GE(counter.x, r.x - 0.5f);
      EXPECT_LE(counter.x + counter.width, r.x + r.width + 0.5f);
      EXPECT_GE(counter.y, r.y - 0.5f);
      EXPECT_LE(counter.y + counter.height, r.y + r.height + 0.5f);
    }
    // The bottom panel mirrors the top one: it starts at 0 and takes a tenth, so 0 to 192 on a
    // screen 1920 high.
    const engine::Rect b = bottom->GetComponent<engine::RectTransform>()->ComputeRect();
    EXPECT_NEAR(b.y, 0.0f, 0.5f);
    EXPECT_NEAR(b.height, size.y * 0.1f, 0.5f);
    // The tabs are held to the screen's width but to the panel's height.
    for (engine::Selectable* tab : tabs) {
      const engine::Rect t = tab->GetComponent<engine::RectTransform>()->ComputeRect();
      EXPECT_GE(t.x, -0.5f);
      EXPECT_LE(t.x + t.width, size.x + 0.5f);
      EXPECT_GE(t.y, b.y - 0.5f);
      EXPECT_LE(t.y + t.height, b.y + b.height + 0.5f);
    }
  }
}

TEST_F(TopPanelHudCanvas, HidingTheGuiLeavesTheOverlayAndWarningsShowThereForTwoSeconds) {
  data().SwithActiveGUI(false);
  EXPECT_FALSE(data().canvas->IsEnabled());
  // These canvases have to be off themselves, not just their parent. Finding them by path still
  // works because only the canvas component is disabled while the objects stay active.
  for (const char* nested : {"TopCanvas", "BottomCanvas", "TutorialCanvas"})
    EXPECT_FALSE(
        Find(std::string("Canvas/Screens/") + nested)->GetComponent<engine::Canvas>()->IsEnabled())
        << nested;
  // The joystick's whole object is switched off, unlike the canvases, where only the component is.
  EXPECT_FALSE(data().joysticCanvas->ActiveSelf());
  EXPECT_TRUE(data().interactiveCanvas->IsActiveAndEnabled());
  data().SwithActiveGUI(true);
  EXPECT_TRUE(data().canvas->IsEnabled());
  EXPECT_TRUE(data().joysticCanvas->ActiveSelf());

  data().ShowWarningText("Not enough doubloons");
  // GameData keeps a reference to the warning on show, which is how the end of its life can be
  // seen below.
  engine::GameObject* warning = data().WtObject.Get();
  ASSERT_NE(warning, nullptr);
  // The warning hangs under the overlay and not under the HUD, so it can be read while the HUD is
  // hidden.
  EXPECT_EQ(warning->transform().Parent(), &data().interactiveCanvas->transform());
  EXPECT_EQ(warning->GetComponentInChildren<engine::Text>()->GetText(), "Not enough doubloons");
  // The warning is checked at 1.9 s, when it must still exist, and again at 2.1 s, when it must be
  // gone.
  Run(1.9f);
  EXPECT_TRUE(data().WtObject.IsAlive());
  Run(0.2f);
  EXPECT_FALSE(data().WtObject.IsAlive()) << "the warning removes itself after about 2 s";
}

TEST_F(TopPanelHudCanvas, TheTabsOpenSettingsSayComingSoonAndKeepTheMapTabOn) {
  rt().Frame(kFrame);  // Start: captions and the map tab
  auto* bottom = Find("Canvas/Screens/BottomCanvas/BottomPanel")->GetComponent<BottomPanel>();
  ASSERT_NE(bottom, nullptr);
  // No text is set for these keys, so a caption shows its key, which proves that the right key was
  // asked for.
  EXPECT_EQ(bottom->bootmPanelChest->GetText(), "bottom_panel_market");
  EXPECT_EQ(bottom->bottomPanelSetting->GetText(), "bottom_panel_setting");
  EXPECT_TRUE(bottom->mapToggle->IsOn());
  // The animator's flag is checked next to the toggle, as the two are separate states that must
  // agree for the tab to look selected.
  EXPECT_TRUE(bottom->mapToggle->GetComponent<engine::Animator>()->GetBool("Switch"));

  // The map tab is the sea's tab: a press leaves it on (and opens the sea map), and it is on
  // again whenever the panel shows.
  ASSERT_TRUE(ui().ClickPath("HUD/Canvas/Screens/BottomCanvas/BottomPanel/Map"));
  EXPECT_TRUE(bottom->mapToggle->IsOn());
  EXPECT_TRUE(bottom->mapToggle->GetComponent<engine::Animator>()->GetBool("Switch"));
  // Turns the toggle off without running its handlers, so that showing the panel again is the only
  // thing that can turn it back on.
  bottom->mapToggle->SetIsOnWithoutNotify(false);
  bottom->gameObject().SetActive(false);
  bottom->gameObject().SetActive(true);
  EXPECT_TRUE(bottom->mapToggle->IsOn());
  EXPECT_TRUE(bottom->mapToggle->GetComponent<engine::Animator>()->GetBool("Switch"));

  ASSERT_TRUE(ui().ClickPath("HUD/Canvas/Screens/BottomCanvas/BottomPanel/Settings"));
  auto* manager = Find("Canvas")->GetComponent<UIManager>();
  EXPECT_TRUE(manager->settingPopup->IsOpen());
  bottom->SetActiveSceneCanvas(true);
  EXPECT_FALSE(manager->settingPopup->IsOpen()) << "the scene canvas closes every popup";

  // Set before the press, because the label takes its text when it is made.
  kit().SetText("bottom_panel_coming_soon", "Soon, matey");
  ASSERT_TRUE(ui().ClickPath("HUD/Canvas/Screens/BottomCanvas/BottomPanel/Locked"));
  engine::GameObject* label = Find("Canvas/Screens/BottomCanvas/BottomPanel/Locked/ComingSoon");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponentInChildren<engine::Text>()->GetText(), "Soon, matey");
  // Keeps track of the label without holding it, so its removal can be seen: it is there after 0.6
  // s and gone after 0.8 s.
  const engine::Ref<engine::GameObject> soon = label;
  Run(0.6f);
  EXPECT_TRUE(soon.IsAlive());
  Run(0.2f);
  EXPECT_FALSE(soon.IsAlive());

  engine::GameObject* hint = Find("Canvas/Screens/BottomCanvas/BottomPanel/Crew/TutorIndicator");
  ASSERT_EQ(hint, nullptr) << "hidden objects are not found by path";
  bottom->SetActiveCrewTutorIndicator(true);
  // The pointer is fetched while the hint is visible and kept, since the path would stop finding
  // it once it is hidden again.
  hint = Find("Canvas/Screens/BottomCanvas/BottomPanel/Crew/TutorIndicator");
  ASSERT_NE(hint, nullptr);
  bottom->SetActiveCrewTutorIndicator(false);
  EXPECT_FALSE(hint->ActiveSelf());
}

// Each case opens popups in order through the manager's setters and then compares the whole set
// with the expected one, so a popup wrongly left open fails just like one wrongly closed.
TEST_F(TopPanelHudCanvas, OnePopupIsOpenAtATimeExceptWithinTheBankAndTheCrew) {
  rt().Frame(kFrame);
  auto* manager = Find("Canvas")->GetComponent<UIManager>();
  ASSERT_NE(manager, nullptr);
  using Open = void (UIManager::*)(bool);
  // The step keeps a pointer to one of the manager's member functions, so a case can name any
  // setter that takes a bool.
  struct Step {
    Open open;
    engine::Ref<engine::GameObject> UIManager::*popup;
  };
  // Reads a popup through a pointer to the manager's field. A reference that is not set counts as
  // closed.
  const auto isOpen = [&](engine::Ref<engine::GameObject> UIManager::*popup) {
    const engine::GameObject* object = (manager->*popup).Get();
    return object && object->ActiveSelf();
  };
  // Settings is a component with its own open state and not a plain object, so it can't go through
  // isOpen and has its own flag in each case.
  const auto settingsOpen = [&] { return manager->settingPopup->IsOpen(); };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<engine::Ref<engine::GameObject> UIManager::*> open;
    bool settings;
  };
  // A popup normally closes whatever was open before it. The crew member's popup is the exception
  // here, as it stacks on the crew; opening a building afterwards closes both.
  const Case cases[] = {
      {"crew after settings",
       {{&UIManager::SetActiveSettingPopup, nullptr}, {&UIManager::SetActiveCrewPopup, nullptr}},
       {&UIManager::crewPopup},
       false},
      {"settings after the bank",
       {{&UIManager::SetActiveBankChooseChestPopup, nullptr},
        {&UIManager::SetActiveSettingPopup, nullptr}},
       {},
       true},
      {"a building after the crew's member popup",
       {{&UIManager::SetActiveCrewPopup, nullptr},
        {&UIManager::SetActiveCrewMemberUpgradePopup, nullptr},
        {&UIManager::SetActiveExchangeWindow, nullptr}},
       {&UIManager::exchangeWindow},
       false},
      {"the crew's member popup stacks on the crew",
       {{&UIManager::SetActiveCrewPopup, nullptr},
        {&UIManager::SetActiveCrewMemberUpgradePopup, nullptr}},
       {&UIManager::crewPopup, &UIManager::crewMemberUpgradePopup},
       false},
      {"one building after another",
       {{&UIManager::SetActiveShipUpgradePopup, nullptr},
        {&UIManager::SetActiveAcademyPopup, nullptr}},
       {&UIManager::academyPopup},
       false},
  };
  // Each popup that is a plain object. One added to the manager has to be listed here too, or
  // these cases will not notice it staying open.
  const std::vector<engine::Ref<engine::GameObject> UIManager::*> all = {
      &UIManager::exchangeWindow,
      &UIManager::brothelWindow,
      &UIManager::academyPopup,
      &UIManager::boardUpgraadeShipPopup,
      &UIManager::bankChooseChestPopup,
      &UIManager::bankOpenChestPopup,
      &UIManager::bankOpenChestCompletePopup,
      &UIManager::crewPopup,
      &UIManager::crewMemberUpgradePopup};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All the cases share one manager, so each starts by closing what the last one left open.
    manager->CloseEveryPopup();
    EXPECT_FALSE(manager->IsAnyPopupOpen());
    for (const Step& step : c.steps) (manager->*step.open)(true);
    for (auto popup : all) {
      const bool wanted = std::find(c.open.begin(), c.open.end(), popup) != c.open.end();
      EXPECT_EQ(isOpen(popup), wanted);
    }
    EXPECT_EQ(settingsOpen(), c.settings);
    // Each case ends with at least one popup open, so this checks the manager's own summary
    // against what was just seen.
    EXPECT_TRUE(manager->IsAnyPopupOpen());
  }
}

TEST_F(TopPanelHudCanvas, TheBackdropDimsTheHudWhileAnyPopupIsShown) {
  rt().Frame(kFrame);
  auto* manager = Find("Canvas")->GetComponent<UIManager>();
  ASSERT_NE(manager->backdrop.Get(), nullptr);
  EXPECT_FALSE(manager->backdrop->ActiveSelf());
  manager->SetActiveCrewPopup(true);
  // The backdrop is given a frame to follow the popups before it is checked.
  rt().Frame(kFrame);
  EXPECT_TRUE(manager->backdrop->ActiveSelf());
  // Beneath the popup, over the HUD: a press on the bottom corner lands on the popup or the
  // backdrop, never on the panels under them.
  engine::Graphic* hit = ui().Raycast({10, 10});
  ASSERT_NE(hit, nullptr);
  bool overHud = false;
  // The graphic that was hit may lie deep inside the popup, so its parents are walked up to the
  // root to see whether the popup or the backdrop is among them.
  for (const engine::Transform* t = &hit->transform(); t; t = t->Parent())
    overHud = overHud || &t->gameObject() == manager->backdrop.Get() ||
              &t->gameObject() == manager->crewPopup.Get();
  EXPECT_TRUE(overHud) << hit->gameObject().Name();
  // A popup closing itself (its own close button) takes the backdrop away too.
  manager->crewPopup->SetActive(false);
  // The popup was switched off directly, without telling the manager, so the backdrop has to
  // follow what is really shown and not the calls to the setters.
  rt().Frame(kFrame);
  EXPECT_FALSE(manager->backdrop->ActiveSelf());
  EXPECT_NE(ui().Raycast({10, 10}), nullptr) << "the bottom panel is reachable again";
  // The backdrop itself must be gone from the raycast as well, or it would go on swallowing
  // presses meant for the tabs.
  EXPECT_NE(ui().Raycast({10, 10})->gameObject().Name(), "Backdrop");
}

TEST_F(TopPanelHudCanvas, TheBankCrewAndShipTabsOpenTheirScreens) {
  rt().Frame(kFrame);
  auto* manager = Find("Canvas")->GetComponent<UIManager>();
  // ClickPath starts at the scene's root, unlike this fixture's Find, so the path includes "HUD/".
  const std::string tabs = "HUD/Canvas/Screens/BottomCanvas/BottomPanel/";
  ASSERT_TRUE(ui().ClickPath(tabs + "Bank"));
  EXPECT_TRUE(manager->bankChooseChestPopup->ActiveSelf());
  // The bank is left open on purpose: the crew tab has to close it.
  ASSERT_TRUE(ui().ClickPath(tabs + "Crew"));
  EXPECT_TRUE(manager->crewPopup->ActiveSelf());
  EXPECT_FALSE(manager->bankChooseChestPopup->ActiveSelf());

  // The ship tab needs the shipyard: before it is built it says so and opens nothing.
  ASSERT_TRUE(ui().ClickPath(tabs + "Ship"));
  EXPECT_FALSE(manager->boardUpgraadeShipPopup->ActiveSelf());
  ASSERT_NE(data().WtObject.Get(), nullptr);
  // The key stands in for the text here too, as none is set for it.
  EXPECT_EQ(data().WtObject->GetComponentInChildren<engine::Text>()->GetText(),
            "bottom_panel_build_shipyard_first");
  // The first level of the shipyard is enough to unlock the ship tab.
  GameData::SetBuildingLevel(BuildingType::Shipyard, 1);
  ASSERT_TRUE(ui().ClickPath(tabs + "Ship"));
  EXPECT_TRUE(manager->boardUpgraadeShipPopup->ActiveSelf());
  // The crew popup had been open since its own tab was pressed, so this shows that the ship screen
  // replaces it.
  EXPECT_FALSE(manager->crewPopup->ActiveSelf());
}

}  // namespace
}  // namespace game::testing
