/*
 * Builds one engine instance, drives its frames and scene changes, and takes it down again.
 * LoadScene only notes a number, which Frame acts on near its end, while LoadSceneNow acts at once
 * outside a frame; both go through BuildScene, which makes sure the scene can be built before it
 * removes the old one. Runtimes chain through current and previous_, so nested ones must be
 * destroyed in reverse order of creation. Service hooks are called by index throughout, since a
 * hook may create another service and grow serviceOrder_ during the loop.
 */
#include "engine/scene/Runtime.h"

#include <cstdlib>

#include "engine/content/Assets.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/DataFolder.h"
#include "engine/prefs/Preferences.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/time/DeviceClock.h"

namespace engine {
namespace {
Runtime* current = nullptr;
}

Runtime::Runtime(RuntimeConfig config) : config_(std::move(config)) {
  // Made current before the members are built, so code run by their constructors can already reach
  // this runtime.
  previous_ = current;
  current = this;
  deviceClock_ =
      config_.deviceClock ? std::move(config_.deviceClock) : std::make_unique<ManualClock>();
  random_ = std::make_unique<Random>(config_.randomSeed);
  assets_ = std::make_unique<Assets>(config_.assetsDir);
  if (config_.dataDir) {
    dataFolder_ = std::make_unique<DataFolder>(*config_.dataDir);
    prefs_ = Preferences::OpenFile(dataFolder_->PathOf("preferences.db"));
  }
  // Also covers a data folder whose store came back null, so Prefs() has something to return
  // either way.
  if (!prefs_) prefs_ = Preferences::InMemory();
  routines_ = std::make_unique<RoutineScheduler>(clock_);
  content_ = std::make_unique<ContentLoader>(*this);
  scene_ = std::make_unique<Scene>(*this);
}

Runtime::~Runtime() {
  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->BeforeSceneUnload();
  scene_.reset();  // components may still reach services and the store while going
  // Cleared only after the scene, because disabling a component calls StopAll on the scheduler.
  routines_->Clear();
  serviceOrder_.clear();
  services_.clear();
  if (prefs_) prefs_->Flush();
  if (current == this) current = previous_;
}

Runtime& Runtime::Current() {
  if (!current) {
    Log::Error("No engine runtime exists");
    std::abort();
  }
  return *current;
}

Runtime* Runtime::CurrentOrNull() {
  return current;
}

void Runtime::Frame(float realDeltaSeconds) {
  inFrame_ = true;
  clock_.BeginFrame(realDeltaSeconds);
  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->BeginFrame();

  scene_->RunStart();  // Start comes before a component's first FixedUpdate as well
  // Example with a step of 0.02: a delta of 0.05 runs two steps and carries 0.01 into the next
  // frame.
  physicsAccumulator_ += clock_.DeltaTime();
  const double step = clock_.FixedDeltaTime();
  int steps = 0;
  // A small tolerance so frames of exactly one step do not drift into skipping one.
  while (physicsAccumulator_ + 1e-7 >= step && steps < config_.maxPhysicsStepsPerFrame) {
    physicsAccumulator_ -= step;
    clock_.BeginFixedStep();
    scene_->RunFixedUpdate();
    for (size_t i = 0; i < serviceOrder_.size(); ++i)
      serviceOrder_[i]->PhysicsStep(clock_.FixedDeltaTime());
    ++steps;
  }
  // At the step cap the backlog is dropped, not carried on. With a cap of 8 and a step of 0.02, a
  // delta of 0.5 leaves 0.34 after eight steps, which becomes 0.
  if (steps == config_.maxPhysicsStepsPerFrame && physicsAccumulator_ > step)
    physicsAccumulator_ = 0.0;

  scene_->RunStart();
  scene_->RunUpdate();
  routines_->RunFrame();
  for (size_t i = 0; i < serviceOrder_.size(); ++i)
    serviceOrder_[i]->AfterRoutines(clock_.DeltaTime());
  scene_->RunLateUpdate();
  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->AfterLateUpdate();
  if (draw_) draw_();
  routines_->RunEndOfFrame();
  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->EndOfFrame();
  scene_->RunPendingDestroys();

  if (pendingScene_) {
    // Copied and reset first, so a LoadScene made while this scene is built stays queued for the
    // next frame.
    int number = *pendingScene_;
    pendingScene_.reset();
    BuildScene(number);
  }
  prefs_->Tick(clock_.UnscaledDeltaTime());
  inFrame_ = false;
}

void Runtime::RunFrames(int count, float realDeltaSeconds) {
  for (int i = 0; i < count; ++i) Frame(realDeltaSeconds);
}

bool Runtime::RunUntil(const std::function<bool()>& condition, int maxFrames,
                       float realDeltaSeconds) {
  // The condition is tested before each frame and once after the last, so a maxFrames of 0 still
  // tests it.
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    Frame(realDeltaSeconds);
  }
  return condition();
}

void Runtime::LoadScene(int number) {
  pendingScene_ = number;
}

bool Runtime::LoadSceneNow(int number) {
  if (inFrame_) {
    // Taking the scene apart under a running component would pull the floor from under it.
    Log::Warning("LoadSceneNow called during a frame; the scene loads at the end of the frame");
    LoadScene(number);
    // True here means the scene is known, not that its load will succeed.
    return content_->HasScene(number) || sceneBuilders_.count(number) > 0;
  }
  pendingScene_.reset();
  return BuildScene(number);
}

void Runtime::SetSceneBuilder(int number, SceneBuilder builder) {
  sceneBuilders_[number] = std::move(builder);
}

bool Runtime::BuildScene(int number) {
  auto builder = sceneBuilders_.find(number);
  if (builder == sceneBuilders_.end() && !content_->HasScene(number)) {
    Log::Error("Scene " + std::to_string(number) + " does not exist");
    return false;
  }
  // Read before anything is torn down: a scene that cannot be built leaves the current one.
  if (builder == sceneBuilders_.end() && !content_->ReadScene(number)) {
    Log::Error("Scene " + std::to_string(number) + " cannot be built; the current scene stays");
    ++failedSceneLoads_;
    return false;
  }
  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->BeforeSceneUnload();
  scene_->DestroyNonPersistent();
  // Set before building, so the new objects' Awake already sees the new number.
  activeScene_ = number;
  {
    // Closing this scope runs Awake and OnEnable, so both are done before AfterSceneLoad and the
    // event.
    Scene::ConstructionScope scope(*scene_);
    if (builder != sceneBuilders_.end())
      builder->second(*scene_);
    else
      content_->BuildScene(number, *scene_);
  }
  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->AfterSceneLoad();
  OnSceneLoaded.Raise(number);
  return true;
}

void Runtime::SetApplicationPaused(bool paused) {
  paused_ = paused;
  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->ApplicationPause(paused);
  scene_->BroadcastApplicationPause(paused);
}

void Runtime::SetApplicationFocused(bool focused) {
  scene_->BroadcastApplicationFocus(focused);
}

}  // namespace engine
