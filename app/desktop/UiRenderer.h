#pragma once
// Draws the interface batch (UiBatchBuilder) over the 3D view in one call: an orthographic
// pixel projection, the font atlas and the icon atlas as textures, shapes cut in the fragment
// shader.

#include <string>
#include <vector>

#include "app/desktop/FontAtlas.h"
#include "app/desktop/GlHeaders.h"
#include "app/desktop/IconAtlas.h"
#include "app/desktop/MipChain.h"
#include "app/desktop/ShaderProgram.h"
#include "app/desktop/UiBatchBuilder.h"

namespace desktop {

class UiRenderer {
 public:
  UiRenderer() = default;
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  /// Builds the shader, the buffers and empty textures (needs a current context).
  bool Init(std::string& error);
  /// Uploads the font's atlas with its smaller levels (BuildMipChain of its pixels).
  void SetFont(const FontAtlas& font, const std::vector<MipLevel>& levels);
  /// The icons to draw (none: nullptr), uploaded again whenever they have gained icons.
  void SetIcons(IconAtlas* icons) { icons_ = icons; }
  /// Draws the batch on a `width` x `height` pixel framebuffer.
  void Draw(const UiBatchBuilder& batch, int width, int height);

 private:
  void UploadIcons();

  ShaderProgram program_;
  GLint uScreen_ = -1, uAtlas_ = -1, uIcons_ = -1, uIconScale_ = -1;
  float iconScale_ = 1.0f;
  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0, texture_ = 0, iconTexture_ = 0;
  IconAtlas* icons_ = nullptr;
};

}  // namespace desktop
