#include "engine/scene/ComponentReuse.h"

#include <unordered_map>

namespace engine {
namespace {

// Types are static facts of the program, so the table is one per process, filled at start-up.
std::unordered_map<std::type_index, ReuseReset>& Table() {
  static std::unordered_map<std::type_index, ReuseReset> table;
  return table;
}

}  // namespace

void AllowReuse(std::type_index type, ReuseReset reset) {
  Table()[type] = reset;
}

ReuseReset FindReuseReset(std::type_index type) {
  const auto& table = Table();
  auto it = table.find(type);
  return it == table.end() ? nullptr : it->second;
}

}  // namespace engine
