/*
 * Renders a scene with a single lit shader. Init compiles it and uploads the primitive meshes
 * once; after that Draw runs per frame: it clears, gathers seas, shapes and effects into reused
 * vectors, and sets the per-frame uniforms. The draw helpers all end in DrawMesh, which sets the
 * per-object uniforms. Opaque geometry goes first with depth writes on, then translucent shapes
 * and puffs are blended over it with depth writes off. Clear refreshes camera_ at the start of a
 * frame, and DrawShape reads it for culling, so the helpers rely on Clear and lit_.Use() having
 * run.
 */
#include "app/desktop/WorldRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/render/SeaSurface.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace desktop {

using engine::Color;
using engine::Matrix4x4;
using engine::Vector3;

namespace {

// Passes the world position on because waves, highlights and fog are all computed in world space.
// The normal leaves here at whatever length the matrix gives it; the fragment shader normalises it
// after interpolation.
const char* const kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uViewProj * world;
}
)";

// Fog depends on the distance from the world origin in x and z, not from the camera. With range
// 100 and edge 14 a point is clear up to 100, half fogged at 107 and wholly fog-coloured from 114.
// A negative range skips the fog. Waves are only a tint: w lies within 1.5 of zero, so the sea's
// colour is scaled by about 0.87 to 1.01 while its geometry stays flat. Alpha passes through
// unfogged.
const char* const kFragmentShader = R"(
in vec3 vWorld;
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uCameraPos;
uniform float uFogRange;
uniform float uFogEdge;
uniform vec3 uFogColor;
uniform int uSea;
uniform float uTime;
out vec4 fragColor;
void main() {
  vec3 toEye = normalize(uCameraPos - vWorld);
  vec3 n = normalize(vNormal);
  if (dot(n, toEye) < 0.0) n = -n;  // planes seen from below, and no culling
  vec3 base = uColor.rgb;
  float shine = 0.0;
  if (uSea == 1) {
    float w = sin(vWorld.x * 0.31 + uTime * 1.3) * sin(vWorld.z * 0.27 - uTime * 1.1)
            + 0.5 * sin((vWorld.x + vWorld.z) * 0.83 + uTime * 2.1);
    base *= 0.94 + 0.045 * w;
    vec3 h = normalize(uLightDir + toEye);
    shine = pow(max(dot(n, h), 0.0), 60.0) * 0.25;
  }
  float diffuse = max(dot(n, uLightDir), 0.0);
  float sky = 0.5 + 0.5 * n.y;
  vec3 lit = base * (0.32 + 0.22 * sky + 0.55 * diffuse) + vec3(shine);
  float fog = 0.0;
  if (uFogRange >= 0.0) {
    float d = length(vWorld.xz);
    fog = smoothstep(uFogRange, uFogRange + uFogEdge, d);
    float swirl = 0.97 + 0.03 * sin(vWorld.x * 0.05 + uTime * 0.2) * sin(vWorld.z * 0.06);
    lit = mix(lit, uFogColor * swirl, fog);
  }
  fragColor = vec4(lit, uColor.a);
}
)";

// 3x3 inverse transpose of the model matrix, for normals under uneven scale; false when the
// matrix squashes a dimension to nothing (nothing to draw then).
bool NormalMatrix(const Matrix4x4& model, float out[9]) {
  const float a = model(0, 0), b = model(0, 1), c = model(0, 2);
  const float d = model(1, 0), e = model(1, 1), f = model(1, 2);
  const float g = model(2, 0), h = model(2, 1), i = model(2, 2);
  const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  // Written as a negated comparison so that a NaN determinant is rejected too. Mirrored models
  // have a negative determinant and still pass, because only its size is tested.
  if (!(std::fabs(det) > 1e-12f)) return false;
  // For a scale of (2, 1, 1) the determinant is 2 and the cofactors on the diagonal are 1, 2, 2,
  // so normals are scaled by 0.5, 1, 1 and stay perpendicular to the stretched surface.
  const float k = 1.0f / det;
  // The inverse's transpose is the cofactor matrix over the determinant; stored column-major.
  const float cof[9] = {(e * i - f * h),  -(d * i - f * g), (d * h - e * g),
                        -(b * i - c * h), (a * i - c * g),  -(a * h - b * g),
                        (b * f - c * e),  -(a * f - c * d), (a * e - b * d)};
  // cof is row-major: row r, col c at cof[r * 3 + c]. Column-major output.
  for (int r = 0; r < 3; ++r)
    for (int col = 0; col < 3; ++col) out[col * 3 + r] = cof[r * 3 + col] * k;
  return true;
}

}  // namespace

