#pragma once
// The interface service (runtime.Service<UiSystem>()): screen size, hit tests, presses, the draw
// list for renderers and the sprite atlases. Tests and the desktop app press widgets through the
// same calls, so a click in a test goes exactly where a player's would.
//
// Order: canvases draw by sortingOrder (higher on top; equal orders in creation order), and in a
// canvas in hierarchy order (children over their parent, later siblings over earlier ones).
// Inactive objects, disabled components, disabled canvases and fully transparent groups are
// not drawn. Hit tests use the same order from the top: the topmost raycast target under the
// point (skipping groups that do not block raycasts and points outside masks) decides; the
// press goes to the first enabled Selectable on it or above it, and only if that one is
// interactable in its hierarchy. Otherwise nothing is pressed: a label or a disabled button over
// a button blocks it, as players expect. Screen points are pixels, origin bottom-left, y up.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/DrawItem.h"

namespace engine {

class Button;
class Canvas;
class Graphic;
class Selectable;
class SpriteAtlas;
struct Sprite;

class UiSystem : public RuntimeService {
 public:
  /// The atlas that unqualified sprite names are looked up in.
  static constexpr std::string_view kDefaultAtlas = "ui";

  /// Created by runtime.Service<UiSystem>().
  explicit UiSystem(Runtime& runtime);
  ~UiSystem() override;

  // --- screen ---
  /// The window or device size in pixels (1080 x 1920 until set); sizes below 1 are raised to 1.
  void SetScreenSize(float width, float height);
  /// The screen size in pixels.
  Vector2 ScreenSize() const { return screenSize_; }

  // --- hit tests and presses ---
  /// The topmost raycast target under the point, or nullptr.
  Graphic* Raycast(Vector2 screenPoint);
  /// The widget a press at the point would reach, or nullptr (nothing there, or blocked).
  Selectable* HitTest(Vector2 screenPoint);
  /// HitTest when the widget is a Button, else nullptr.
  Button* HitTestButton(Vector2 screenPoint);
  /// True when the point lies on some raycast target (so the joystick leaves it alone).
  bool IsPointerOverUi(Vector2 screenPoint) { return Raycast(screenPoint) != nullptr; }
  /// Presses the widget (button click, toggle flip ...) if it is interactable in its hierarchy;
  /// true when it was pressed.
  bool Click(Selectable& widget);
  /// HitTest then a press at the point; true when a widget was pressed.
  bool ClickAt(Vector2 screenPoint);
  /// Raised after every press that ClickAt made, with the widget and the point (click sounds,
  /// session recorders).
  Event<Selectable&, Vector2>& Pressed() { return pressed_; }
  /// Presses the first enabled widget on the active object at this '/' path from a root
  /// ("Canvas/Popup/Close"); false when missing or not pressable. For tests and scripts.
  bool ClickPath(std::string_view path);
  /// Starts pointer `pointerId`'s drag at the point: until EndDrag its DragAt calls go to the
  /// slider or scroll view found here (or to nothing), wherever the pointer wanders. Replaces a
  /// drag that pointer had going; true when an interactable widget took it.
  bool BeginDrag(Vector2 screenPoint, int pointerId = 0);
  /// A drag from the point by `delta` pixels. During a BeginDrag of that pointer it goes to the
  /// captured widget (nothing once that one is gone); otherwise it moves the slider or scroll
  /// view under the point (a slider first when both are there). True when something moved or
  /// took the drag.
  bool DragAt(Vector2 screenPoint, Vector2 delta, int pointerId = 0);
  /// Ends pointer `pointerId`'s drag (the pointer lifted or was cancelled); harmless without one.
  void EndDrag(int pointerId = 0);
  /// True while pointer `pointerId` has a drag begun and not ended.
  bool IsDragging(int pointerId = 0) const;

  // --- drawing ---
  /// Replaces `out` with every visible widget, back to front. Reuse the vector across frames.
  void CollectDrawList(std::vector<DrawItem>& out);

  // --- sprites ---
  /// The sprite "name" (default atlas) or "atlas/name", or nullptr (logged once per name).
  const Sprite* FindSprite(std::string_view qualifiedName);
  /// The atlas with this name, loaded from assets/sprites/<name>.json on first use (an empty
  /// atlas, logged, when the file is missing). Atlases live as long as the service.
  const SpriteAtlas& Atlas(std::string_view name);
  /// Adds an atlas built elsewhere (tests, tools); refused (false, logged) when the name is taken.
  bool AddAtlas(std::unique_ptr<SpriteAtlas> atlas);

 private:
  struct WalkState;
  struct SortingRoot;
  template <class Visit>
  void Walk(Visit&& visit);
  template <class Visit>
  void WalkNode(const Transform& node, const WalkState& state, const Canvas& canvas, Visit& visit);
  bool InheritedState(const Transform& node, WalkState& out);
  void CollectSortingRoots();
  Component* DragTarget(Vector2 screenPoint);

  /// A drag in progress: the widget it began on (none when it began on nothing draggable).
  struct DragCapture {
    int pointerId;
    Ref<Component> target;
  };

  Runtime& runtime_;
  Vector2 screenSize_{1080.0f, 1920.0f};
  std::vector<Canvas*> canvases_;
  std::vector<SortingRoot> roots_;
  std::vector<DragCapture> drags_;
  std::map<std::string, std::unique_ptr<SpriteAtlas>, std::less<>> atlases_;
  Event<Selectable&, Vector2> pressed_;
};

}  // namespace engine
