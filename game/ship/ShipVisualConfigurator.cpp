/*
 * Builds a ship's hull once, when the component awakes. It takes the shared table, picks the hull
 * template at the ship type's index, instantiates it under this object and scales it, then hands
 * the model's colour scheme over for painting. The scheme component and this one are destroyed
 * after use, so the painted model stays behind as a child.
 */
#include "game/ship/ShipVisualConfigurator.h"

#include "engine/content/ContentLoader.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/core/GameData.h"
#include "game/core/TableLoader.h"
#include "game/ship/ShipColorScheme.h"
#include "game/ship/ShipVisualConfig.h"

namespace game {

void ShipVisualConfigurator::Fields(engine::FieldVisitor& v) {
  v.Field("typeContruction", typeContruction);
  v.Field("Scale", Scale);
}

void ShipVisualConfigurator::Awake() {
  CreateShip();
}

void ShipVisualConfigurator::CreateShip() {
  // A table that is already set is kept, which spares a reused ship the scene search and the load.
  if (!config) {
    std::string name(ShipVisualConfig::kDefaultName);
    if (GameData* data = scene().FindObjectOfType<GameData>(true)) name = data->ShipsConfig;
    config = TableLoader::Load<ShipVisualConfig>(name);
  }
  // The enum value is the row index, so a table with three rows has no hull for SmallFastWarship
  // (3) and the ship only gets the warning below.
  const size_t index = static_cast<size_t>(typeContruction);
  const engine::Template* hull = nullptr;
  if (index < config->Structure.size()) {
    const engine::TemplateRef& ref = config->Structure[index];
    hull = ref.value ? ref.Get() : runtime().Content().LoadTemplate(ref.name).get();
  }
  if (!hull) {
    engine::Log::Warning("ShipVisualConfigurator: no hull for " +
                         std::string(engine::EnumToName(typeContruction)) + " on " +
                         gameObject().Name());
  } else if (engine::GameObject* model = scene().Instantiate(
                 *hull, transform().Position(), transform().Rotation(), &transform())) {
    model->transform().SetLocalScale(engine::Vector3{Scale, Scale, Scale});
    if (ShipColorScheme* scheme = model->GetComponentInChildren<ShipColorScheme>(true))
      CreateShipModel(*scheme);
  }
  // Reached with or without a hull, so a failed build is not tried again.
  scene().Destroy(*this);
}

void ShipVisualConfigurator::CreateShipModel(ShipColorScheme& shipScheme) {
  PaintShipElement(shipScheme.Body);
  PaintShipSail(shipScheme.Sails);
  PaintShipFlag(shipScheme.Flag);
  scene().Destroy(shipScheme);
}

void ShipVisualConfigurator::PaintShipElement(
    const std::vector<engine::Ref<engine::Renderer>>& group) {
  ShipColorScheme::Paint(group, config ? config->BodyMaterial : engine::Color::White());
}
void ShipVisualConfigurator::PaintShipSail(
    const std::vector<engine::Ref<engine::Renderer>>& group) {
  ShipColorScheme::Paint(group, config ? config->SailsMaterial : engine::Color::White());
}
void ShipVisualConfigurator::PaintShipFlag(
    const std::vector<engine::Ref<engine::Renderer>>& group) {
  ShipColorScheme::Paint(group, config ? config->FlagMaterial : engine::Color::White());
}

}  // namespace game
