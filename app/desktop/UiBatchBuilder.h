#pragma once
// Builds the vertices of one frame's interface: the draw list's images (sprites drawn as
// coloured shapes with their glyph, fills), labels (glyph quads from the font atlas) and the
// joystick, back to front, clipped to their masks on the CPU. Glyphs come from the font atlas and
// colour icons from the icon atlas (a second texture), so the whole interface is one draw call;
// the fragment shader tells the shapes apart by `kind` and cuts them with distance functions.

#include <cstdint>
#include <span>
#include <vector>

#include "app/desktop/FontAtlas.h"
#include "app/desktop/IconAtlas.h"
#include "app/desktop/TextLayout.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine {
class Image;
class Joystick;
class Text;
}  // namespace engine

namespace desktop {

/// How the fragment shader cuts a quad.
enum class UiShape : int {
  Rect = 0,
  RoundedRect = 1,
  Ellipse = 2,
  Diamond = 3,
  Triangle = 4,  ///< pointing up
  Glyph = 5,     ///< coverage from the font atlas
  Ring = 6,      ///< an ellipse outline `radius` pixels thick
  Icon = 7,      ///< colour pixels from the icon atlas
};

/// One corner of an interface quad. `local` is the corner's offset from the shape's centre and
/// `half` the shape's half size, both in pixels (a clipped quad keeps its shape's values).
struct UiVertex {
  float x, y;
  float u, v;
  float r, g, b, a;
  float localX, localY;
  float halfX, halfY;
  float kind;
  float radius;     ///< corner radius (RoundedRect) or thickness (Ring), pixels
  float fill;       ///< radial fill 0..1 (1: whole shape)
  float fillStart;  ///< radians, direction the radial fill starts from
  float fillDir;    ///< 1 clockwise, -1 counter-clockwise
};

/// A pie cut of a shape (Image::Radial360).
struct RadialFill {
  float amount = 1.0f;
  int origin = 0;  ///< 0 bottom, 1 right, 2 top, 3 left
  bool clockwise = true;
};

class UiBatchBuilder {
 public:
  /// `icons` (optional) draws sprites that name an icon; without it they keep their shape.
  explicit UiBatchBuilder(const FontAtlas& font, IconAtlas* icons = nullptr)
      : layout_(font), icons_(icons) {}

  /// Starts a new frame (keeps the buffers' capacity) on a `screen` of that size: what an opaque
  /// plain rectangle over all of it hides is dropped from the batch. An empty screen drops none.
  void Clear(engine::Rect screen = {});
  /// Adds every item, in order.
  void AddDrawList(std::span<const engine::DrawItem> items);
  /// Adds one shape; nothing when fully clipped away or transparent.
  void AddShape(engine::Rect rect, engine::Color color, UiShape shape,
                const engine::Rect* clip = nullptr, const RadialFill* radial = nullptr,
                float radius = 0.0f);
  /// Adds a run list laid out in `box`, clipped to `clip` when given.
  void AddText(std::span<const engine::TextRun> runs, const TextBox& box,
               const engine::Rect* clip = nullptr);
  /// Adds the base and knob of a held joystick; nothing while it is not held by a pointer.
  void AddJoystick(const engine::Joystick& stick);

  /// True when one opaque plain rectangle of the batch covers all of `screen`: nothing behind the
  /// interface shows (a loading cover), so the 3D view need not be drawn.
  bool Covers(engine::Rect screen) const;

  const std::vector<UiVertex>& Vertices() const { return vertices_; }
  /// Six indices (two triangles) per quad.
  const std::vector<uint32_t>& Indices() const { return indices_; }

  /// The shape a sprite outline is drawn with.
  static UiShape ShapeOf(engine::SpriteShape shape);

 private:
  void AddImage(const engine::Image& image, const engine::DrawItem& item);
  /// Draws the sprite's icon fitted into `rect`; false when there is no icon to draw.
  bool AddIcon(const engine::Sprite& sprite, engine::Rect rect, engine::Rect filled, float alpha,
               const engine::Rect* clip);
  void AddLabel(const engine::Text& text, const engine::DrawItem& item);
  void AddQuad(engine::Rect rect, engine::Rect shapeRect, engine::Vector2 uvMin,
               engine::Vector2 uvMax, engine::Color color, UiShape shape, const engine::Rect* clip,
               const RadialFill* radial, float radius);

  TextLayout layout_;
  IconAtlas* icons_;
  std::vector<UiVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<GlyphQuad> glyphs_;
  std::vector<engine::TextRun> glyphRun_;
  engine::Rect screen_;
  engine::Rect opaque_;  // the largest opaque plain rectangle drawn so far
};

}  // namespace desktop
