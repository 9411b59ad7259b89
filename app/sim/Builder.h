#pragma once
// A scripted builder for the headless simulator (--build): it sails the ship into each building's
// zone on the island and presses the windows' buttons as a player would, through the interface's
// click path: builds every building, raises the lighthouse to its last level, buys one level of
// every shipyard stat, of the brothel's income and capacity and of every academy buff, collects
// the brothel and trades a barrel. It pays with what the wallet holds (grant it with --set-pref).
// Before and after it reports the buildings, the ship's stats, the sailing range, the brothel and
// the buffs, one line each, so a second run on the same data folder shows what survived.

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace app {

class Builder {
 public:
  Builder(engine::Runtime& runtime, std::function<void(const std::string&)> report);

  /// One step of the script, after a frame (the script waits between presses).
  void AfterFrame();
  /// True once every step ran.
  bool Done() const { return started_ && next_ >= steps_.size(); }
  /// The island's buildings, ship, range, brothel and buffs in one line.
  std::string Summary() const;
  /// Presses that were refused or had no effect.
  int Refused() const { return refused_; }

 private:
  struct Step {
    std::function<void()> action;
    int waitFrames;
  };
  void Plan();
  void SailInto(int buildingType);
  void Press(const std::string& what, bool pressed);

  engine::Runtime& runtime_;
  std::function<void(const std::string&)> report_;
  std::vector<Step> steps_;
  size_t next_ = 0;
  int wait_ = 0;
  int refused_ = 0;
  bool started_ = false;
};

}  // namespace app
