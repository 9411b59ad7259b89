/*
 * Walks the live graphics of the scene's canvases from back to front and builds drawing and input
 * on that one walk. Walk hands each graphic to a visitor with its inherited space, alpha, flags
 * and clip; Raycast keeps the last one hit, and CollectDrawList turns them into draw items. Clicks
 * and drags start from Raycast and climb to the widget that takes them, and drags_ remembers that
 * widget for each pointer. Sprite atlases are loaded on first use and kept by name.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

namespace engine {

/// What a node inherits from above: its space, the groups' alpha and flags, the masks' clip.
struct UiSystem::WalkState {
  UiSpace space;
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  // clip is in screen pixels and has a meaning only while clipped is true.
  bool clipped = false;
  Rect clip;
};

struct UiSystem::SortingRoot {
  Canvas* canvas;
  int order;
  size_t index;  // creation order among canvases, to keep equal orders stable
};

namespace {

// Looks at the component alone; whether its object is active is tested by the walk on its way
// down.
bool Live(const Component& c) {
  return c.IsEnabled() && !c.IsPendingDestroy();
}

// Rects that do not meet give a size of 0, not a negative one: x spans 0..10 and 20..30 give lo
// 20, hi 10 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
  const Vector2 lo = Vector2::Max(a.Min(), b.Min());
  const Vector2 hi = Vector2::Min(a.Max(), b.Max());
  return {lo.x, lo.y, std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)};
}

template <class T>
bool HasLive(const GameObject& object) {
  // Checks every component, so a disabled T does not hide an enabled one that follows it on the
  // same object.
  for (const auto& c : object.Components())
    if (dynamic_cast<const T*>(c.get()) && Live(*c)) return true;
  return false;
}

}  // namespace

UiSystem::UiSystem(Runtime& runtime) : runtime_(runtime) {}
// Defined here because SortingRoot, the element type of roots_, is complete only in this file.
UiSystem::~UiSystem() = default;

void UiSystem::SetScreenSize(float width, float height) {
  // A non-finite or tiny size becomes 1, so the layout works with a finite, positive screen.
  screenSize_ = {std::isfinite(width) ? std::max(1.0f, width) : 1.0f,
                 std::isfinite(height) ? std::max(1.0f, height) : 1.0f};
}

// --- the walk ---

namespace {

void ApplyGroups(const GameObject& object, float& alpha, bool& interactable, bool& blocks) {
  for (const auto& c : object.Components()) {
    const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
    if (!group || !Live(*group)) continue;
    alpha *= std::isnan(group->alpha) ? 0.0f : Mathf::Clamp01(group->alpha);
    interactable = interactable && group->interactable;
    blocks = blocks && group->blocksRaycasts;
  }
}

}  // namespace

// Builds the state for a node by climbing to the root canvas, or to the top of the tree, and
// adding each level on the way back. A nested canvas with its own sorting starts its walk here,
// and so still gets the scale, alpha and masks of its ancestors. The steps must match those in
// WalkNode, or such a canvas would be laid out differently from its siblings. False means that a
// disabled canvas hides the node, and out is then not to be used.
bool UiSystem::InheritedState(const Transform& node, WalkState& out) {
  const GameObject& object = node.gameObject();
  if (const Canvas* root = ui_layout::RootCanvasAt(node)) {
    out = WalkState{};
    out.space = ui_layout::RootCanvasSpace(*root, screenSize_);
  } else if (const Transform* parent = node.Parent()) {
    WalkState above;
    if (!InheritedState(*parent, above)) return false;
    out = above;
    out.space = ui_layout::ChildSpace(above.space, node);
    if (HasLive<RectMask>(parent->gameObject())) {
      const Rect r = above.space.ScreenRect();
      out.clip = out.clipped ? Intersect(out.clip, r) : r;
      out.clipped = true;
    }
  } else {
    out = WalkState{};
    out.space = ui_layout::ScreenSpace(screenSize_);
  }
  if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && !canvas->IsEnabled())
    return false;
  ApplyGroups(object, out.alpha, out.interactable, out.blocksRaycasts);
  return true;
}

void UiSystem::CollectSortingRoots() {
  canvases_.clear();
  runtime_.GetScene().FindObjectsOfType(canvases_);
  roots_.clear();
  for (size_t i = 0; i < canvases_.size(); ++i) {
    Canvas* canvas = canvases_[i];
    if (!Live(*canvas) || canvas->gameObject().IsPendingDestroy() || !canvas->IsSortingRoot())
      continue;
    roots_.push_back(SortingRoot{canvas, canvas->sortingOrder, i});
  }
  // Lower orders come first and so are drawn underneath. Canvases with orders 0, 5, 0 are walked
  // as indices 0, 2, 1.
  std::sort(roots_.begin(), roots_.end(), [](const SortingRoot& a, const SortingRoot& b) {
    return a.order != b.order ? a.order < b.order : a.index < b.index;
  });
}

template <class Visit>
void UiSystem::WalkNode(const Transform& node, const WalkState& state, const Canvas& canvas,
                        Visit& visit) {
  const GameObject& object = node.gameObject();
  // An object's own graphics come before its children, so children are drawn over them and win hit
  // tests.
  for (const auto& c : object.Components())
    if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && Live(*graphic))
      visit(*graphic, state, canvas);
  // A mask clips the children, not the graphics on its own object.
  const bool masks = HasLive<RectMask>(object);
  for (const Transform* child : node.Children()) {
    const GameObject& childObject = child->gameObject();
    if (!childObject.ActiveSelf() || childObject.IsPendingDestroy()) continue;
    // Disabled canvases hide their subtree; overriding ones are walked in their own place.
    if (const Canvas* nested = childObject.GetComponent<Canvas>();
        nested && (!nested->IsEnabled() || nested->overrideSorting))
      continue;
    // Each child gets its own copy, so what one child adds does not leak into the next.
    WalkState childState = state;
    childState.space = ui_layout::ChildSpace(state.space, *child);
    if (masks) {
      const Rect r = state.space.ScreenRect();
      childState.clip = state.clipped ? Intersect(state.clip, r) : r;
      childState.clipped = true;
    }
    ApplyGroups(childObject, childState.alpha, childState.interactable, childState.blocksRaycasts);
    WalkNode(*child, childState, canvas, visit);
  }
}

template <class Visit>
void UiSystem::Walk(Visit&& visit) {
  // Refills roots_, which the loop below iterates, so a visitor must not start another walk.
  CollectSortingRoots();
  for (const SortingRoot& root : roots_) {
    WalkState state;
    if (!InheritedState(root.canvas->transform(), state)) continue;
    WalkNode(root.canvas->transform(), state, *root.canvas, visit);
  }
}

// --- hit tests and presses ---

Graphic* UiSystem::Raycast(Vector2 screenPoint) {
  // Alpha plays no part here: a fully transparent graphic still takes the hit if it is a raycast
  // target.
  Graphic* top = nullptr;
  Walk([&](Graphic& graphic, const WalkState& state, const Canvas&) {
    if (!graphic.raycastTarget || !state.blocksRaycasts) return;
    if (!state.space.ScreenRect().Contains(screenPoint)) return;
    if (state.clipped && !state.clip.Contains(screenPoint)) return;
    top = &graphic;  // later in the walk is higher on screen
  });
  return top;
}

namespace {

// The first live Selectable on the object or above it: the one a press on `graphic` reaches.
Selectable* PressTarget(const Graphic& graphic) {
  for (const Transform* t = &graphic.transform(); t; t = t->Parent())
    for (const auto& c : t->gameObject().Components())
      if (auto* s = dynamic_cast<Selectable*>(c.get()); s && Live(*s)) return s;
  return nullptr;
}

}  // namespace

// The nearest Selectable decides alone. If it is not interactable the result is nullptr, and
// neither widgets above it in the tree nor graphics behind it are tried.
Selectable* UiSystem::HitTest(Vector2 screenPoint) {
  Graphic* hit = Raycast(screenPoint);
  Selectable* target = hit ? PressTarget(*hit) : nullptr;
  return target && target->IsInteractableInHierarchy() ? target : nullptr;
}

Button* UiSystem::HitTestButton(Vector2 screenPoint) {
  return dynamic_cast<Button*>(HitTest(screenPoint));
}

// Presses a widget without a pointer: OnClick runs instead of OnClickAt, and pressed_ is not
// raised.
bool UiSystem::Click(Selectable& widget) {
  if (!widget.IsInteractableInHierarchy()) return false;
  widget.OnClick();
  return true;
}

bool UiSystem::ClickAt(Vector2 screenPoint) {
  Selectable* target = HitTest(screenPoint);
  if (!target) return false;
  target->OnClickAt(screenPoint);
  // Raised after the widget has handled the press, so listeners see its new state.
  pressed_.Raise(*target, screenPoint);
  return true;
}

bool UiSystem::ClickPath(std::string_view path) {
  GameObject* object = runtime_.GetScene().Find(path);
  if (!object) return false;
  // Only the named object is searched, not its parents, and its first live Selectable decides the
  // result.
  for (const auto& c : object->Components())
    if (auto* s = dynamic_cast<Selectable*>(c.get()); s && Live(*s)) return Click(*s);
  return false;
}

namespace {

// Moves a drag target (a Selectable that TakesDrags or a ScrollRect); false when it refuses.
bool DragTo(Component& target, Vector2 screenPoint, Vector2 delta) {
  if (auto* s = dynamic_cast<Selectable*>(&target)) {
    if (!s->IsInteractableInHierarchy()) return false;
    s->OnDragAt(screenPoint, delta);
    return true;
  }
  auto* scroll = dynamic_cast<ScrollRect*>(&target);
  return scroll && scroll->IsActiveAndEnabled() && scroll->Scroll(delta);
}

}  // namespace

// The first drag-taking Selectable or ScrollRect on the hit object or above it. A
// non-interactable slider is still the target, so it blocks a scroll view above it.
Component* UiSystem::DragTarget(Vector2 screenPoint) {
  Graphic* hit = Raycast(screenPoint);
  if (!hit) return nullptr;
  for (const Transform* t = &hit->transform(); t; t = t->Parent()) {
    for (const auto& c : t->gameObject().Components()) {
      if (!Live(*c)) continue;
      // A Selectable that takes no drags is passed over, so a drag that starts on a button inside
      // a scroll view reaches the ScrollRect.
      if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->TakesDrags()) return s;
      if (auto* scroll = dynamic_cast<ScrollRect*>(c.get())) return scroll;
    }
  }
  return nullptr;
}

bool UiSystem::BeginDrag(Vector2 screenPoint, int pointerId) {
  // Dropping an earlier capture first keeps at most one entry per pointer.
  EndDrag(pointerId);
  Component* target = DragTarget(screenPoint);
  // Recorded even when target is nullptr. DragAt then finds the entry and does nothing, so a drag
  // begun on empty space does not grab a widget it passes over later.
  drags_.push_back(DragCapture{pointerId, target});
  if (!target) return false;
  auto* s = dynamic_cast<Selectable*>(target);
  // False for a blocked Selectable, although it stays captured: DragTo tests it again on each
  // move, so the drag takes hold if the widget becomes interactable.
  return !s || s->IsInteractableInHierarchy();
}

bool UiSystem::DragAt(Vector2 screenPoint, Vector2 delta, int pointerId) {
  // The loop returns straight after DragTo, so a handler that begins or ends a drag may change
  // drags_ without upsetting the iteration.
  for (const DragCapture& drag : drags_) {
    if (drag.pointerId != pointerId) continue;
    // Captured: the pointer may have left the widget; a widget destroyed meanwhile ends it.
    Component* target = drag.target.Get();
    return target && !target->IsPendingDestroy() && DragTo(*target, screenPoint, delta);
  }
  // Without a BeginDrag for this pointer the target is looked up afresh on each call and can
  // change along the way.
  Component* target = DragTarget(screenPoint);
  return target && DragTo(*target, screenPoint, delta);
}

void UiSystem::EndDrag(int pointerId) {
  drags_.erase(
      std::remove_if(drags_.begin(), drags_.end(),
                     [pointerId](const DragCapture& d) { return d.pointerId == pointerId; }),
      drags_.end());
}

// Also true for a drag that began on nothing, since that is recorded too.
bool UiSystem::IsDragging(int pointerId) const {
  return std::any_of(drags_.begin(), drags_.end(),
                     [pointerId](const DragCapture& d) { return d.pointerId == pointerId; });
}

// --- drawing ---

void UiSystem::CollectDrawList(std::vector<DrawItem>& out) {
  out.clear();
  Walk([&](Graphic& graphic, const WalkState& state, const Canvas& canvas) {
    // Written as a negated comparison so that a NaN alpha is dropped as well.
    if (!(state.alpha > 0.0f)) return;
    DrawKind kind;
    if (dynamic_cast<const Text*>(&graphic)) {
      kind = DrawKind::Text;
    } else if (dynamic_cast<const Image*>(&graphic)) {
      kind = DrawKind::Image;
      // Only images are dropped for a clear colour of their own; a text may hold runs coloured by
      // tags.
      if (!(graphic.color.a > 0.0f)) return;
    } else {
      return;
    }
    const Rect rect = state.space.ScreenRect();
    // Drops items wholly outside the clip. One partly inside keeps its full rect, and the clip
    // travels with it for the renderer to apply.
    if (state.clipped && !rect.Overlaps(state.clip)) return;
    out.push_back(DrawItem{&graphic, kind, rect, state.alpha, state.clipped, state.clip, &canvas});
  });
}

// --- sprites ---

const Sprite* UiSystem::FindSprite(std::string_view qualifiedName) {
  // The last slash splits the name: "a/b/c" is sprite "c" in atlas "a/b", and a name without a
  // slash belongs to the default atlas.
  const size_t slash = qualifiedName.rfind('/');
  if (slash == std::string_view::npos) return Atlas(kDefaultAtlas).Find(qualifiedName);
  return Atlas(qualifiedName.substr(0, slash)).Find(qualifiedName.substr(slash + 1));
}

const SpriteAtlas& UiSystem::Atlas(std::string_view name) {
  if (auto it = atlases_.find(name); it != atlases_.end()) return *it->second;
  auto atlas = std::make_unique<SpriteAtlas>(std::string(name));
  // The result is ignored on purpose of caching: an atlas that failed to load is stored empty, so
  // the file is not read again for each lookup, and its sprites come back as nullptr.
  atlas->Load(runtime_.GetAssets());
  return *atlases_.emplace(std::string(name), std::move(atlas)).first->second;
}

// Takes ownership either way: a refused atlas is destroyed on return. A name that Atlas has
// already looked up counts as taken, even if its load failed, so atlases must be added before
// their first use.
bool UiSystem::AddAtlas(std::unique_ptr<SpriteAtlas> atlas) {
  if (!atlas) return false;
  if (atlases_.find(atlas->Name()) != atlases_.end()) {
    Log::Error(Format("sprite atlas \"{0}\" already exists", atlas->Name()));
    return false;
  }
  const std::string name = atlas->Name();
  atlases_.emplace(name, std::move(atlas));
  return true;
}

}  // namespace engine
