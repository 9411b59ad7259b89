#pragma once
// Text keys the game's code asks for by name (literals and named constants at its lookups).
// The test of the checker scans the sources, so a key added to the code and not here fails it.

#include <string>
#include <vector>

namespace contentcheck {

const std::vector<std::string>& CodeTextKeys();

}  // namespace contentcheck
