#include "bench/game/BusyIsland.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "app/common/AppOptions.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "game/core/GameData.h"
#include "game/enemies/Enemies.h"
#include "game/islands/SceneTransition.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterShooting.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The last island: thirteen spawn points, the most of any, bosses included.
constexpr int kBusiestScene = 6;
constexpr const char* kBusiestTag = "elven_lands";
constexpr float kFrameSeconds = 1.0f / 60.0f;
// 2026-06-01 00:00 UTC: any fixed date; the run's timers start from it.
constexpr long long kClockStart = 1780272000000LL;

// The process's own folder for mirrored content, so benchmark processes can run side by side;
// removed when the process ends.
const fs::path& ProcessFolder() {
  struct Folder {
    fs::path path = fs::temp_directory_path() / ("seven_bench_assets." + std::to_string(getpid()));
    ~Folder() {
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  };
  static const Folder folder;
  return folder.path;
}

const fs::path& SourceAssets() {
  static const fs::path root = SEVEN_BENCH_ASSETS_DIR;
  return root;
}

json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return json::parse(in);
}

void WriteJson(const fs::path& path, const json& value) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << value.dump(1);
}

// `to` gets a link to every entry of `from` except the names listed.
void Mirror(const fs::path& from, const fs::path& to, const std::vector<std::string>& except) {
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const std::string name = entry.path().filename().string();
    bool skipped = false;
    for (const std::string& e : except) skipped = skipped || e == name;
    if (!skipped) fs::create_symlink(entry.path(), to / name);
  }
}

// Each spawn point becomes a template of its own, so a copy needs no id rewriting: ids inside a
// template only link objects of that copy.
void MultiplySpawnPoints(json& spawns, int copies, const fs::path& templates) {
  json* points = nullptr;
  for (json& child : spawns["children"])
    if (child["name"] == "SpawnPoints") points = &child;
  if (!points) throw std::runtime_error("no SpawnPoints in the spawns template");
  const json originals = (*points)["children"];
  for (size_t n = 0; n < originals.size(); ++n)
    WriteJson(templates / "bench" / ("spawn_" + std::to_string(n) + ".json"), originals[n]);
  for (int k = 1; k < copies; ++k) {
    const double angle = 2.0 * M_PI * k / copies;
    for (size_t n = 0; n < originals.size(); ++n) {
      const json& p = originals[n]["position"];
      const double x = p[0].get<double>(), z = p[2].get<double>();
      json copy;
      copy["id"] = 100000 + 1000 * k + static_cast<int>(n);
      copy["name"] = originals[n]["name"].get<std::string>() + "_" + std::to_string(k);
      copy["template"] = "bench/spawn_" + std::to_string(n);
      copy["position"] = {x * std::cos(angle) + z * std::sin(angle), p[1],
                          -x * std::sin(angle) + z * std::cos(angle)};
      copy["rotation"] = {0.0, angle * 180.0 / M_PI, 0.0};
      // Its own offline timer, clear of every island's range (40000 + 1000 * scene + n).
      copy["components"] = json::array(
          {{{"type", "TypeEnemies"}, {"spawnPointId", 60000 + 100 * k + static_cast<int>(n)}}});
      (*points)["children"].push_back(copy);
    }
  }
}

}  // namespace

fs::path MultipliedAssets(int copies) {
  const fs::path root = ProcessFolder() / std::to_string(copies);
  const fs::path spawnsFile =
      root / "templates" / "enemies" / (std::string(kBusiestTag) + "_spawns.json");
  // Built afresh: a folder left by a process that ended early (under the same id) may link to
  // another checkout's assets.
  fs::remove_all(root);
  Mirror(SourceAssets(), root, {"templates"});
  Mirror(SourceAssets() / "templates", root / "templates", {"enemies"});
  Mirror(SourceAssets() / "templates" / "enemies", root / "templates" / "enemies",
         {std::string(kBusiestTag) + "_spawns.json"});
  json spawns = ReadJson(SourceAssets() / "templates" / "enemies" / spawnsFile.filename());
  MultiplySpawnPoints(spawns, copies, root / "templates");
  WriteJson(spawnsFile, spawns);
  return root;
}

