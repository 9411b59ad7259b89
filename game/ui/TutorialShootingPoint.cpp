/*
 * Fills the labels of two sets of world signs with localised texts, once, when each component
 * starts. Both components hand their label references and fixed keys to the one helper, SetKey,
 * and keep no state beyond the references.
 */
#include "game/ui/TutorialShootingPoint.h"

#include "engine/content/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/publisher/Vorlane.h"

namespace game {
namespace {

// An unset label is skipped before its text is looked up, so a scene may leave out some signs and
// the remaining ones still get their words.
void SetKey(const engine::Ref<engine::Text>& label, std::string_view key) {
  if (engine::Text* text = label.Get()) text->SetText(Vorlane::getLocalizedString(key));
}

}  // namespace

void TutorialShootingPoint::Fields(engine::FieldVisitor& v) {
  v.Field("base", base);
  v.Field("kraken", kraken);
  v.Field("girl", girl);
  v.Field("treasure", treasure);
  v.Field("tentacles", tentacles);
}

void TutorialShootingPoint::Start() {
  SetKey(base, "3d_tutorial_base");
  SetKey(kraken, "3d_tutorial_kraken");
  SetKey(girl, "3d_tutorial_girl");
  SetKey(treasure, "3d_tutorial_treasure");
  SetKey(tentacles, "3d_tutorial_tentacles");
}

void TutorialShootingPointLevel2Loc::Fields(engine::FieldVisitor& v) {
  v.Field("godzillaAlert", godzillaAlert);
  v.Field("godzillaTactic", godzillaTactic);
  v.Field("brothel", brothel);
}

void TutorialShootingPointLevel2Loc::Start() {
  SetKey(godzillaAlert, "3d_tutorial_godzilla_alert");
  SetKey(godzillaTactic, "3d_tutorial_godzilla_tactic");
  SetKey(brothel, "3d_tytorial_brothel");
}

}  // namespace game
