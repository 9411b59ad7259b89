/*
 * Prints the x scale of a gold counter's icon after each of seven 0.1 s frames following an
 * item-added event; it asserts nothing.
 */
#include "tests/game/ui/HudFixture.h"
#include <cstdio>
namespace game::testing {
class Probe : public HudFixture {};
TEST_F(Probe, Timing) {
  TopPanel& top = MakeTopPanel({Currency::Gold});
  CurrencyUI* c = top.GetCurrencyUI(Currency::Gold);
  rt().Frame(0.1f);
  TopPanel::OnCurrencyOneItemAdded.Raise(Currency::Gold);
  for (int i = 0; i < 7; ++i) {
    rt().Frame(0.1f);
    std::printf("after frame %d: %f\n", i + 1, c->IconTransform()->LocalScale().x);
  }
}
}
