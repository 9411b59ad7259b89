#pragma once
// The engine instance: clocks, the scene, routines, the preferences store, content, and the
// services that other engine modules add (physics, tweens, input, cameras, audio ...).
// One runtime is "current" at a time; static lookups (singletons, Time) go through it.
//
// Frame order (Frame):
//   input (services' BeginFrame), Start of new components, physics steps (FixedUpdate, then
//   services' PhysicsStep with the trigger callbacks), Start of new components, Update, routines,
//   services' AfterRoutines (tweens), LateUpdate, services' AfterLateUpdate (cameras), drawing,
//   end-of-frame routines, services' EndOfFrame, pending destroys, then a pending scene load.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/FrameClock.h"

namespace engine {

class Assets;
class ContentLoader;
class DataFolder;
class Preferences;
class Random;
class Runtime;
class RoutineScheduler;

/// Base of engine-wide services created on first use by Runtime::Service<T>(). Each hook runs at
/// its place in the frame, services in order of creation.
class RuntimeService {
 public:
  virtual ~RuntimeService() = default;
  virtual void BeginFrame() {}
  virtual void PhysicsStep(float /*fixedDeltaTime*/) {}
  virtual void AfterRoutines(float /*deltaTime*/) {}
  virtual void AfterLateUpdate() {}
  virtual void EndOfFrame() {}
  /// Before the objects of the old scene are destroyed.
  virtual void BeforeSceneUnload() {}
  /// After a new scene was built and activated, before OnSceneLoaded is raised.
  virtual void AfterSceneLoad() {}
  virtual void ApplicationPause(bool /*paused*/) {}
};

struct RuntimeConfig {
  /// Root of the content files (scenes, templates, tables, localisation, configuration).
  std::filesystem::path assetsDir = "assets";
  /// The player's data folder; none keeps everything in memory (tests).
  std::optional<std::filesystem::path> dataDir;
  /// Device clock; none uses a manual clock (tests and the simulator set it).
  std::unique_ptr<DeviceClock> deviceClock;
  /// Seed of the engine's global random generator.
  uint32_t randomSeed = 12345;
  /// At most this many physics steps per frame, so a long hitch does not snowball.
  int maxPhysicsStepsPerFrame = 8;
};

/// Builds a scene in code (tests and fixtures) instead of from a scene file.
using SceneBuilder = std::function<void(Scene&)>;

class Runtime {
 public:
  explicit Runtime(RuntimeConfig config = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// The current runtime (the last one created and not yet destroyed). Aborts when none.
  static Runtime& Current();
  static Runtime* CurrentOrNull();

  Scene& GetScene() { return *scene_; }
  /// False while the runtime tears its scene down (components' OnDisable at exit).
  bool HasScene() const { return scene_ != nullptr; }
  FrameClock& Clock() { return clock_; }
  DeviceClock& Device() { return *deviceClock_; }
  Preferences& Prefs() { return *prefs_; }
  Random& Rng() { return *random_; }
  const Assets& GetAssets() const { return *assets_; }
  ContentLoader& Content() { return *content_; }
  /// The player's data folder; nullptr when running in memory only.
  DataFolder* Data() { return dataFolder_.get(); }
  RoutineScheduler& Routines() { return *routines_; }

  /// The service of type T, created (with this runtime) on first use.
  template <class T>
  T& Service() {
    auto it = services_.find(typeid(T));
    if (it != services_.end()) return static_cast<T&>(*it->second);
    auto service = std::make_unique<T>(*this);
    T& ref = *service;
    serviceOrder_.push_back(&ref);
    services_.emplace(typeid(T), std::move(service));
    return ref;
  }
  /// The service of type T if it was created, else nullptr.
  template <class T>
  T* FindService() {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // --- frames ---
  /// Runs one frame that lasted `realDeltaSeconds` of real time.
  void Frame(float realDeltaSeconds);
  /// Runs `count` frames of `realDeltaSeconds` each.
  void RunFrames(int count, float realDeltaSeconds);
  /// Runs frames until `condition` holds or `maxFrames` ran; true when it held.
  bool RunUntil(const std::function<bool()>& condition, int maxFrames, float realDeltaSeconds);
  /// Called between LateUpdate and the end-of-frame routines (the desktop app draws there).
  void SetDrawCallback(std::function<void()> draw) { draw_ = std::move(draw); }

  // --- scenes ---
  /// Replaces the current scene by scene `number` at the end of the frame.
  void LoadScene(int number);
  /// Replaces the current scene at once (start-up, tests); false when the scene does not exist
  /// or its file cannot be built (then the current scene stays, logged).
  /// Called during a frame it falls back to LoadScene, with a warning.
  bool LoadSceneNow(int number);
  /// How many scene loads failed because the scene's file could not be built.
  int FailedSceneLoads() const { return failedSceneLoads_; }
  /// Number of the loaded scene; -1 before the first load.
  int ActiveSceneNumber() const { return activeScene_; }
  /// A scene load was asked for and not carried out yet.
  bool IsSceneLoadPending() const { return pendingScene_.has_value(); }
  /// Builds scene `number` with `builder` instead of the scene file (tests).
  void SetSceneBuilder(int number, SceneBuilder builder);
  /// Raised once per finished load with the scene's number, after Awake and OnEnable of its
  /// objects and before their Start.
  Event<int> OnSceneLoaded;

  // --- application ---
  /// Application sent to the background (true) or back (false); delivered to components.
  void SetApplicationPaused(bool paused);
  void SetApplicationFocused(bool focused);
  bool IsApplicationPaused() const { return paused_; }
  /// Asks the app to close at the end of the frame.
  void Quit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }

 private:
  bool BuildScene(int number);

  RuntimeConfig config_;
  FrameClock clock_;
  std::unique_ptr<DeviceClock> deviceClock_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<DataFolder> dataFolder_;
  std::unique_ptr<Preferences> prefs_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<ContentLoader> content_;
  std::unordered_map<std::type_index, std::unique_ptr<RuntimeService>> services_;
  std::vector<RuntimeService*> serviceOrder_;
  std::unique_ptr<Scene> scene_;
  std::unordered_map<int, SceneBuilder> sceneBuilders_;
  std::function<void()> draw_;
  std::optional<int> pendingScene_;
  Runtime* previous_ = nullptr;
  double physicsAccumulator_ = 0.0;
  int activeScene_ = -1;
  int failedSceneLoads_ = 0;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool inFrame_ = false;
};

}  // namespace engine
