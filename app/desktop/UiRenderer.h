#pragma once
// Draws the interface batch (UiBatchBuilder) over the 3D view in one call: an orthographic
// pixel projection, the font atlas as the only texture, shapes cut in the fragment shader.

#include "app/desktop/FontAtlas.h"
#include "app/desktop/GlHeaders.h"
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
  bool Init(const FontAtlas& font, std::string& error);
  /// Draws the batch on a `width` x `height` pixel framebuffer.
  void Draw(const UiBatchBuilder& batch, int width, int height);

 private:
  ShaderProgram program_;
  GLint uScreen_ = -1, uAtlas_ = -1;
  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0, texture_ = 0;
};

}  // namespace desktop
