#include "engine/render/lighting.hpp"

#include <algorithm>

#include "engine/render/gpu/shader.hpp"

namespace Kelvane {

const std::string_view Lighting::ShaderSource = R"(
uniform vec3 outsideColor;
uniform vec3 insideColor;
uniform vec2 softEdge;
uniform vec4 areas[5];  // x, z, 1 / radius, strength
uniform vec4 lantern;   // x, z, 1 / reach
uniform float lanternIntensity;

vec3 LightAt(vec3 point) {
  vec2 offset = (point.xz - lantern.xy) * lantern.zw;
  offset *= offset;
  float lit = lanternIntensity * (1. - smoothstep(.55, 1., sqrt(length(offset))));
  for (int i = 0; i < 5; ++i) {
    float fade = smoothstep(softEdge.x, softEdge.y, distance(point.xz, areas[i].xy) * areas[i].z);
    lit = max(lit, areas[i].w * (1. - fade));
  }
  return mix(outsideColor, max(outsideColor, insideColor), lit);
}
)";

bool Lighting::IsEven() const {
  return Lantern.Intensity <= 0 && std::ranges::none_of(Areas, [](const LightArea& area) { return area.Radius > 0; });
}

void Lighting::Apply(Shader& shader) const {
  std::array<Vec4, MaxAreas> areas;
  std::ranges::transform(Areas, areas.begin(), [](const LightArea& area) {
    return area.Radius > 0 ? Vec4(area.Position.x, area.Position.z, 1 / area.Radius, 1) : Vec4(0);
  });
  shader.Set("outsideColor", Vec3(OutsideColor.ToVec4()));
  shader.Set("insideColor", Vec3(InsideColor.ToVec4()));
  shader.Set("softEdge", SoftEdge);
  shader.Set("areas", areas);
  shader.Set("lantern", Vec4(Lantern.Position.x, Lantern.Position.z, 1.f / Lantern.Reach));
  shader.Set("lanternIntensity", Lantern.Intensity);
}

}  // namespace Kelvane
