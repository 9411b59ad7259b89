#pragma once
// A runtime with helpers to build interface trees in code. Canvases default to the portrait
// reference resolution on a screen of the same size, so one unit is one pixel unless a test
// changes the screen.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::test {

class UiFixture : public ::testing::Test {
 public:
  Scene& scene() { return runtime.GetScene(); }
  UiSystem& ui() { return runtime.Service<UiSystem>(); }

  Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0, Transform* parent = nullptr) {
    GameObject& object = scene().CreateObject(name, parent);
    auto& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
  }
  /// An object whose rect is exactly (x, y, w, h) in its parent's units (anchored bottom-left).
  RectTransform& MakeRect(const std::string& name, GameObject& parent, float x, float y, float w,
                          float h) {
    GameObject& object = scene().CreateObject(name, &parent.transform());
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchoredRect({0.0f, 0.0f}, {w, h}, {x, y});
    return rect;
  }
  RectTransform& MakeRect(const std::string& name, Component& parent, float x, float y, float w,
                          float h) {
    return MakeRect(name, parent.gameObject(), x, y, w, h);
  }
  Image& MakeImage(const std::string& name, Component& parent, float x, float y, float w, float h) {
    return MakeRect(name, parent, x, y, w, h).gameObject().AddComponent<Image>();
  }
  /// A button with an image (its raycast target) that counts its clicks into `clicks`.
  Button& MakeButton(const std::string& name, Component& parent, float x, float y, float w, float h,
                     int* clicks = nullptr) {
    Image& image = MakeImage(name, parent, x, y, w, h);
    auto& button = image.gameObject().AddComponent<Button>();
    if (clicks) button.AddListener([clicks] { ++*clicks; });
    return button;
  }

  Runtime runtime;
};

}  // namespace engine::test
