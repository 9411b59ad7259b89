#pragma once
// The health bars' shared look of a dodged hit (assets/tables/health_bar_config.json).

#include <string>
#include <string_view>

#include "engine/content/FieldVisitor.h"
#include "engine/math/Color.h"

namespace game {

struct HealthBarConfig {
  /// The table's asset name under assets/tables/.
  static constexpr std::string_view kDefaultName = "health_bar_config";

  engine::Color evasionColor{0.6f, 0.85f, 1.0f, 1.0f};
  /// Localisation key of the dodge text.
  std::string evasoinTxt = "health_bar_evasion";

  void Fields(engine::FieldVisitor& v) {
    v.Field("evasionColor", evasionColor);
    v.Field("evasoinTxt", evasoinTxt);
  }
};

}  // namespace game
