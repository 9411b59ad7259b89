/*
 * Fills the island preview with a name, a coin percentage and fixed captions. Show is the explicit
 * way in: it stores the index, activates the object and redraws, while Update picks up an Index
 * changed directly. Activation by other means is turned down on the first island.
 */
#include "game/islands/ViewingNewContent.h"

#include <iterator>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/TableLoader.h"
#include "game/islands/OrderIslandConfig.h"
#include "game/publisher/Vorlane.h"

namespace game {
namespace {

// The position in this list is the index given to Show, so reordering rows would put wrong names
// on islands. Index 2, for example, gives "map_popup_ice_world".
constexpr const char* kPreviewNames[] = {"map_popup_tutor_island", "map_popup_bone_island",
                                         "map_popup_ice_world",    "map_popup_crimson_sea",
                                         "map_popup_eastlands",    "map_popup_dark_swamp",
                                         "map_popup_elven_lands"};

// Compares the scene number, not the island number, so it follows the island of scene 0 wherever
// the order places it.
bool OnFirstIsland() {
  return TableLoader::Load<OrderIslandConfig>(OrderIslandConfig::kDefaultName)->Island() == 0;
}

void SetIfChanged(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* live = label.Get(); live && live->GetText() != text) live->SetText(text);
}

}  // namespace

const char* ViewingNewContent::PreviewNameKey(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kPreviewNames))) return "";
  return kPreviewNames[index];
}

std::string ViewingNewContent::CoinText(int index) {
  if (index < 0 || index >= static_cast<int>(coinMultiplier.size())) return {};
  return std::to_string(coinMultiplier[static_cast<size_t>(index)]) + "%";
}

void ViewingNewContent::Fields(engine::FieldVisitor& v) {
  v.Field("islandNameText", islandNameText);
  v.Field("header", header);
  v.Field("tapToContinue", tapToContinue);
  v.Field("coinUpText", coinUpText);
  v.Field("buttonClose", buttonClose);
  v.Field("Index", Index);
}

void ViewingNewContent::Awake() {
  SetIfChanged(header, Vorlane::getLocalizedString("map_popup_unlock_to_get"));
  SetIfChanged(tapToContinue, Vorlane::getLocalizedString("map_popup_tap_to_continue"));
  // This listener captures a bare this, so OnDestroy must remove it by its token in case the
  // button lives longer.
  if (engine::Button* button = buttonClose.Get())
    closeToken_ = button->AddListener([this] { gameObject().SetActive(false); });
}

void ViewingNewContent::OnDestroy() {
  if (engine::Button* button = buttonClose.Get()) button->RemoveListener(closeToken_);
}

void ViewingNewContent::OnEnable() {
  // Switching off here undoes an activation that did not come through Show.
  if (OnFirstIsland() && !requested_) {
    gameObject().SetActive(false);
    return;
  }
  Refresh();
}

void ViewingNewContent::Show(int index) {
  Index = index;
  // Must be set before SetActive, because activation runs OnEnable, which would otherwise hide the
  // window again on the first island. The Refresh afterwards serves a window that was already
  // active and so gets no OnEnable.
  requested_ = true;
  gameObject().SetActive(true);
  Refresh();
}

void ViewingNewContent::OnDisable() {
  // A request lasts for one showing; the next activation is judged afresh.
  requested_ = false;
}

void ViewingNewContent::Update() {
  if (Index != shown_) Refresh();
}

void ViewingNewContent::Refresh() {
  // Recording the index first stops Update from redrawing every frame, even for an index that has
  // no name or coin value.
  shown_ = Index;
  const char* key = PreviewNameKey(Index);
  SetIfChanged(islandNameText, *key ? Vorlane::getLocalizedString(key) : std::string());
  SetIfChanged(coinUpText, CoinText(Index));
}

}  // namespace game
