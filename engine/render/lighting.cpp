/*
 * Blends each point from an outside colour towards an inside one, with the sums done in shader
 * text and their inputs handed over by `Apply`. The uniforms go to the program in use, so the
 * shader's `Use` must come before `Apply`.
 */
#include "engine/render/lighting.hpp"

#include <algorithm>

#include "engine/render/gpu/shader.hpp"

namespace Kelvane {

// The strongest light wins, with no adding up: a lantern at 0.3 and a point light at 0.5 give 0.5,
// half the way to the inside colour. Squaring the lantern's offset before taking its length gives
// a rounded square instead of a circle. The floor of 1e-6 keeps `pow` from a base of 0.
const std::string_view Lighting::ShaderSource = R"(
uniform vec3 outsideColor;
uniform vec3 insideColor;
uniform vec3 lightColor;
uniform float insidePower;
uniform vec2 softEdge;
uniform float attenuationPower;
uniform vec4 areas[5];  // x, z, 1 / radius, strength
uniform vec4 pointLight;  // as an area
uniform vec4 lantern;   // x, z, 1 / reach
uniform float lanternIntensity;
uniform mat4 worldToLight;

float AreaLight(vec4 area, vec3 point) {
  // An edge that ends where it begins, or before, is sharp.
  float fade = smoothstep(softEdge.x, max(softEdge.y, softEdge.x + 1e-4), distance(point.xz, area.xy) * area.z);
  return area.w * pow(max(1. - fade, 1e-6), attenuationPower);
}

vec3 LightAt(vec3 point) {
  vec2 offset = (point.xz - lantern.xy) * lantern.zw;
  offset *= offset;
  float lit = lanternIntensity * (1. - smoothstep(.55, 1., sqrt(length(offset))));
  for (int i = 0; i < 5; ++i) lit = max(lit, AreaLight(areas[i], point));
  lit = max(lit, AreaLight(pointLight, point));
  return mix(outsideColor, max(outsideColor, insideColor * lightColor * insidePower), lit);
}

vec3 CookiePlace(vec3 point) {
  vec4 place = worldToLight * vec4(point, 1);
  return place.xyz / place.w;
}
)";

namespace {

/// How far the point light takes a point from the outside colour to the light of the areas.
constexpr float PointLightStrength = 0.5f;

Vec4 AreaUniform(const LightArea& area, float strength) {
  // An area without a radius gets strength 0, which lights nothing, and the division is avoided.
  return area.Radius > 0 ? Vec4(area.Position.x, area.Position.z, 1 / area.Radius, strength) : Vec4(0);
}

}  // namespace

bool Lighting::IsEven() const {
  // With none of these, the blend is 0 at every point and `LightAt` gives the outside colour
  // throughout.
  return Lantern.Intensity <= 0 && PointLight.Radius <= 0 &&
         std::ranges::none_of(Areas, [](const LightArea& area) { return area.Radius > 0; });
}

void Lighting::Apply(Shader& shader) const {
  // The shader text spells out five areas, so that number and `MaxAreas` must change together.
  std::array<Vec4, MaxAreas> areas;
  std::ranges::transform(Areas, areas.begin(), [](const LightArea& area) { return AreaUniform(area, 1); });
  shader.Set("outsideColor", Vec3(OutsideColor.ToVec4()));
  shader.Set("insideColor", Vec3(InsideColor.ToVec4()));
  shader.Set("lightColor", Vec3(LightColor.ToVec4()));
  shader.Set("insidePower", InsidePower);
  shader.Set("softEdge", SoftEdge);
  shader.Set("attenuationPower", AttenuationPower);
  shader.Set("areas", areas);
  shader.Set("pointLight", AreaUniform(PointLight, PointLightStrength));
  shader.Set("lantern", Vec4(Lantern.Position.x, Lantern.Position.z, 1.f / Lantern.Reach));
  shader.Set("lanternIntensity", Lantern.Intensity);
  shader.Set("worldToLight", Cookie.WorldToLight);
  shader.Set("cookieLight", Vec3(Cookie.Light.ToVec4()));
  shader.Set("shadeColor", Vec3(ShadeColor.ToVec4()));
}

}  // namespace Kelvane
