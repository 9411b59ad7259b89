/*
 * Owns the GL objects that put an interface batch on screen: one program, one vertex array with
 * two streamed buffers, a single-channel font texture and an RGBA icon texture. Init must succeed
 * before SetFont or Draw, which use the objects it creates. Draw refreshes the icon texture when
 * its atlas has changed, sets the state it needs, uploads the batch and issues one indexed draw.
 * It leaves depth testing and face culling off, so a pass that needs them has to enable them
 * itself.
 */
#include "app/desktop/UiRenderer.h"

#include <cstddef>
#include <vector>

#include "app/desktop/MipChain.h"

namespace desktop {
namespace {

// The locations must match the attribute calls in Init. Pixels map to clip space with y up: on a
// screen 1920 wide, x = 960 becomes 0. The shape values are flat because they are equal at all
// corners of a quad.
const char* const kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aGeometry;  // local offset from the centre, half size
layout(location = 4) in vec4 aShape;     // kind, radius, fill, fill start
layout(location = 5) in float aFillDir;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vGeometry;
flat out vec4 vShape;
flat out float vFillDir;
void main() {
  vUv = aUv;
  vColor = aColor;
  vGeometry = aGeometry;
  vShape = aShape;
  vFillDir = aFillDir;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// For cut shapes `d` is a distance to the outline in pixels, negative inside, and approximate for
// ellipses. Coverage 0.5 - d gives a soft edge one pixel wide: half at d = 0, full at d = -0.5. A
// ring lies inside its ellipse, from the outline to `radius` pixels inwards. The radial cut
// measures the angle swept from the start direction: a fill of 0.25 from the top, clockwise, keeps
// the quarter between top and right.
const char* const kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vGeometry;
flat in vec4 vShape;
flat in float vFillDir;
uniform sampler2D uAtlas;
uniform sampler2D uIcons;
uniform float uIconScale;  // the icon bitmap's height over the part of it uploaded
out vec4 fragColor;
const float PI = 3.14159265;
float ellipse(vec2 p, vec2 h) {
  return (length(p / h) - 1.0) * min(h.x, h.y);
}
void main() {
  vec2 p = vGeometry.xy;
  vec2 h = max(vGeometry.zw, vec2(0.001));
  int kind = int(vShape.x + 0.5);
  float coverage = 1.0;
  float d = -1.0;
  if (kind == 1) {
    float r = min(vShape.y, min(h.x, h.y));
    vec2 q = abs(p) - h + r;
    d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
  } else if (kind == 2) {
    d = ellipse(p, h);
  } else if (kind == 3) {
    d = (abs(p.x) / h.x + abs(p.y) / h.y - 1.0) * min(h.x, h.y) * 0.7071;
  } else if (kind == 4) {
    float edge = (abs(p.x) * 2.0 * h.y + p.y * h.x - h.x * h.y) / length(vec2(2.0 * h.y, h.x));
    d = max(edge, -h.y - p.y);
  } else if (kind == 5) {
    coverage = texture(uAtlas, vUv).r;
  } else if (kind == 6) {
    d = abs(ellipse(p, h) + vShape.y * 0.5) - vShape.y * 0.5;
  } else if (kind == 7) {
    vec4 icon = texture(uIcons, vec2(vUv.x, vUv.y * uIconScale));
    fragColor = vec4(icon.rgb, icon.a * vColor.a);
    if (fragColor.a <= 0.0) discard;
    return;
  }
  if (kind != 0 && kind != 5) coverage = clamp(0.5 - d, 0.0, 1.0);
  if (vShape.z < 1.0) {
    float a = atan(p.y, p.x);
    float swept = mod((vShape.w - a) * vFillDir, 2.0 * PI);
    if (swept > vShape.z * 2.0 * PI) coverage = 0.0;
  }
  fragColor = vec4(vColor.rgb, vColor.a * coverage);
  if (fragColor.a <= 0.0) discard;
}
)";

}  // namespace

// Names still 0 are skipped, so an object whose Init never ran makes no GL calls here. Otherwise
// the context must still be current.
UiRenderer::~UiRenderer() {
  if (texture_) glDeleteTextures(1, &texture_);
  if (iconTexture_) glDeleteTextures(1, &iconTexture_);
  if (ebo_) glDeleteBuffers(1, &ebo_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

namespace {

// The bound texture gets the image and its smaller levels (see MipChain.h).
void UploadLevels(GLint internalFormat, GLenum format, int width, int height, const uint8_t* pixels,
                  const std::vector<MipLevel>& levels) {
  glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE,
               pixels);
  // Level 0 is the full image, so levels[0] goes to level 1.
  for (size_t i = 0; i < levels.size(); ++i)
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), internalFormat, levels[i].width,
                 levels[i].height, 0, format, GL_UNSIGNED_BYTE, levels[i].pixels.data());
}

// Leaves the new texture bound, which Init relies on for the uploads that follow.
GLuint NewTexture() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // This filter samples smaller levels, so whoever uploads must also set GL_TEXTURE_MAX_LEVEL to
  // the last level provided.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace

bool UiRenderer::Init(std::string& error) {
  if (!program_.Build("interface", kVertexShader, kFragmentShader, error)) return false;
  uScreen_ = program_.Uniform("uScreen");
  uAtlas_ = program_.Uniform("uAtlas");
  uIcons_ = program_.Uniform("uIcons");
  uIconScale_ = program_.Uniform("uIconScale");
  // A clear pixel in each until the font and the icons arrive, so the samplers always have
  // complete textures.
  const uint8_t clear[4] = {0, 0, 0, 0};
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  texture_ = NewTexture();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, clear);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  iconTexture_ = NewTexture();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  // The vertex array is bound first because it records the index buffer binding and the attribute
  // layout set below.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  const auto attribute = [](GLuint index, GLint size, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, offsetof(UiVertex, x));
  attribute(1, 2, offsetof(UiVertex, u));
  attribute(2, 4, offsetof(UiVertex, r));
  // Each four-float attribute spans several neighbouring fields, here localX to halfY and next
  // kind to fillStart. Reordering UiVertex would therefore feed the shader wrong values without
  // any error.
  attribute(3, 4, offsetof(UiVertex, localX));
  attribute(4, 4, offsetof(UiVertex, kind));
  attribute(5, 1, offsetof(UiVertex, fillDir));
  glBindVertexArray(0);
  return true;
}

