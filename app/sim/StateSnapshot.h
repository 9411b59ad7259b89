#pragma once
// What the simulator prints about the game: balances, levels, and a whole snapshot.

#include <string>

namespace engine {
class Runtime;
}  // namespace engine

namespace app {

/// "gold 10, barrels 2, black marks 1, keys 0, crystals 0, rum 0", or "no wallet".
std::string WalletBalances();
/// The buildings' and the ship's levels on one line.
std::string LevelsLine();
/// Several lines describing the game now: island, wallet, levels, open popups, the ship.
std::string StateSnapshot(engine::Runtime& runtime);

}  // namespace app
