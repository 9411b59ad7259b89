/*
 * Checks where a shape ends up in the world, how the sea surface takes its fog range from a named
 * float, and that both components read their fields from content text. The expected positions are
 * worked out by hand from a parent, an offset, a rotation and a size, and compared with a small
 * tolerance because the rotation is not exact in floats.
 */
#include "engine/render/ShapeRenderer.h"

#include <gtest/gtest.h>

#include "engine/content/ContentLoader.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/SeaSurface.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using test::Near;
using test::SameRotation;

TEST(RenderShape, PlacementComposesObjectOffsetRotationAndSize) {
  Runtime runtime;
  GameObject& ship = runtime.GetScene().CreateObject("Ship");
  ship.transform().SetPosition({10, 0, 0});
  ship.transform().SetLocalScale({2, 2, 2});
  GameObject& mast = runtime.GetScene().CreateObject("Mast", &ship.transform());
  mast.transform().SetLocalPosition({0, 1, 0});
  ShapeRenderer& shape = mast.AddComponent<ShapeRenderer>();
  shape.SetKind(ShapeKind::Cylinder);
  shape.SetOffset({0, 2, 0});
  shape.SetSize({0.5f, 4, 0.5f});
  shape.SetLocalRotation(Quaternion::Euler(0, 0, 90));  // lying along X

  const Matrix4x4 m = shape.ShapeToWorldMatrix();
  // The unit shape's top end: (0, 2, 0) once sized, turned 90 degrees about Z to (-2, 0, 0);
  // world = ship + 2 * (mast + offset + that).
  EXPECT_TRUE(Near(m.MultiplyPoint3x4({0, 0.5f, 0}), {10 - 4, 6, 0}, 1e-4f));
  // The cylinder is 4 long and 0.5 thick. Lying along X under a ship scaled by 2 it measures 8 by
  // 1 by 1, and the extents are half of that. Its center is at 10 across and 2 * (1 + 2) = 6 up.
  const Bounds box = shape.WorldBounds();
  EXPECT_TRUE(Near(box.center, {10, 6, 0}, 1e-4f));
  EXPECT_TRUE(Near(box.extents, {4, 0.5f, 0.5f}, 1e-4f));
}

TEST(RenderShape, MaterialFloatsAndSeaFog) {
  Runtime runtime;
  GameObject& sea = runtime.GetScene().CreateObject("Sea");
  SeaSurface& surface = sea.AddComponent<SeaSurface>();
  EXPECT_LT(surface.FogRange(), 0.0f) << "no range yet: no fog";
  EXPECT_FALSE(surface.HasFloat(SeaSurface::kRangeProperty));
  surface.SetFloat("_Range", 120.0f);
  // Writing the same name again replaces the value, so a single entry remains.
  surface.SetFloat("_Range", 150.0f);
  EXPECT_FLOAT_EQ(surface.FogRange(), 150.0f);
  EXPECT_EQ(surface.Floats().size(), 1u);
  EXPECT_FLOAT_EQ(surface.GetFloat("_Missing", 7.0f), 7.0f);
  EXPECT_TRUE(surface.IsVisible());
  surface.SetEnabled(false);
  EXPECT_FALSE(surface.IsVisible());
}

TEST(RenderContent, ShapesAndSeaReadTheirFields) {
  // The component types are registered before the content is built, so that the type names in the
  // text can be resolved.
  RegisterRenderComponents();
  Runtime runtime;
  runtime.Content().BuildFromText(R"({"objects": [
      {"id": 1, "name": "Hull", "components": [{"type": "ShapeRenderer", "kind": "Capsule",
        "offset": [0, 0.5, 0], "rotation": [0, 90, 0], "size": [2, 1, 6],
        "color": [0.4, 0.25, 0.1], "castShadows": true}]},
      {"id": 2, "name": "Sea", "components": [{"type": "SeaSurface", "extent": 3000,
        "fogColor": [1, 1, 1, 0.5], "floats": [{"name": "_Range", "value": 90}]}]}]})",
                                  "test.json", runtime.GetScene());
  EXPECT_TRUE(runtime.Content().Reports().empty());
  auto* hull = runtime.GetScene().Find("Hull")->GetComponent<ShapeRenderer>();
  ASSERT_NE(hull, nullptr);
  EXPECT_EQ(hull->Kind(), ShapeKind::Capsule);
  EXPECT_TRUE(Near(hull->Size(), {2, 1, 6}));
  EXPECT_TRUE(SameRotation(hull->LocalRotation(), Quaternion::Euler(0, 90, 0)));
  EXPECT_TRUE(hull->CastShadows());
  EXPECT_FLOAT_EQ(hull->GetColor().g, 0.25f);
  auto* sea = runtime.GetScene().Find("Sea")->GetComponent<SeaSurface>();
  ASSERT_NE(sea, nullptr);
  EXPECT_FLOAT_EQ(sea->Extent(), 3000.0f);
  // The text has no fog range field; the 90 arrives through the "_Range" entry among the floats.
  EXPECT_FLOAT_EQ(sea->FogRange(), 90.0f);
  EXPECT_FLOAT_EQ(sea->FogColor().a, 0.5f);
}

}  // namespace
}  // namespace engine