void UiRenderer::SetFont(const FontAtlas& font, const std::vector<MipLevel>& levels) {
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Rows are one byte per pixel and tightly packed. With an alignment of 4, a row 6 pixels wide
  // would be read as 8 bytes and the image would slant. It is set on each call because UploadIcons
  // changes it.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  UploadLevels(GL_R8, GL_RED, font.Width(), font.Height(), font.Pixels().data(), levels);
  // Three smaller levels make 3 the last valid level, counting the full image as 0.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()));
}

void UiRenderer::UploadIcons() {
  if (!icons_ || !icons_->IsDirty()) return;
  // Only the rows of cells in use go up (the bitmap fills from the top): one row for the first
  // frames instead of the whole bitmap. The shader scales the icons' coordinates to match.
  const int height = icons_->UsedHeight();
  // Returns without marking the atlas as uploaded, so a later Draw tries again.
  if (height < 1) return;
  glBindTexture(GL_TEXTURE_2D, iconTexture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  const uint8_t* pixels = icons_->Pixels().data();
  const std::vector<MipLevel>& levels = icons_->UsedLevels();
  UploadLevels(GL_RGBA8, GL_RGBA, icons_->Width(), height, pixels, levels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()));
  // Icon coordinates refer to the full bitmap height. With 64 of 1024 rows uploaded the scale is
  // 16, and v = 0.03125 becomes 0.5 in the smaller texture.
  iconScale_ = static_cast<float>(icons_->Height()) / static_cast<float>(height);
  icons_->MarkUploaded();
}

void UiRenderer::Draw(const UiBatchBuilder& batch, int width, int height) {
  // Also keeps a zero size from reaching the vertex shader, which divides by it.
  if (batch.Indices().empty() || width <= 0 || height <= 0) return;
  // Comes before the texture bindings and the scale uniform below: it binds the icon texture to
  // whichever unit is active and may change iconScale_.
  UploadIcons();
  glViewport(0, 0, width, height);
  // All quads have the same depth, so their order in the batch alone decides what lies on top.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque framebuffer stays opaque: drawing 0.5 over 1 gives
  // 0.5 + 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  glUniform2f(uScreen_, static_cast<float>(width), static_cast<float>(height));
  glUniform1i(uAtlas_, 0);
  glUniform1i(uIcons_, 1);
  glUniform1f(uIconScale_, iconScale_);
  // Unit 1 is bound first so that unit 0 is the active one afterwards.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, iconTexture_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Fresh storage each frame lets the driver avoid waiting for a draw that still reads the old
  // contents.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Vertices().size() * sizeof(UiVertex)),
               batch.Vertices().data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(batch.Indices().size() * sizeof(uint32_t)),
               batch.Indices().data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.Indices().size()), GL_UNSIGNED_INT,
                 nullptr);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace desktop
