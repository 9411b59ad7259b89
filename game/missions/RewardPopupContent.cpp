/*
 * Runs the description row of the arrival popup: which buttons show, where they stand and which
 * bubble is open. ShowFor filters the buttons by location and lays out those that remain, and a
 * press then reaches Button_Description with that button's index. One index links a button, its
 * tail, its text and its localisation key, so the lists must keep the order of the Bubble enum.
 */
#include "game/missions/RewardPopupContent.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/publisher/Vorlane.h"

namespace game {

namespace {

// Must follow the Bubble enum and fill all kBubbles entries: a shorter list would leave null
// pointers, which TextKey cannot append to a string.
constexpr const char* kKinds[RewardPopupContent::kBubbles] = {"brothel",  "academy", "gold",
                                                              "godzilla", "hydra",   "kraken"};

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

std::string RewardPopupContent::TextKey(int index) {
  // An index outside 0 to 5 gives an empty key, so a texts list longer than the kinds does not
  // read past the table.
  if (index < 0 || index >= kBubbles) return {};
  return std::string("map_popup_description_") + kKinds[index];
}

void RewardPopupContent::Fields(engine::FieldVisitor& v) {
  v.Field("bubbleBackground", bubbleBackground);
  v.Field("tails", tails);
  v.Field("texts", texts);
  v.Field("buttons", buttons);
  v.Field("godzillaLocations", godzillaLocations);
  v.Field("hydraLocations", hydraLocations);
  v.Field("krakenLocations", krakenLocations);
  v.Field("spacing", spacing);
}

void RewardPopupContent::Awake() {
  for (size_t i = 0; i < texts.size(); ++i)
    if (engine::Text* text = texts[i].Get())
      text->SetText(Vorlane::getLocalizedString(TextKey(static_cast<int>(i))));
  for (size_t i = 0; i < buttons.size(); ++i) {
    engine::Button* button = buttons[i].Get();
    const int index = static_cast<int>(i);
    // An empty token is stored for a missing button too, so that tokens_[i] still belongs to
    // buttons[i] when OnDestroy removes the listeners.
    tokens_.push_back(button ? button->AddListener([this, index] { Button_Description(index); })
                             : engine::EventToken{});
  }
}

void RewardPopupContent::OnDestroy() {
  for (size_t i = 0; i < buttons.size() && i < tokens_.size(); ++i)
    if (engine::Button* button = buttons[i].Get()) button->RemoveListener(tokens_[i]);
}

void RewardPopupContent::Button_Description(int index) {
  if (engine::GameObject* background = bubbleBackground.Get()) background->SetActive(true);
  for (size_t i = 0; i < tails.size(); ++i)
    if (engine::GameObject* tail = tails[i].Get()) tail->SetActive(static_cast<int>(i) == index);
  for (size_t i = 0; i < texts.size(); ++i)
    if (engine::Text* text = texts[i].Get()) text->SetEnabled(static_cast<int>(i) == index);
}

void RewardPopupContent::ShowFor(int locationId) {
  if (engine::GameObject* background = bubbleBackground.Get()) background->SetActive(false);
  std::vector<int> shown;
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    engine::Button* button = buttons[static_cast<size_t>(i)].Get();
    if (!button) continue;
    // Brothel, Academy and Gold have no location list, so their buttons show on whichever island
    // is greeted.
    bool fits = true;
    if (i == Godzilla) fits = Contains(godzillaLocations, locationId);
    if (i == Hydra) fits = Contains(hydraLocations, locationId);
    if (i == Kraken) fits = Contains(krakenLocations, locationId);
    button->gameObject().SetActive(fits);
    if (fits) shown.push_back(i);
  }
  // The shown buttons stand in one centred row, each bubble tail under its button.
  for (size_t k = 0; k < shown.size(); ++k) {
    // Centres the row on zero. With spacing 135, three buttons stand at -135, 0 and 135, and two
    // at -67.5 and 67.5. An empty row skips the loop, so size() - 1 cannot wrap around here.
    const float x = (static_cast<float>(k) - static_cast<float>(shown.size() - 1) / 2.0f) * spacing;
    const size_t i = static_cast<size_t>(shown[k]);
    // No null test is needed, as only live buttons were put into shown; tails may be fewer or
    // unset and are tested.
    if (auto* rect = buttons[i]->gameObject().GetComponent<engine::RectTransform>())
      rect->anchoredPosition.x = x;
    if (i < tails.size() && tails[i].Get())
      if (auto* rect = tails[i]->GetComponent<engine::RectTransform>())
        rect->anchoredPosition.x = x;
  }
}

}  // namespace game
