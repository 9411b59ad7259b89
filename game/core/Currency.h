#pragma once
// The six currencies of the wallet. Balances are stored under the value's name exactly as spelled
// here, and analytics sends the name in snake case, so the names are part of the save format.

#include "engine/core/EnumNames.h"

namespace game {
namespace WalletData {

enum class Currency {
  None = 0,
  Gold = 1,
  Barrel = 2,
  BlackMark = 3,
  Key = 4,
  Crystal = 5,
  Rum = 6,
};

}  // namespace WalletData

using WalletData::Currency;

}  // namespace game

template <>
struct engine::EnumTraits<game::WalletData::Currency> {
  static constexpr EnumName kNames[] = {{0, "None"},      {1, "Gold"}, {2, "Barrel"},
                                        {3, "BlackMark"}, {4, "Key"},  {5, "Crystal"},
                                        {6, "Rum"}};
};