int BusyIsland::SceneNumber() {
  return kBusiestScene;
}

BusyIsland::BusyIsland(int copies, const std::vector<app::PrefOverride>& prefs) {
  // The hit and dodge rolls come from one generator for the whole process; started again here,
  // each workload plays as the game's first session in a process does, whatever ran before.
  game::GameData::CachedRandom() = engine::Random(game::GameData::RandomSeed);
  app::AppOptions options;
  options.assetsDir = MultipliedAssets(copies);
  options.inMemory = true;
  options.island = kBusiestScene;
  options.steppedClock = true;
  options.clockStartMilliseconds = kClockStart;
  options.prefs = prefs;
  session_ = std::make_unique<app::GameSession>(options);
  if (!session_->Start()) throw std::runtime_error("the game did not start");
  clock_ = dynamic_cast<engine::ManualClock*>(&Runtime().Device());
  // Room for every enemy of the largest sea, so the workload's own list never grows mid-run.
  enemies_.reserve(static_cast<size_t>(copies) * 64);
}

BusyIsland::~BusyIsland() = default;

void BusyIsland::WarmUp() {
  engine::Runtime& runtime = Runtime();
  for (int i = 0; i < 60 * 60; ++i) {
    Frame();
    game::SceneTransition* transition = game::SceneTransition::Instance();
    if (i > 600 && transition && transition->IsReady() &&
        runtime.ActiveSceneNumber() == kBusiestScene)
      break;
  }
  if (runtime.ActiveSceneNumber() != kBusiestScene)
    throw std::runtime_error("the busiest island did not load");
  // Long enough for the first kills, their loot and the counters' first animations.
  for (int i = 0; i < 20 * 60; ++i) Frame();
}

void BusyIsland::Frame() {
  KeepShipFighting();
  Advance();
  ++frame_;
}

void BusyIsland::Advance() {
  Runtime().Frame(kFrameSeconds);
  if (clock_) clock_->AdvanceSeconds(kFrameSeconds);
}

int BusyIsland::LiveEnemies() {
  int alive = 0;
  std::vector<game::Enemies*> enemies;
  Runtime().GetScene().FindObjectsOfType(enemies);
  for (const game::Enemies* enemy : enemies) alive += enemy->IsDead() ? 0 : 1;
  return alive;
}

// The ship never sinks and, when it has nobody to fire at, jumps next to the nearest live enemy
// now and then: the frame always has a fight in it, the way a player's would.
void BusyIsland::KeepShipFighting() {
  game::GameData* data = game::GameData::Instance();
  engine::GameObject* ship = data ? data->character.Get() : nullptr;
  if (!ship) return;
  auto* health = ship->GetComponent<game::CharacterHealth>();
  if (health && !health->IsSinking())
    health->currentHp = static_cast<float>(health->GetCharacterHp());
  auto* shooting = ship->GetComponent<game::CharacterShooting>();
  if (!shooting || shooting->TargetEnemy || frame_ % 120 != 0) return;
  enemies_.clear();
  Runtime().GetScene().FindObjectsOfType(enemies_);
  const engine::Vector3 at = ship->transform().Position();
  game::Enemies* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (game::Enemies* enemy : enemies_) {
    if (enemy->IsDead()) continue;
    const float d = (enemy->transform().Position() - at).SqrMagnitude();
    if (d < best) best = d, nearest = enemy;
  }
  if (!nearest) return;
  engine::Vector3 to = nearest->transform().Position();
  engine::Vector3 away = to * -1.0f;
  away.y = 0.0f;
  if (away.SqrMagnitude() > 0.0f) away = away.Normalized();
  ship->transform().SetPosition(to + away * (0.5f * shooting->FiringRadius()));
}

}  // namespace bench
