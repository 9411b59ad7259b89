#pragma once
// The content checker: loads every scene, template and table of a content folder the way the
// game does and lists what would go wrong in play, one line per problem with file and field:
//  - every report of the content loader (broken references, unknown types and fields, ...);
//  - tables that do not read, members their record does not have, prices that fall from one
//    level to the next, mission conditions naming a target the island does not have;
//  - localisation keys named by content without an English text;
//  - stable ids (spawn points, timers) that two places share across the scenes;
//  - sound clips the sound book lacks, sprites no atlas has, tables named by content that do
//    not exist.
// A remote configuration file, when given, is checked the same way: its fields and every
// table text it carries.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace contentcheck {

struct CheckOptions {
  std::filesystem::path assets;
  std::optional<std::filesystem::path> remoteConfig;
};

/// Every problem found, in a stable order; empty when the content is clean.
std::vector<std::string> CheckContent(const CheckOptions& options);

}  // namespace contentcheck
