#pragma once
// Offers: the free rum offer's refill period (a plain table, not remote). The most views held
// comes from the remote game configuration (rumOfferMaxValue).

#include <string_view>

#include "engine/content/FieldVisitor.h"

namespace game {

struct FreeRumConfig {
  static constexpr std::string_view kDefaultName = "free_rum_config";

  int seconds = 0;
  int minutes = 20;
  int hours = 0;

  /// hours * 3600 + minutes * 60 + seconds.
  int PeriodSeconds() const { return hours * 3600 + minutes * 60 + seconds; }

  void Fields(engine::FieldVisitor& v) {
    v.Field("seconds", seconds);
    v.Field("minutes", minutes);
    v.Field("hours", hours);
  }
};

}  // namespace game
