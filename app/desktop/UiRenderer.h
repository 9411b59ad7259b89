#pragma once
// Draws the interface batch (UiBatchBuilder) over the 3D view in one call: an orthographic
// pixel projection, the font atlas and the icon atlas as textures, shapes cut in the fragment
// shader.

#include "app/desktop/FontAtlas.h"
#include "app/desktop/GlHeaders.h"
#include "app/desktop/IconAtlas.h"
#include "app/desktop/ShaderProgram.h"
#include "app/desktop/UiBatchBuilder.h"

namespace desktop {

class UiRenderer {
 public:
  UiRenderer() = default;
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  /// Builds the shader, buffers and the atlas texture from `font` (needs a current context).
  /// `icons` (optional) is uploaded again whenever it has gained icons.
  bool Init(const FontAtlas& font, IconAtlas* icons, std::string& error);
  /// Draws the batch on a `width` x `height` pixel framebuffer.
  void Draw(const UiBatchBuilder& batch, int width, int height);

 private:
  void UploadIcons();

  ShaderProgram program_;
  GLint uScreen_ = -1, uAtlas_ = -1, uIcons_ = -1;
  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0, texture_ = 0, iconTexture_ = 0;
  IconAtlas* icons_ = nullptr;
};

}  // namespace desktop
