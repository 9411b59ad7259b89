#pragma once
// Islands: how the sea map's pages are built: one page per island number, in play order, each
// from the page template of that island's scene. A plain data table (never remote).

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldVisitor.h"

namespace engine {
class Transform;
}

namespace game {

class MapPopupContent;
class OrderIslandConfig;

class MapPopupConfig {
 public:
  /// The table's asset under assets/tables/.
  static constexpr std::string_view kDefaultName = "island_map_popup_config";

  /// Name of the island order table (assets/tables/<name>.json).
  std::string orderIslandConfig = "order_island_config";
  /// Page templates, indexed by scene number.
  std::vector<engine::TemplateRef> mapPopupContent;
  /// The coming-soon page that stands after the last island; Initialize does not create it.
  engine::TemplateRef mapPopupContentComingSun;

  /// The order table's TotalIslands.
  int TotalIslands() const;
  /// For every island number i in play order creates the page of scene GetOrderIsland(i) under
  /// `content` and gives it the island number i. A scene without a page template is logged and
  /// skipped. Returns the pages made, in island order.
  std::vector<MapPopupContent*> Initialize(engine::Transform& content) const;

  void Fields(engine::FieldVisitor& v);

 private:
  const OrderIslandConfig& Order() const;
};

}  // namespace game
