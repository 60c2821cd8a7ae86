/*
 * Builds the GLSL programs that draw instanced shapes, either on meshes or on flat cards that
 * carry balls. Each vertex shader joins the lighting source, the shared `Place` function and one
 * of two mains, so surfaces and shadows place a shape by the same rules. `Place` works along
 * whatever `lineOfSight` is set: the viewer's for surfaces, the sun's for shadows. On a surface
 * card the fragment shader then rebuilds the ball's curve from the position on the disc.
 */
#include "engine/render/shape_shaders.hpp"

#include <fmt/format.h>

#include "engine/render/lighting.hpp"

namespace Kelvane::ShapeShaders {
namespace {

// `normals` holds cross products of the transform's axes, which keep normals square to the surface
// when the axes are scaled unequally. `lineOfSight * vertex.normals` also gives the line of sight
// inside the cube, so a disc square to `away` has the ball's outline as seen. The slanted vector
// in `across` keeps the cross product from vanishing when the view runs straight along a cube
// axis. `roundingAndTaper.w` narrows X and Z upwards: at 0.5 the width is 1 at the bottom, 0.75 in
// the middle and 0.5 at the top.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec3 core;
layout(location = 1) in vec3 meshNormal;
layout(location = 2) in mat4x3 transform;
layout(location = 6) in vec4 color;
layout(location = 7) in vec4 patternColor;
layout(location = 8) in vec3 patternFrequency;
layout(location = 9) in vec4 patternOffsetAndRadius;
layout(location = 10) in float patternWarp;
layout(location = 11) in vec4 roundingAndTaper;
layout(location = 12) in vec4 finish;  // gloss, flatness, glow
uniform mat4 viewProjection;
uniform vec3 lineOfSight;
uniform float isBall;
uniform float pixelSize;
#if CARD
PER_SAMPLE out vec2 disc;
#endif

struct Vertex {
  vec3 local;    // in the shape's own cube
  vec3 point;    // in the world
  vec3 normal;   // in the world, of any length
  vec3 bulge;    // from the middle of a ball towards the viewer, in its cube
  mat3 normals;  // takes normals from the cube to the world
};

Vertex Place() {
  Vertex vertex;
  vertex.normals = mat3(cross(transform[1], transform[2]), cross(transform[2], transform[0]),
                        cross(transform[0], transform[1]));
  vertex.normals *= inversesqrt(dot(vertex.normals[0], vertex.normals[0]) + dot(vertex.normals[1], vertex.normals[1]));
  vec3 away = normalize(lineOfSight * vertex.normals);
  vec3 across = normalize(cross(vec3(.113, .987, .109), away));
  mat3 toViewer = mat3(across, cross(away, across), away);
  vertex.bulge = -away;

#if CARD
  // The card is a little larger than the ball, to hold its blended edge.
  vec2 radii = vec2(length(mat3(transform) * toViewer[0]), length(mat3(transform) * toViewer[1]));
  disc = meshNormal.xy * (1. + min(.7 * pixelSize / radii, .6));
  vertex.local = toViewer * vec3(disc, 0);
  vertex.point = transform * vec4(vertex.local, 1);
  vertex.normal = vertex.normals * vertex.local;
#else
  vec3 facing = mix(meshNormal, toViewer * meshNormal, isBall);
  vec3 rounding = roundingAndTaper.xyz;
  vertex.local = core * (1. - rounding) + facing * rounding;
  facing = normalize(facing / rounding);
  float taper = roundingAndTaper.w * .5;
  float width = 1. - taper * (vertex.local.y + 1.);
  facing.y = facing.y * max(width, .01) + taper * dot(facing.xz, vertex.local.xz);
  vertex.point = transform * vec4(vertex.local * vec3(width, 1, width), 1);
  vertex.normal = normalize(vertex.normals * facing);
#endif
  return vertex;
}
)";

// On a card the normal, depth and pattern offsets are passed for the bulge's full height, and the
// fragment shader scales them by its own. The depth difference is halved because it spans 2 before
// the viewport and 1 in the buffer. The 0.5 added to `lattice` matches the 0.5 taken off each cell
// later, so with no offset or warp a mark sits at the shape's middle.
constexpr std::string_view SurfaceVertexSource = R"(
uniform vec3 right;
uniform vec3 up;
out vec3 viewNormal;
out vec3 lattice;
out vec3 light;
flat out vec4 coat;
flat out vec4 marks;
flat out vec4 material;  // gloss, flatness, squared radius of a mark, warp
#if CARD
flat out vec4 normalAndDepthBulge;
flat out vec3 latticeBulge;
#endif

void main() {
  Vertex vertex = Place();
  mat3 view = mat3(right, up, -lineOfSight);
  gl_Position = viewProjection * vec4(vertex.point, 1);
  viewNormal = vertex.normal * view;
  lattice = vertex.local * patternFrequency + patternOffsetAndRadius.xyz + .5;
  light = mix(LightAt(vertex.point), vec3(1), finish.z);
  coat = color;
  marks = patternColor;
  float radius = patternOffsetAndRadius.w;
  material = vec4(finish.xy, radius * radius, patternWarp);
#if CARD
  vec4 front = viewProjection * vec4(vertex.point + mat3(transform) * vertex.bulge, 1);
  normalAndDepthBulge = vec4((vertex.normals * vertex.bulge) * view, (front.z / front.w - gl_Position.z / gl_Position.w) * .5);
  latticeBulge = vertex.bulge * patternFrequency;
#endif
}
)";

