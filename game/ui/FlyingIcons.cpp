#include "game/ui/FlyingIcons.h"

#include <memory>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/content/Template.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameData.h"
#include "game/ui/Bezier.h"
#include "game/ui/CurrencySprite.h"
#include "game/ui/TopPanel.h"

namespace game {

namespace {

// Size of the plain icon made when the caller gives no template, in canvas units.
constexpr engine::Vector2 kPlainIconSize{72.0f, 72.0f};

struct Icon {
  engine::Ref<engine::GameObject> object;
  engine::Ref<engine::RectTransform> rect;
  engine::Vector2 pivotOffset;
  engine::Vector3 baseScale;
  int units = 1;
};

// What every icon of one flight shares. Records are pooled: a flight's tween callbacks name
// their record by pointer and generation (small enough for the callback's own storage), so a
// flight allocates nothing once the pool holds enough records of its size.
struct Flight {
  FlyingIcons::Settings settings;
  engine::Ref<TopPanel> panel;
  engine::Vector2 end;  // the target's last known screen point
  std::vector<Icon> icons;
  engine::Tween sequence;
  uint32_t generation = 0;
  bool inUse = false;
};

// A flight's callbacks hold this: the record, the flight it was made for, and an icon.
struct FlightRef {
  Flight* flight;
  uint32_t generation;
  uint32_t icon;
  Flight* Get() const {
    return flight->inUse && flight->generation == generation ? flight : nullptr;
  }
};
static_assert(sizeof(FlightRef) <= 16, "kept within the small buffer of tween callbacks");

std::vector<std::unique_ptr<Flight>>& FlightPool() {
  static std::vector<std::unique_ptr<Flight>> pool;
  return pool;
}

void Release(Flight& flight) {
  flight.inUse = false;
  ++flight.generation;
  // Captured state of the caller's callbacks goes now, not when the record is next used.
  flight.settings.followStart = nullptr;
  flight.settings.onComplete = nullptr;
  flight.sequence = {};
}

// A free record: one never used, finished, or whose sequence ended without finishing (a scene
// load or a plain kill ends it silently).
Flight& AcquireFlight() {
  std::vector<std::unique_ptr<Flight>>& pool = FlightPool();
  Flight* chosen = nullptr;
  for (const std::unique_ptr<Flight>& record : pool) {
    if (record->inUse && !record->sequence.IsActive()) Release(*record);
    if (!record->inUse) {
      chosen = record.get();
      break;
    }
  }
  if (!chosen) chosen = pool.emplace_back(std::make_unique<Flight>()).get();
  chosen->inUse = true;
  chosen->icons.clear();
  return *chosen;
}

// Moves the caller's settings into a pooled record; borrowed curves are copied into the
// record's own curves, whose key storage is kept from flight to flight.
void Adopt(Flight& flight, FlyingIcons::Settings&& settings) {
  engine::AnimationCurve progress = std::move(flight.settings.progressCurve);
  engine::AnimationCurve scale = std::move(flight.settings.scaleCurve);
  flight.settings = std::move(settings);
  auto keep = [](engine::AnimationCurve& given, engine::AnimationCurve& kept,
                 const engine::AnimationCurve* borrowed) {
    if (!given.Empty() || !borrowed) return;
    kept = *borrowed;
    given = std::move(kept);
  };
  keep(flight.settings.progressCurve, progress, flight.settings.progressCurveFrom);
  keep(flight.settings.scaleCurve, scale, flight.settings.scaleCurveFrom);
  flight.settings.progressCurveFrom = nullptr;
  flight.settings.scaleCurveFrom = nullptr;
}

// Units carried by icon `index` of `icons` sharing `count` (see UnitsPerIcon).
int UnitsOf(int index, int icons, int count) {
  return count / icons + (index < count % icons ? 1 : 0);
}

int IconCount(int count, int maxIcons) {
  if (count <= 0) return 0;
  return maxIcons > 0 && maxIcons < count ? maxIcons : count;
}

engine::Vector2 ScreenSize() {
  return engine::Runtime::Current().Service<engine::UiSystem>().ScreenSize();
}

// The counter's icon now; once the panel or the icon has gone, where it was last seen.
engine::Vector2 TargetPoint(Flight& flight) {
  if (TopPanel* panel = flight.panel.Get())
    if (engine::Transform* icon = panel->GetIconTransform(flight.settings.currency))
      if (auto* rect = icon->gameObject().GetComponent<engine::RectTransform>())
        flight.end = rect->ScreenPosition();
  return flight.end;
}

engine::Transform* DefaultParent(engine::Scene& scene, TopPanel* panel) {
  if (GameData* data = scene.FindObjectOfType<GameData>(true))
    if (engine::Canvas* canvas = data->canvas.Get()) return &canvas->transform();
  if (!panel) return nullptr;
  engine::Canvas* top = nullptr;
  for (engine::Transform* t = &panel->transform(); t; t = t->Parent())
    if (auto* canvas = t->gameObject().GetComponent<engine::Canvas>()) top = canvas;
  return top ? &top->transform() : nullptr;
}

engine::GameObject* MakeIcon(engine::Scene& scene, const FlyingIcons::Settings& settings,
                             engine::Transform* parent) {
  engine::GameObject* object = nullptr;
  if (settings.iconTemplate) object = scene.Instantiate(*settings.iconTemplate, parent);
  if (!object) {
    object = &scene.CreateObject("FlyingIcon", parent);
    object->AddComponent<engine::RectTransform>().sizeDelta = kPlainIconSize;
    object->AddComponent<engine::Image>().SetSprite(CurrencySprite::Of(scene, settings.currency));
  }
  if (!object->GetComponent<engine::RectTransform>()) object->AddComponent<engine::RectTransform>();
  // An icon in flight must never take a tap meant for the button under it. (One list kept for
  // every icon: flights are made on the game thread only.)
  static std::vector<engine::Graphic*> graphics;
  graphics.clear();
  object->GetComponentsInChildren(graphics, true);
  for (engine::Graphic* graphic : graphics) graphic->raycastTarget = false;
  return object;
}

void Place(Flight& flight, Icon& icon, float progress) {
  engine::RectTransform* rect = icon.rect.Get();
  if (!rect) return;  // the icon was removed by someone else; its landing still counts
  const FlyingIcons::Settings& s = flight.settings;
  const engine::Vector2 start = s.followStart ? s.followStart() : s.start;
  engine::Vector2 offset = icon.pivotOffset;
  if (s.redrawPivot) {
    engine::Random& rng = engine::Runtime::Current().Rng();
    offset = {static_cast<float>(rng.Range(static_cast<int>(s.pivotOffsetMin.x),
                                           static_cast<int>(s.pivotOffsetMax.x))),
              static_cast<float>(rng.Range(static_cast<int>(s.pivotOffsetMin.y),
                                           static_cast<int>(s.pivotOffsetMax.y)))};
  }
  const engine::Vector2 end = TargetPoint(flight);
  const float t = s.progressCurve.Empty() ? progress : s.progressCurve.Evaluate(progress);
  const engine::Vector3 p =
      Bezier::GetQuadraticPoint({start.x, start.y, 0.0f}, {end.x, end.y, 0.0f},
                                {start.x + offset.x, start.y + offset.y, 0.0f}, t);
  rect->SetScreenPosition({p.x, p.y});
  const float k = s.scaleCurve.Empty() ? 1.0f : s.scaleCurve.Evaluate(progress);
  rect->transform().SetLocalScale({icon.baseScale.x * k, icon.baseScale.y * k, icon.baseScale.z});
}

void Land(const Flight& flight, Icon& icon) {
  const Currency currency = flight.settings.currency;
  switch (flight.settings.landing) {
    case FlyingIcons::Landing::OneItemAdded:
      for (int i = 0; i < icon.units; ++i) TopPanel::OnCurrencyOneItemAdded.Raise(currency);
      break;
    case FlyingIcons::Landing::FinalizeCount:
      TopPanel::OnCurrencyFinalizeCount.Raise(currency);
      break;
    case FlyingIcons::Landing::None:
      break;
  }
  if (engine::GameObject* object = icon.object.Get()) object->scene().Destroy(*object);
}

}  // namespace

std::vector<int> FlyingIcons::UnitsPerIcon(int count, int maxIcons) {
  const int icons = IconCount(count, maxIcons);
  std::vector<int> units;
  units.reserve(static_cast<size_t>(icons));
  for (int i = 0; i < icons; ++i) units.push_back(UnitsOf(i, icons, count));
  return units;
}

engine::Vector2 FlyingIcons::WorldToScreen(engine::Vector3 world) {
  if (engine::Camera* camera = engine::Camera::Main()) {
    const engine::Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  const engine::Vector2 size = ScreenSize();
  return {size.x * 0.5f, size.y * 0.5f};
}

engine::Tween FlyingIcons::Fly(Settings settings) {
  engine::Runtime& runtime = engine::Runtime::Current();
  engine::Scene& scene = runtime.GetScene();
  engine::Random& rng = runtime.Rng();

  Flight& flight = AcquireFlight();
  Adopt(flight, std::move(settings));
  const Settings& s = flight.settings;
  flight.panel = TopPanel::Exists() ? TopPanel::Instance() : nullptr;
  // Without a counter to aim at, icons head for the top of the screen.
  const engine::Vector2 screen = ScreenSize();
  flight.end = {screen.x * 0.5f, screen.y};
  TargetPoint(flight);
  engine::Transform* parent = s.parent ? s.parent : DefaultParent(scene, flight.panel.Get());

  engine::Tween sequence = engine::Tweens::Sequence();
  flight.sequence = sequence;
  const int icons = IconCount(s.count, s.maxIcons);
  flight.icons.reserve(static_cast<size_t>(icons));
  for (int i = 0; i < icons; ++i) {
    engine::GameObject* object = MakeIcon(scene, s, parent);
    Icon& icon = flight.icons.emplace_back();
    icon.object = object;
    icon.rect = object->GetComponent<engine::RectTransform>();
    icon.units = UnitsOf(i, icons, s.count);
    icon.pivotOffset = {rng.Range(s.pivotOffsetMin.x, s.pivotOffsetMax.x),
                        rng.Range(s.pivotOffsetMin.y, s.pivotOffsetMax.y)};
    icon.baseScale = object->transform().LocalScale() * rng.Range(s.scaleRange.x, s.scaleRange.y);
    const float duration = rng.Range(s.durationRange.x, s.durationRange.y);
    const float delay = rng.Range(s.delayRange.x, s.delayRange.y);
    Place(flight, icon, 0.0f);  // no flash at the parent's centre before the first step

    const FlightRef ref{&flight, flight.generation, static_cast<uint32_t>(i)};
    engine::Tween move = engine::Tweens::Value(0.0f, 1.0f, duration, [ref](float v) {
      if (Flight* f = ref.Get()) Place(*f, f->icons[ref.icon], v);
    });
    move.OnComplete([ref] {
      if (Flight* f = ref.Get()) Land(*f, f->icons[ref.icon]);
    });
    if (delay > 0.0f) {
      object->SetActive(false);
      sequence.InsertCallback(delay, [ref] {
        if (Flight* f = ref.Get())
          if (engine::GameObject* o = f->icons[ref.icon].object.Get()) o->SetActive(true);
      });
    }
    sequence.Insert(delay, move);
  }
  const FlightRef ref{&flight, flight.generation, 0};
  sequence.AppendCallback([ref] {
    Flight* f = ref.Get();
    if (!f) return;
    TopPanel::OnCurrencyFinalizeCount.Raise(f->settings.currency);
    // The record is free before the caller's callback runs, so that callback may start the
    // next flight; the callback itself is moved out first and runs from here.
    engine::TweenCallback done = std::move(f->settings.onComplete);
    Release(*f);
    if (done) done();
  });
  return sequence;
}

}  // namespace game
