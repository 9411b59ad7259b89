#pragma once
// Vibration pulses, recorded for tests; the app may install a handler that drives the device.
// The player's "haptics on" setting is the game's to check; this switch is the device's
// (off where the hardware has none).

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/audio/HapticPattern.h"
#include "engine/scene/Runtime.h"

namespace engine {

/// One pulse played: which, in which frame.
struct HapticPlay {
  HapticPattern pattern = HapticPattern::LightImpact;
  int64_t frame = 0;
};

class Haptics : public RuntimeService {
 public:
  /// Record entries kept; older ones are dropped.
  static constexpr size_t kMaxPlays = 4096;

  /// Created by Runtime::Service: enabled, no handler.
  explicit Haptics(Runtime& runtime) : runtime_(runtime) {}

  /// The haptics of the current runtime (created on first use).
  static Haptics& Current();

  /// Plays a pulse: recorded and handed to the handler, unless haptics are switched off or the
  /// value is not a known pattern.
  void Play(HapticPattern pattern);
  /// Device switch (default on); while off, Play does nothing.
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  /// The device switch.
  bool IsEnabled() const { return enabled_; }
  /// Installs the device handler (empty removes it).
  void SetHandler(std::function<void(HapticPattern)> handler) { handler_ = std::move(handler); }

  /// Pulses played, oldest first.
  const std::vector<HapticPlay>& Plays() const { return plays_; }
  /// Empties the record.
  void ClearPlays() { plays_.clear(); }
  /// Pulses of one pattern in the record.
  int Count(HapticPattern pattern) const;

 private:
  Runtime& runtime_;
  std::function<void(HapticPattern)> handler_;
  std::vector<HapticPlay> plays_;
  bool enabled_ = true;
};

}  // namespace engine