// On a card a fragment at disc (0.6, 0) has `inside` 0.64 and height 0.8, so it takes 0.8 of the
// bulge in normal, pattern and depth. `Coverage` blends over about one pixel around zero, giving
// 0.5 at zero itself. The result is multiplied by coverage or alpha, so blending must treat it as
// premultiplied. Nearly empty edge fragments are discarded because they would still write depth
// and hide what is painted behind them later.
constexpr std::string_view SurfaceFragmentSource = R"(
in vec3 viewNormal;
in vec3 lattice;
in vec3 light;
flat in vec4 coat;
flat in vec4 marks;
flat in vec4 material;
#if CARD
PER_SAMPLE in vec2 disc;
flat in vec4 normalAndDepthBulge;
flat in vec3 latticeBulge;
#endif
uniform vec3 shadeColor;
out vec4 result;

const vec3 ToKeyLight = vec3(-.43, .6, .675);
const vec3 Highlight = vec3(-.3, .43, .852);

// How much of this pixel lies where the value is above zero.
float Coverage(float value) { return clamp(value / (fwidth(value) + 1e-5) + .5, 0., 1.); }

vec3 Paint(vec3 place) {
  if (material.z <= 0.) return coat.rgb;
  vec3 wave = abs(fract(place.yzx * .77) * 2. - 1.);
  vec3 cell = fract(place + (wave * wave * (3. - 2. * wave) - .5) * material.w) - .5;
  return mix(coat.rgb, marks.rgb, Coverage(material.z - dot(cell, cell)) * marks.a);
}

// Shadowed sides lean towards the paint's own hue and grazing ones darken, which parts a shape from its neighbours.
vec3 Shaded(vec3 paint, vec3 normal) {
  float lit = smoothstep(-.25, .9, dot(normal, ToKeyLight));
  float grazing = 1. - abs(normal.z);
  vec3 shaded = paint * mix(shadeColor * (.72 + .4 * paint), vec3(1.03), lit * (1. - .5 * grazing * grazing * grazing));
  float shine = max(dot(normal, Highlight) * 7. - 6., 0.);
  shaded += shine * shine * (.07 + material.x * shine * shine);
  return mix(shaded, paint, material.y) * light;
}

void main() {
#if CARD
  float inside = 1. - dot(disc, disc);
  float height = sqrt(max(inside, 0.));
  vec3 normal = normalize(viewNormal + normalAndDepthBulge.xyz * height);
  result = vec4(Shaded(Paint(lattice + latticeBulge * height), normal), 1) * Coverage(inside);
  gl_FragDepth = gl_FragCoord.z + normalAndDepthBulge.w * height;
  if (result.a < .1) discard;
#else
  result = vec4(Shaded(Paint(lattice), normalize(viewNormal)), 1) * coat.a;
#endif
}
)";

// A contact shadow: darkest under a shape that stands on the ground, and fading as the shape's lowest point rises.
constexpr std::string_view ShadowVertexSource = R"(
uniform float contactHeight;
out float strength;

void main() {
  Vertex vertex = Place();
  vec3 point = vertex.point;
  float bottom = transform[3].y - abs(transform[0].y) - abs(transform[1].y) - abs(transform[2].y);
  strength = mix(.2, 1., 1. - smoothstep(0., contactHeight, max(bottom, 0.)));
  point -= lineOfSight * (point.y / lineOfSight.y);
  gl_Position = viewProjection * vec4(point.x, .004, point.z, 1);
}
)";

// Shadows that overlap do not darken each other: the first pass leaves the strongest one's depth, a hair nearer the
// stronger it is, and the second paints only that one.
constexpr std::string_view ShadowFragmentSource = R"(
uniform vec4 shadowColor;
uniform float depthStep;
in float strength;
#if CARD
PER_SAMPLE in vec2 disc;
#endif
out vec4 result;

void main() {
  float share = strength;
#if CARD
  float reach = dot(disc, disc);
  if (reach > 1.) discard;
  share *= 1. - smoothstep(.4, 1., reach);
#endif
  // Under its middle a shadow is darker than the plain shadow colour.
  share = min(share * 1.5, 1.);
  gl_FragDepth = gl_FragCoord.z - share * depthStep;
  result = vec4(shadowColor.rgb, 1) * min(shadowColor.a * share * 2., 1.);
}
)";

// The switch comes first because the sources test `CARD`; the lighting source must precede the
// main that calls `LightAt`.
Shader Assemble(Carrier carrier, std::string_view vertexMain, std::string_view fragment) {
  // `:d` prints the bool as 1 or 0, which `#if` can test.
  const std::string switches = fmt::format("#define CARD {:d}\n", carrier == Carrier::Card);
  return {fmt::format("{}{}{}{}", switches, Lighting::ShaderSource, VertexSource, vertexMain),
          fmt::format("{}{}", switches, fragment)};
}

}  // namespace

Shader Surface(Carrier carrier) { return Assemble(carrier, SurfaceVertexSource, SurfaceFragmentSource); }

// `lineOfSight` must be the sun's direction here and must not run level, as the shadow's place is
// found by dividing by its Y. With `contactHeight` 2, a shape whose lowest point is at 1 gets
// strength 0.6.
Shader Shadow(Carrier carrier) { return Assemble(carrier, ShadowVertexSource, ShadowFragmentSource); }

}  // namespace Kelvane::ShapeShaders
