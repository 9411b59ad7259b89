#pragma once
// Player ship: marks the volume that building zones react to. Carries no data.

#include "engine/scene/Component.h"

namespace game {

class CharacterPlaceholderCollider : public engine::Component {};

}  // namespace game
