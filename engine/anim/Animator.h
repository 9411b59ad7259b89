#pragma once
// Animation state of an object as plain data: the controller asset's name, named parameters
// (triggers, booleans, floats, integers), the state last played and a speed. Nothing here
// moves the object; the desktop app reads this state to draw, headless runs only record it.
//
// Triggers stay set until the drawing consumes them (ConsumeTrigger) or game code resets them.
// Every trigger, reset and Play, and every change of a parameter's value, is added to a record
// of events with the frame number, which tests and the desktop app read.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// What an Animator event records.
enum class AnimatorEventKind { Trigger, ResetTrigger, Bool, Float, Integer, Play };

/// One recorded change; `value` carries the new bool (0 or 1), float or integer.
struct AnimatorEvent {
  AnimatorEventKind kind = AnimatorEventKind::Trigger;
  std::string name;
  float value = 0.0f;
  int64_t frame = 0;
};

class Animator : public Component {
 public:
  /// Most recent events kept at least; older ones are dropped so the record stays bounded.
  static constexpr size_t kEventHistory = 256;
  /// Room made on creation: more than an enemy's life records.
  static constexpr size_t kUsualEvents = 32;

  /// Name of the controller asset that the desktop app draws from.
  std::string controller;
  /// State shown until the first Play.
  std::string defaultState;
  /// Playback speed factor for the drawing.
  float speed = 1.0f;

  // --- parameters ---
  /// Sets the trigger until it is consumed or reset.
  void SetTrigger(std::string_view name);
  /// Clears the trigger without the drawing seeing it.
  void ResetTrigger(std::string_view name);
  /// The trigger is set.
  bool IsTriggerSet(std::string_view name) const;
  /// Clears the trigger and tells whether it was set (the drawing reacts once per trigger).
  bool ConsumeTrigger(std::string_view name);
  /// Sets a boolean (recorded when the value changes).
  void SetBool(std::string_view name, bool value);
  /// The boolean's value; false when never set.
  bool GetBool(std::string_view name) const;
  /// Sets a float (recorded when the value changes).
  void SetFloat(std::string_view name, float value);
  /// The float's value; 0 when never set.
  float GetFloat(std::string_view name) const;
  /// Sets an integer (recorded when the value changes).
  void SetInteger(std::string_view name, int value);
  /// The integer's value; 0 when never set.
  int GetInteger(std::string_view name) const;

  // --- states ---
  /// Plays the named state from its start.
  void Play(std::string_view stateName);
  /// The state last played, or the default state.
  const std::string& CurrentState() const { return played_ ? state_ : defaultState; }

  // --- record ---
  /// Recorded events, oldest first (at least the last kEventHistory).
  const std::vector<AnimatorEvent>& Events() const { return events_; }
  /// How many recorded events have this kind and name.
  int CountEvents(AnimatorEventKind kind, std::string_view name) const;
  /// Forgets the recorded events.
  void ClearEvents() { events_.clear(); }

  /// Content fields: "controller", "defaultState", "speed".
  void Fields(FieldVisitor& v) override;
  /// Makes room for a life's usual triggers and events with the object, not in the middle of
  /// a fight (a reused animator keeps that room).
  void Awake() override;
  /// Back to a new animator: no parameters, not played, an empty record (buffers kept).
  void ResetForReuse();

 private:
  template <class T>
  struct Param {
    std::string name;
    T value{};
  };

  template <class T>
  static Param<T>* FindParam(std::vector<Param<T>>& params, std::string_view name);
  template <class T>
  static const Param<T>* FindParam(const std::vector<Param<T>>& params, std::string_view name);
  void Record(AnimatorEventKind kind, std::string_view name, float value);

  std::vector<std::string> triggers_;  // set triggers
  std::vector<Param<bool>> bools_;
  std::vector<Param<float>> floats_;
  std::vector<Param<int>> integers_;
  std::string state_;
  bool played_ = false;
  std::vector<AnimatorEvent> events_;
  std::vector<std::string> spareNames_;  // names of dropped events, reused by the next ones
};

}  // namespace engine
