/*
 * On waking, has SettingPopup apply its settings first, then switches its own object on or off by
 * the music setting.
 */
#include "game/ui/MusicManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/core/GameData.h"
#include "game/ui/SettingPopup.h"

namespace game {

void MusicManager::Awake() {
  SettingPopup::ApplyToServices();
  gameObject().SetActive(GameData::isMusicOn());
}

MusicManager* MusicManager::Find() {
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  // Gives nullptr without a runtime or a manager, so callers must check.
  return runtime ? runtime->GetScene().FindObjectOfType<MusicManager>(true) : nullptr;
}

}  // namespace game
