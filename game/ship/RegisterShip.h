#pragma once

namespace game {

/// Makes the player ship's components creatable from content files.
void RegisterShipComponents();

}  // namespace game
