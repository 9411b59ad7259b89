#pragma once
// A runtime with helpers to place trigger volumes, and a component that writes every trigger call
// its object gets into one shared log ("zone enter ship": the object "zone" got OnTriggerEnter
// with the collider of "ship").

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"

namespace physics_test {

using engine::Vector3;

class TriggerRecorder : public engine::Component {
 public:
  std::vector<std::string>* log = nullptr;
  std::function<void(engine::Collider&)> onEnter;
  std::function<void(engine::Collider&)> onStay;
  std::function<void(engine::Collider&)> onExit;

  void OnTriggerEnter(engine::Collider& other) override {
    Record("enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(engine::Collider& other) override {
    Record("stay", other);
    if (onStay) onStay(other);
  }
  void OnTriggerExit(engine::Collider& other) override {
    Record("exit", other);
    if (onExit) onExit(other);
  }

 private:
  void Record(const char* kind, engine::Collider& other) {
    if (log) log->push_back(gameObject().Name() + " " + kind + " " + other.gameObject().Name());
  }
};

class PhysicsTestScene {
 public:
  // The log outlives the runtime: objects still hear exits while the runtime shuts down.
  std::vector<std::string> log;
  engine::Runtime runtime;

  engine::Scene& scene() { return runtime.GetScene(); }
  engine::PhysicsWorld& world() { return runtime.Service<engine::PhysicsWorld>(); }

  /// An object with a recorder, at `position` turned by Euler degrees.
  engine::GameObject& Object(const std::string& name, Vector3 position, Vector3 euler = {},
                             int layer = 0) {
    engine::GameObject& go = scene().CreateObject(name);
    go.SetLayer(layer);
    go.transform().SetPosition(position);
    go.transform().SetEulerAngles(euler);
    go.AddComponent<TriggerRecorder>().log = &log;
    return go;
  }
  engine::GameObject& Ball(const std::string& name, Vector3 position, float radius,
                           bool trigger = true, int layer = 0) {
    engine::GameObject& go = Object(name, position, {}, layer);
    Sphere(go, radius, trigger);
    return go;
  }
  engine::GameObject& Crate(const std::string& name, Vector3 position, Vector3 size,
                            Vector3 euler = {}, bool trigger = true, int layer = 0) {
    engine::GameObject& go = Object(name, position, euler, layer);
    Box(go, size, trigger);
    return go;
  }
  static engine::SphereCollider& Sphere(engine::GameObject& go, float radius, bool trigger = true) {
    auto& c = go.AddComponent<engine::SphereCollider>();
    c.SetRadius(radius);
    c.SetTrigger(trigger);
    return c;
  }
  static engine::BoxCollider& Box(engine::GameObject& go, Vector3 size, bool trigger = true) {
    auto& c = go.AddComponent<engine::BoxCollider>();
    c.SetSize(size);
    c.SetTrigger(trigger);
    return c;
  }

  /// One frame of exactly one physics step.
  void Step() { runtime.Frame(0.02f); }
  /// The log so far, emptied.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
};

}  // namespace physics_test
