#pragma once
// The trade half of a player's steady loop at sea: whenever the hold is full, the ship sails to
// the marketplace, sells every barrel through the exchange window's button and goes back to the
// fight. With it the fighter's world stops growing: the hold empties, the loot is collected and
// the coins fly, as they do for a player on an island whose buildings are all built.

namespace engine {
class Runtime;
}  // namespace engine

namespace app {
class Bot;
}  // namespace app

namespace bench {

class HoldSeller {
 public:
  HoldSeller(engine::Runtime& runtime, app::Bot& bot) : runtime_(runtime), bot_(bot) {}

  /// After the frame, before the bot's own turn: steers the bot to the marketplace while the hold
  /// is full, and sells once the exchange window shows.
  void AfterFrame();
  /// Sales made so far.
  int Sales() const { return sales_; }

 private:
  engine::Runtime& runtime_;
  app::Bot& bot_;
  bool selling_ = false;
  int sales_ = 0;
};

}  // namespace bench