// A failed shader build returns before any mesh is uploaded. Uniform locations belong to the
// linked program, so they have to be looked up again if it is ever rebuilt.
bool WorldRenderer::Init(std::string& error) {
  if (!lit_.Build("world", kVertexShader, kFragmentShader, error)) return false;
  uViewProj_ = lit_.Uniform("uViewProj");
  uModel_ = lit_.Uniform("uModel");
  uNormal_ = lit_.Uniform("uNormalMatrix");
  uColor_ = lit_.Uniform("uColor");
  uLight_ = lit_.Uniform("uLightDir");
  uCamera_ = lit_.Uniform("uCameraPos");
  uFogRange_ = lit_.Uniform("uFogRange");
  uFogEdge_ = lit_.Uniform("uFogEdge");
  uFogColor_ = lit_.Uniform("uFogColor");
  uSea_ = lit_.Uniform("uSea");
  uTime_ = lit_.Uniform("uTime");
  // The slots are indexed by ShapeKind. A new kind needs a slot in meshes_, an upload here and a
  // wider bound in DrawShape.
  meshes_[static_cast<int>(engine::ShapeKind::Box)].Upload(MakeBoxMesh());
  meshes_[static_cast<int>(engine::ShapeKind::Sphere)].Upload(MakeSphereMesh());
  meshes_[static_cast<int>(engine::ShapeKind::Cylinder)].Upload(MakeCylinderMesh());
  meshes_[static_cast<int>(engine::ShapeKind::Cone)].Upload(MakeConeMesh());
  meshes_[static_cast<int>(engine::ShapeKind::Plane)].Upload(MakePlaneMesh());
  meshes_[static_cast<int>(engine::ShapeKind::Capsule)].Upload(MakeCapsuleMesh(0.5f));
  return true;
}

const GpuMesh& WorldRenderer::CapsuleMesh(float diameter) {
  // One mesh per proportion (to 1/20), so round ends stay round at any length.
  const int key = std::clamp(static_cast<int>(std::lround(diameter * 20.0f)), 1, 20) * 5;
  auto it = capsules_.find(key);
  if (it == capsules_.end()) {
    it = capsules_.emplace(key, GpuMesh{}).first;
    it->second.Upload(MakeCapsuleMesh(static_cast<float>(key) / 100.0f));
  }
  return it->second;
}

// Only the first sea in the list decides the fog. Its colour applies even when its range is unset
// or NaN; the range then stays at the default.
WorldRenderer::Fog WorldRenderer::FindFog(const std::vector<engine::SeaSurface*>& seas) const {
  Fog fog;
  if (!seas.empty()) {
    const engine::SeaSurface& sea = *seas.front();
    fog.color = sea.FogColor();
    if (sea.HasFloat(engine::SeaSurface::kRangeProperty)) {
      const float range = sea.FogRange();
      // A negative range clears the whole sea; the shader reads that as no fog.
      fog.range = std::isnan(range) ? kDefaultFogRange : range;
    }
  }
  return fog;
}

void WorldRenderer::DrawMesh(const GpuMesh& mesh, const Matrix4x4& model, Color color, bool sea) {
  float normal[9];
  // A model flattened to nothing is skipped without an error.
  if (!NormalMatrix(model, normal)) return;
  // GL_FALSE means no transposing: both matrices are handed over in column-major order.
  glUniformMatrix4fv(uModel_, 1, GL_FALSE, model.Data());
  glUniformMatrix3fv(uNormal_, 1, GL_FALSE, normal);
  glUniform4f(uColor_, color.r, color.g, color.b, color.a);
  glUniform1i(uSea_, sea ? 1 : 0);
  mesh.Draw();
}

void WorldRenderer::DrawShape(const engine::ShapeRenderer& shape) {
  const engine::ShapeKind kind = shape.Kind();
  const int index = static_cast<int>(kind);
  if (index < 0 || index >= 6) return;
  // Culling comes before the matrix work and before a capsule mesh may have to be built.
  if (camera_ && !camera_->IsVisible(shape.WorldBounds())) return;
  Matrix4x4 model = shape.ShapeToWorldMatrix();
  const GpuMesh* mesh = &meshes_[index];
  if (kind == engine::ShapeKind::Capsule) {
    const Vector3 size = shape.Size();
    // The ratio below divides by the height, so a capsule of no height, or a NaN one, is dropped
    // here.
    if (!(std::fabs(size.y) > 1e-6f)) return;
    const float diameter = std::clamp(std::fabs(size.x / size.y), 0.05f, 1.0f);
    mesh = &CapsuleMesh(diameter);
    // Cancels the width already built into the mesh, using the same rounding as CapsuleMesh. Size
    // 1 by 3 gives 0.333, hence the 0.35 mesh and a factor of 2.857, which makes it one unit wide
    // again. The factor multiplies on the right so that it acts before the shape's own transform.
    const float across = 1.0f / (std::lround(diameter * 20.0f) / 20.0f);
    model = model * Matrix4x4::Scale({across, 1.0f, across});
  }
  DrawMesh(*mesh, model, shape.GetColor(), false);
}

