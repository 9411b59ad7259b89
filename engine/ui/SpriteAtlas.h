#pragma once
// Sprites looked up by name from a JSON atlas in the content folder, assets/sprites/<atlas>.json:
//   {"sprites": {"icon_gold": {"color": [1, 0.8, 0.2, 1], "shape": "circle", "glyph": "G"}, ...}}
// There are no bitmaps yet: a renderer draws each sprite as a coloured shape with an optional
// glyph on it. `image` is kept for a bitmap path once there are some; `size` gives the natural
// size (and so the aspect ratio used by Image::preserveAspect).

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Assets;
class FieldVisitor;

/// The outline a renderer draws for a sprite.
enum class SpriteShape {
  Rect = 0,
  RoundedRect = 1,
  Circle = 2,
  Diamond = 3,
  Triangle = 4,
  None = 5
};

/// One sprite of an atlas.
struct Sprite {
  /// Its key in the atlas (not a field of the record).
  std::string name;
  /// Fill colour of the shape (tinted further by the Image colour).
  Color color = Color::White();
  /// Outline to draw (names in files: "rect", "roundedRect", "circle", ...).
  SpriteShape shape = SpriteShape::Rect;
  /// A short text drawn over the shape (UTF-8), e.g. a letter standing for an icon.
  std::string glyph;
  /// Natural size in pixels; zero means square.
  Vector2 size;
  /// Bitmap path under assets/ for renderers that have bitmaps; empty for now.
  std::string image;
  /// Code point (hex, e.g. "1F4B0") of a colour icon; a renderer that has the icon font draws
  /// it in place of the shape and glyph, which stay as the fallback.
  std::string icon;

  /// Width over height (1 without a size).
  float Aspect() const { return size.x > 0.0f && size.y > 0.0f ? size.x / size.y : 1.0f; }
  /// Fields: color, shape, glyph, size, image, icon.
  void Fields(FieldVisitor& v);
};

class SpriteAtlas {
 public:
  /// An empty atlas called `name`.
  explicit SpriteAtlas(std::string name);

  /// The content path of an atlas: "sprites/<name>.json".
  static std::string PathOf(std::string_view name);
  /// Loads PathOf(Name()) from `assets`; false (logged) when missing or broken.
  bool Load(const Assets& assets);
  /// Reads atlas JSON; problems are logged with `label`. Bad sprites are skipped, good ones kept.
  /// Refused (false, logged) once the atlas holds sprites: handed-out sprites never move.
  bool LoadFromText(std::string_view text, std::string_view label);

  /// The sprite with this name, or nullptr; a missing name is logged the first time only.
  const Sprite* Find(std::string_view spriteName) const;
  /// True when a sprite with this name exists (never logs).
  bool Contains(std::string_view spriteName) const;
  /// The atlas name (its file name without extension).
  const std::string& Name() const { return name_; }
  /// Number of sprites held.
  size_t Count() const { return sprites_.size(); }

 private:
  std::string name_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine

template <>
struct engine::EnumTraits<engine::SpriteShape> {
  static constexpr EnumName kNames[] = {{0, "rect"},    {1, "roundedRect"}, {2, "circle"},
                                        {3, "diamond"}, {4, "triangle"},    {5, "none"}};
};
