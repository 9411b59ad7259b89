#include "engine/content/RegisterEngineComponents.h"

#include "engine/anim/RegisterAnim.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/camera/RegisterCamera.h"
#include "engine/fx/RegisterFx.h"
#include "engine/input/RegisterInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/ComponentReuse.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterEngineComponents() {
  RegisterAnimComponents();
  RegisterAudioComponents();
  RegisterCameraComponents();
  RegisterFxComponents();
  RegisterInputComponents();
  RegisterPhysicsComponents();
  RegisterRenderComponents();
  RegisterUiComponents();
  // Engine types of the short-lived template copies whose whole state is their fields, caches
  // that reading fields refreshes, and registrations their OnEnable / OnDisable make and undo.
  AllowReuseAsIs<SphereCollider>();
  AllowReuseAsIs<BoxCollider>();
  AllowReuseAsIs<ShapeRenderer>();
  AllowReuseAsIs<RectTransform>();
  AllowReuseAsIs<Image>();
  AllowReuseAsIs<Text>();
  // A slider's listeners belong to the life that added them.
  AllowReuse(typeid(Slider), [](Component& c) { static_cast<Slider&>(c).onValueChanged.Clear(); });
}

}  // namespace engine
