#pragma once
// Interactive sea objects: one choice button of the dialog. Its label is the localised
// "interactive_obj_" + buttonTxt. A button with a loading image is advert-paid: every frame it
// shows the loading look while no advert is ready (the click still goes through; the advert
// request then shows nothing), and a tap on it then plays the loading text's animation.

#include <functional>
#include <string>
#include <string_view>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class FolowingObjectnteractionButton : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  /// Shown while the choice can be taken.
  engine::Ref<engine::GameObject> actionImage;
  /// Optional: shown while an advert is loading.
  engine::Ref<engine::GameObject> loadAdsImage;
  /// The loading text's animation.
  engine::Ref<engine::Animator> adLoadingText;
  engine::Ref<engine::Text> buttonText;
  /// Localisation suffix of the label.
  std::string buttonTxt;
  bool isNotADS = true;

  /// The click runs `action`; `labelSuffix`, when not empty, replaces buttonTxt.
  void Initialize(std::function<void()> action, std::string_view labelSuffix = {});
  /// Plays the loading text's "Trigger" while no advert is ready.
  void AnimationTextNotADS();

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::function<void()> action_;
  engine::EventToken clickToken_;
};

}  // namespace game
