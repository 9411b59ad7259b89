/*
 * Keeps one record per pointer that is down and decides from it whether a press becomes a click, a
 * drag or nothing for the interface. Mouse and touch entry points share Down, Move and Up for
 * that, and report the same events to Input themselves. Touches are also kept in fingers_, which
 * is handed over whole after each change. Key state is kept apart in keys_, read by KeyboardAxes
 * and emptied by CancelAll.
 */
#include "app/desktop/PointerRouter.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/ui/UiSystem.h"

namespace desktop {

using engine::Input;
using engine::KeyCode;
using engine::UiSystem;
using engine::Vector2;

// The blocker captures the runtime rather than this router and looks UiSystem up at each call, so
// it holds no pointer to the service.
PointerRouter::PointerRouter(engine::Runtime& runtime) : runtime_(runtime) {
  engine::Runtime* rt = &runtime_;
  runtime_.Service<Input>().SetPointerBlocker(
      [rt](Vector2 point) { return rt->Service<UiSystem>().IsPointerOverUi(point); });
}

PointerRouter::~PointerRouter() {
  // FindService is used because Input may already be gone by now, in which case there is no
  // blocker to remove.
  if (Input* input = runtime_.FindService<Input>()) input->SetPointerBlocker({});
}

PointerRouter::Pointer* PointerRouter::FindPointer(int id) {
  for (Pointer& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

void PointerRouter::Down(int id, Vector2 point) {
  // Cancelled, so the stale press ends its drag but clicks nothing, and an id never has two
  // records.
  if (FindPointer(id)) Up(id, point, true);  // a lost release: start over
  UiSystem& ui = runtime_.Service<UiSystem>();
  Pointer pointer{id, point, point, nullptr, ui.IsPointerOverUi(point), false};
  // A pointer can be over the interface with no widget under it; it then can still drag but never
  // clicks.
  if (pointer.overUi) pointer.pressed = ui.HitTest(point);
  pointers_.push_back(pointer);
  if (id != kMousePointer) {
    const auto touches = std::count_if(pointers_.begin(), pointers_.end(),
                                       [](const Pointer& p) { return p.id != kMousePointer; });
    // The test is for equality, so the request is made as the third finger lands and a fourth one
    // does not repeat it.
    if (touches == 3) devMenuRequested_ = true;
  }
}

void PointerRouter::Move(int id, Vector2 point) {
  Pointer* pointer = FindPointer(id);
  if (!pointer) return;
  if (pointer->overUi) {
    UiSystem& ui = runtime_.Service<UiSystem>();
    // The distance must exceed the threshold: pressed at (100, 100), a move to (108, 100) does
    // nothing, then one to (115, 100) begins the drag at the press point and sends the full delta
    // of (15, 0).
    if (!pointer->dragging && Vector2::Distance(point, pointer->start) > kDragThreshold) {
      pointer->dragging = true;
      // The drag takes over from the press point, so nothing is lost below the threshold; the
      // widget under that point keeps the drag until release, even once the pointer leaves it.
      pointer->last = pointer->start;
      ui.BeginDrag(pointer->start, id);
    }
    if (pointer->dragging && point != pointer->last)
      ui.DragAt(pointer->last, point - pointer->last, id);
  }
  pointer->last = point;
}

void PointerRouter::Up(int id, Vector2 point, bool cancelled) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(),
                         [id](const Pointer& p) { return p.id == id; });
  if (it == pointers_.end()) return;
  // Copied because erasing invalidates the iterator; the record is gone before EndDrag or ClickAt
  // run, so whatever they set off no longer finds this pointer.
  const Pointer pointer = *it;
  pointers_.erase(it);
  if (pointer.dragging) runtime_.Service<UiSystem>().EndDrag(id);
  if (cancelled || pointer.dragging || !pointer.pressed) return;
  // Like a phone: the press counts only when it lifts on the widget it went down on.
  UiSystem& ui = runtime_.Service<UiSystem>();
  if (ui.HitTest(point) == pointer.pressed.Get()) ui.ClickAt(point);
}

void PointerRouter::FeedTouches() {
  runtime_.Service<Input>().SetTouches(fingers_);
}

void PointerRouter::MouseDown(Vector2 point) {
  Down(kMousePointer, point);
  runtime_.Service<Input>().PressMouse(point, 0);
}

void PointerRouter::MouseMove(Vector2 point) {
  Move(kMousePointer, point);
  runtime_.Service<Input>().MoveMouse(point);
}

void PointerRouter::MouseUp(Vector2 point) {
  // Input learns the final position before the release, and the release before any click that Up
  // makes.
  runtime_.Service<Input>().MoveMouse(point);
  runtime_.Service<Input>().ReleaseMouse(0);
  Up(kMousePointer, point, false);
}

void PointerRouter::TouchDown(int fingerId, Vector2 point) {
  if (fingerId == kMousePointer) return;  // reserved for the mouse
  Down(fingerId, point);
  // Drops an entry left by a lost release, so a finger id appears once in the list.
  fingers_.erase(
      std::remove_if(fingers_.begin(), fingers_.end(),
                     [fingerId](const engine::TouchPoint& f) { return f.fingerId == fingerId; }),
      fingers_.end());
  fingers_.push_back({fingerId, point});
  FeedTouches();
}

void PointerRouter::TouchMove(int fingerId, Vector2 point) {
  for (engine::TouchPoint& f : fingers_) {
    if (f.fingerId != fingerId) continue;
    Move(fingerId, point);
    f.position = point;
    FeedTouches();
    return;
  }
}

void PointerRouter::TouchUp(int fingerId, Vector2 point) {
  const size_t before = fingers_.size();
  fingers_.erase(
      std::remove_if(fingers_.begin(), fingers_.end(),
                     [fingerId](const engine::TouchPoint& f) { return f.fingerId == fingerId; }),
      fingers_.end());
  // Nothing was removed, so this finger was not down (CancelAll may have emptied the list), and
  // its release is ignored.
  if (fingers_.size() == before) return;
  FeedTouches();
  Up(fingerId, point, false);
}

void PointerRouter::CancelAll() {
  // Read before the records are cleared, since it decides whether Input still needs a mouse
  // release.
  const bool mouseDown = FindPointer(kMousePointer) != nullptr;
  if (UiSystem* ui = runtime_.FindService<UiSystem>()) {
    for (const Pointer& p : pointers_) ui->EndDrag(p.id);
  }
  pointers_.clear();
  fingers_.clear();
  Input& input = runtime_.Service<Input>();
  input.ClearTouches();
  if (mouseDown) input.ReleaseMouse(0);
  // Keys held while the window loses focus never send their release.
  for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) {
    if (!keys_[k]) continue;
    keys_[k] = false;
    input.SetKey(static_cast<KeyCode>(k), false);
  }
}

