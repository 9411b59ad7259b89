#pragma once
// Crew: small helpers the crew and bank screens share for filling their widgets; every helper
// tolerates a widget the template does not have.

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class CrewUi {
 public:
  CrewUi() = delete;

  /// The localised text of `key`, with an optional first value.
  static std::string L(std::string_view key, const std::string* value = nullptr);
  static void SetText(const engine::Ref<engine::Text>& label, std::string_view text);
  static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
  static void SetSprite(const engine::Ref<engine::Image>& image, std::string_view sprite);
  static void SetColor(const engine::Ref<engine::Image>& image, engine::Color color);
  /// Destroys every child of `parent` now (the lists are rebuilt from scratch).
  static void ClearChildren(engine::Transform* parent);
  /// Places `cell` at grid slot `index` of `columns` columns of cellSize + spacing, from the
  /// top-left of its parent.
  static void PlaceInGrid(engine::RectTransform& cell, int index, int columns, float cellWidth,
                          float cellHeight, float spacing);
};

}  // namespace game
