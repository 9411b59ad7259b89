#pragma once
// Base of the scene singletons (GameData, Wallet, RemoteSettingsManager, and later the missions,
// crew, top panel and camera rig). One instance of T is expected per scene; it registers itself
// on creation, and a lookup with none registered searches the current scene once.

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/core/TypeNames.h"

namespace game {

/// CRTP base: `class Wallet : public SingletonComponent<Wallet>`.
template <class T>
class SingletonComponent : public engine::Component {
 public:
  /// The registered live instance; when there is none, the first live T of the current scene
  /// (then registered). Logs a warning and returns nullptr when the scene has none either.
  static T* Instance() {
    if (T* live = instance.Get()) return live;
    T* found = nullptr;
    if (engine::Runtime* runtime = engine::Runtime::CurrentOrNull())
      found = runtime->GetScene().template FindObjectOfType<T>();
    instance = found;
    if (!found)
      engine::Log::Warning(
          engine::Format("[SingletonComponent] Returning null instance for component of type {0}.",
                         TypeNames::ShortName<T>()));
    return found;
  }

  /// Whether a live instance is registered; never searches.
  static bool Exists() { return instance.IsAlive(); }

  /// Registers this object unless another live instance is registered (then warns, false).
  bool SetInstance() {
    T* self = static_cast<T*>(this);
    if (T* live = instance.Get(); live && live != self) {
      engine::Log::Warning("[SingletonComponent] Instance already set for type " +
                           TypeNames::FullName<T>());
      return false;
    }
    instance = self;
    return true;
  }

  /// Creation hook: registers the instance. Overrides that still want that call SetInstance().
  void Awake() override { SetInstance(); }

 protected:
  SingletonComponent() = default;

  /// The registered instance; a destroyed one reads as none.
  static inline engine::Ref<T> instance;
};

}  // namespace game
