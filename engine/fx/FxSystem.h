#pragma once
// The record of particle effects played, for tests and the simulator.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Runtime.h"

namespace engine {

/// One effect played: its name, the object it is on, where and in which frame.
struct FxPlay {
  std::string effect;
  int objectId = 0;
  Vector3 position;
  int64_t frame = 0;
};

class FxSystem : public RuntimeService {
 public:
  /// Record entries kept; older ones are dropped.
  static constexpr size_t kMaxPlays = 4096;

  /// Created by Runtime::Service on the first play.
  explicit FxSystem(Runtime& runtime) : runtime_(runtime) {}

  /// Plays so far, oldest first.
  const std::vector<FxPlay>& Plays() const { return plays_; }
  /// Empties the record.
  void ClearPlays() { plays_.clear(); }
  /// Plays of one effect name (all when empty).
  int CountPlays(std::string_view effect = {}) const;

  /// ParticleEffect only: notes a play.
  void Record(std::string_view effect, int objectId, Vector3 position);

 private:
  Runtime& runtime_;
  std::vector<FxPlay> plays_;
};

}  // namespace engine
