#include "game/ui/MusicManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/core/GameData.h"

namespace game {

void MusicManager::Awake() {
  gameObject().SetActive(GameData::isMusicOn());
}

MusicManager* MusicManager::Find() {
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  return runtime ? runtime->GetScene().FindObjectOfType<MusicManager>(true) : nullptr;
}

}  // namespace game
