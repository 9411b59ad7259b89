#pragma once
// Islands: the top of the island preview: the island's name, what unlocks there and its coin
// multiplier ("120%"), following `Index` every frame (texts rebuilt only when it changes). On the
// first island it hides itself when it is merely shown with its window; a preview the player
// asked for (Show) keeps it, since without it the preview would not even name its island.

#include <array>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ViewingNewContent : public engine::Component {
 public:
  /// Coin multiplier in percent per island index, fixed.
  static constexpr std::array<int, 7> coinMultiplier = {100, 100, 120, 140, 160, 180, 200};

  engine::Ref<engine::Text> islandNameText;
  engine::Ref<engine::Text> header;
  engine::Ref<engine::Text> tapToContinue;
  engine::Ref<engine::Text> coinUpText;
  engine::Ref<engine::Button> buttonClose;
  int Index = 0;

  /// The preview name key of an island index ("map_popup_bone_island"); empty when out of range.
  static const char* PreviewNameKey(int index);
  /// The multiplier text of an index ("120%"); empty when out of range.
  static std::string CoinText(int index);

  /// Takes the index and shows the panel (it stays hidden on the first island).
  void Show(int index);

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Refresh();
  int shown_ = -1;
  bool requested_ = false;
  engine::EventToken closeToken_;
};

}  // namespace game