void WorldRenderer::DrawEffect(const engine::ParticleEffect& effect) {
  // A ring of puffs that spreads and fades over the effect's time.
  const float duration = effect.Duration() > 0.0f ? effect.Duration() : 1.0f;
  // Wraps around, so an effect that outlasts its duration repeats: 2.5 s elapsed of a 2 s effect
  // gives 0.25.
  const float t = std::fmod(std::max(effect.Elapsed(), 0.0f), duration) / duration;
  const Vector3 centre = effect.transform().Position();
  const float size = std::max(effect.Size(), 0.05f);
  Color color = effect.GetColor();
  color.a *= 1.0f - t;
  if (color.a <= 0.01f) return;
  constexpr int kPuffs = 8;
  // Halfway through, an effect of size 2 has its ring at radius 1.2 and puffs scaled to 0.55.
  const float spread = size * (0.2f + 0.8f * t);
  const float puff = size * (0.35f - 0.15f * t);
  for (int i = 0; i < kPuffs; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / kPuffs + t;
    const Vector3 at{centre.x + std::cos(angle) * spread, centre.y + size * 0.5f * t,
                     centre.z + std::sin(angle) * spread};
    DrawMesh(meshes_[static_cast<int>(engine::ShapeKind::Sphere)],
             Matrix4x4::TRS(at, engine::Quaternion::Identity(), {puff, puff, puff}), color, false);
  }
}

void WorldRenderer::Clear(engine::Runtime& runtime, int width, int height) {
  glViewport(0, 0, width, height);
  camera_ = engine::Camera::MainIn(runtime.GetScene());
  const Color clear = camera_ ? camera_->BackgroundColor() : Color{0.1f, 0.12f, 0.16f, 1.0f};
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  // The depth clear obeys the depth mask, so depth writes must be on by the time this runs.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void WorldRenderer::Draw(engine::Runtime& runtime, int width, int height, float seconds) {
  Clear(runtime, width, height);
  if (!camera_) return;

  engine::Scene& scene = runtime.GetScene();
  // Clearing keeps the vectors' capacity, so their storage is reused from frame to frame.
  seas_.clear();
  shapes_.clear();
  effects_.clear();
  scene.FindObjectsOfType(seas_);
  scene.FindObjectsOfType(shapes_);
  scene.FindObjectsOfType(effects_);
  const Fog fog = FindFog(seas_);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  lit_.Use();
  const Matrix4x4 viewProj = camera_->ViewProjectionMatrix();
  glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, viewProj.Data());
  // Points from the surface towards the light, which is how the shader's dot products take it.
  const Vector3 light = Vector3{0.35f, 1.0f, -0.45f}.Normalized();
  glUniform3f(uLight_, light.x, light.y, light.z);
  const Vector3 eye = camera_->transform().Position();
  glUniform3f(uCamera_, eye.x, eye.y, eye.z);
  glUniform1f(uFogRange_, std::isinf(fog.range) ? 1e30f : fog.range);
  glUniform1f(uFogEdge_, fog.edge);
  glUniform3f(uFogColor_, fog.color.r, fog.color.g, fog.color.b);
  glUniform1f(uTime_, seconds);

  // Seas take position and extent only, not rotation, and are drawn with blending off.
  for (const engine::SeaSurface* sea : seas_) {
    if (!sea->IsVisible()) continue;
    const Vector3 at = sea->transform().Position();
    const float extent = sea->Extent();
    DrawMesh(meshes_[static_cast<int>(engine::ShapeKind::Plane)],
             Matrix4x4::Translate(at) * Matrix4x4::Scale({extent, 1.0f, extent}), sea->GetColor(),
             true);
  }
  translucent_.clear();
  for (engine::ShapeRenderer* shape : shapes_) {
    if (!shape->IsVisible()) continue;
    if (shape->GetColor().a < 0.999f)
      translucent_.push_back(shape);
    else
      DrawShape(*shape);
  }

  // Depth testing stays on, so opaque shapes still hide what lies behind them, while translucent
  // ones do not block each other.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const engine::ShapeRenderer* shape : translucent_) DrawShape(*shape);
  for (const engine::ParticleEffect* effect : effects_)
    if (effect->IsPlaying() && effect->IsActiveAndEnabled()) DrawEffect(*effect);
  // Must be restored before the next frame, or its clear would leave the old depth values in
  // place.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace desktop
