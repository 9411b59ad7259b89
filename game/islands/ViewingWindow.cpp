/*
 * Fills the preview's texts once, in Awake, and afterwards only switches panels on and off. There
 * are two ways in: a caller passes Show an island index, or the object is merely enabled and
 * OnEnable works out the next island and calls Show itself. The showing_ flag tells the two apart,
 * so it has to be set before the object is activated and cleared by Close. Show passes the same
 * index on to the new-content panel.
 */
#include "game/islands/ViewingWindow.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/TableLoader.h"
#include "game/islands/OrderIslandConfig.h"
#include "game/islands/ViewingNewContent.h"
#include "game/publisher/Vorlane.h"

namespace game {
namespace {

// An empty key clears the label without asking for a translation, and a label that is not set is
// skipped.
void SetKey(const engine::Ref<engine::Text>& label, std::string_view key) {
  if (engine::Text* text = label.Get())
    text->SetText(key.empty() ? std::string() : Vorlane::getLocalizedString(key));
}

}  // namespace

void IslandDescription::Fill() const {
  SetKey(desKraken, "map_popup_description_kraken");
  SetKey(desShark, "");
  SetKey(desGodzilla, "map_popup_description_godzilla");
  SetKey(desHydra, "map_popup_description_hydra");
  SetKey(desBrothel, "map_popup_description_brothel");
  SetKey(desAcademy, "map_popup_description_academy");
  SetKey(desGold, "map_popup_description_gold");
}

void IslandDescription::Fields(engine::FieldVisitor& v) {
  v.Field("desKraken", desKraken);
  v.Field("desShark", desShark);
  v.Field("desGodzilla", desGodzilla);
  v.Field("desHydra", desHydra);
  v.Field("desBrothel", desBrothel);
  v.Field("desAcademy", desAcademy);
  v.Field("desGold", desGold);
}

void ViewingWindow::Fields(engine::FieldVisitor& v) {
  v.Field("rewardWindow", rewardWindow);
  v.Field("boneIsland", boneIsland);
  v.Field("iceWorld", iceWorld);
  v.Field("crinsonSea", crinsonSea);
  v.Field("eastlands", eastlands);
  v.Field("darkSwamp", darkSwamp);
  v.Field("elvenland", elvenland);
  v.Field("newContent", newContent);
  v.Field("closeButton", closeButton);
  v.Field("tutorialText", tutorialText);
}

void ViewingWindow::Awake() {
  for (const IslandDescription* holder :
       {&boneIsland, &iceWorld, &crinsonSea, &eastlands, &darkSwamp, &elvenland})
    holder->Fill();
  SetKey(tutorialText, "map_popup_description_tutorial");
  if (engine::Button* button = closeButton.Get())
    closeToken_ = button->AddListener([this] { Close(); });
}

void ViewingWindow::OnDestroy() {
  if (engine::Button* button = closeButton.Get()) button->RemoveListener(closeToken_);
}

void ViewingWindow::OnEnable() {
  // Show activates this object itself, which can bring control back here; without this guard the
  // next island would replace the one the caller asked for.
  if (showing_) return;
  // Opened with the map: a look at what the next island holds. The first island has its own
  // tutorial, and the last has no next one, so there it stays closed.
  const OrderIslandConfig& order =
      *TableLoader::Load<OrderIslandConfig>(OrderIslandConfig::kDefaultName);
  const int next = GameData::IslandNumber() + 1;
  // With seven islands in the order table, island number 6 gives next = 7 and the window hides;
  // number 5 gives 6, the last valid position.
  if (GameData::IslandNumber() <= 0 || next >= order.TotalIslands()) {
    gameObject().SetActive(false);
    return;
  }
  Show(order.GetOrderIsland(next));
}

void ViewingWindow::Show(int index) {
  index_ = index;
  // Panels that do not match are switched off in the same pass, so an index beyond the list leaves
  // no reward panel active.
  for (size_t i = 0; i < rewardWindow.size(); ++i)
    if (engine::GameObject* panel = rewardWindow[i].Get())
      panel->SetActive(static_cast<int>(i) == index);
  showing_ = true;
  gameObject().SetActive(true);
  if (ViewingNewContent* panel = newContent.Get()) panel->Show(index);
}

void ViewingWindow::Close() {
  showing_ = false;
  gameObject().SetActive(false);
}

}  // namespace game