void PointerRouter::Key(KeyCode key, bool down) {
  const int index = static_cast<int>(key);
  // The key doubles as an array index, so values outside 1 to Count - 1 are dropped; CancelAll's
  // loop covers the same range.
  if (index <= 0 || index >= static_cast<int>(KeyCode::Count)) return;
  // Repeated down events while F1 is held make no new request, because keys_ still holds the
  // earlier state here.
  if (key == KeyCode::F1 && down && !keys_[index]) devMenuRequested_ = true;
  keys_[index] = down;
  runtime_.Service<Input>().SetKey(key, down);
}

Vector2 PointerRouter::KeyboardAxes() const {
  const auto held = [this](KeyCode a, KeyCode b) {
    return keys_[static_cast<int>(a)] || keys_[static_cast<int>(b)] ? 1.0f : 0.0f;
  };
  // Opposite keys cancel out and doubled ones do not add up: D with A gives 0, D with RightArrow
  // gives 1.
  return {held(KeyCode::D, KeyCode::RightArrow) - held(KeyCode::A, KeyCode::LeftArrow),
          held(KeyCode::W, KeyCode::UpArrow) - held(KeyCode::S, KeyCode::DownArrow)};
}

void PointerRouter::ApplyKeyboardAxes() {
  if (engine::Joystick* stick = engine::Joystick::Find("Movement")) {
    const Vector2 axes = KeyboardAxes();
    stick->SetKeyboardAxes(axes.x, axes.y);
  }
}

// Reading clears the flag, so several requests between two calls are reported as one.
bool PointerRouter::TakeDevMenuRequest() {
  const bool requested = devMenuRequested_;
  devMenuRequested_ = false;
  return requested;
}

}  // namespace desktop
