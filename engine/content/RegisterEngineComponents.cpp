#include "engine/content/RegisterEngineComponents.h"

#include "engine/anim/RegisterAnim.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/camera/RegisterCamera.h"
#include "engine/fx/RegisterFx.h"
#include "engine/input/RegisterInput.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/render/RegisterRender.h"
#include "engine/ui/RegisterUi.h"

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
}

}  // namespace engine
