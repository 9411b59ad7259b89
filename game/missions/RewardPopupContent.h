#pragma once
// Missions: the arrival popup's description bubbles. A row of buttons names what the new waters
// hold (the brothel, the academy, richer gold, the monsters); pressing one shows its bubble.
// Monster buttons show only on the islands where that monster lives.

#include <string>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class RewardPopupContent : public engine::Component {
 public:
  /// Bubble index of each kind, also the order of `buttons`, `tails` and `texts`.
  enum Bubble { Brothel = 0, Academy = 1, Gold = 2, Godzilla = 3, Hydra = 4, Kraken = 5 };
  static constexpr int kBubbles = 6;

  engine::Ref<engine::GameObject> bubbleBackground;
  std::vector<engine::Ref<engine::GameObject>> tails;
  std::vector<engine::Ref<engine::Text>> texts;
  std::vector<engine::Ref<engine::Button>> buttons;
  /// Location ids whose waters hold each monster.
  std::vector<int> godzillaLocations;
  std::vector<int> hydraLocations;
  std::vector<int> krakenLocations;
  /// Distance between the centres of two buttons in the row, canvas units.
  float spacing = 135.0f;

  /// Shows the bubble background, only the index-th tail and only the index-th text.
  void Button_Description(int index);
  /// Shows the buttons that fit `locationId` and hides every bubble.
  void ShowFor(int locationId);
  /// The localisation key of a bubble's text ("map_popup_description_kraken").
  static std::string TextKey(int index);

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<engine::EventToken> tokens_;
};

}  // namespace game
