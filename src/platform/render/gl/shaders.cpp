/*
 * Holds the GLSL sources and turns a set of feature bits into a linked program. Use looks the bits
 * up in a cache and on a miss has Build write them out as defines, pick a vertex and fragment pair
 * by kind, and tie its blocks and samplers to fixed bindings and units. The sources share data
 * layouts with the C++ side: the View block, the instance rows and the vertex locations must
 * change together with the code that fills them. Colours leave these shaders multiplied by their
 * opacity, to suit the painter's usual blending.
 */
#include "platform/render/gl/shaders.h"

#include <fmt/format.h>

namespace rb::gl {
namespace {

// Put before both stages of each program. Distances stay squared to spare a root: fog.w holds the
// squared density times log2(e), so exp2 gives exp(-(density * distance)^2) for a dull surface,
// and a fully shining one fades at 0.3 of that rate. The edge term fades the world before the far
// plane: with the plane at 1000 it is 1 up to 550, about 0.52 at 800 and 0 at 1000. Each local
// light takes three vectors. The draw uniform carries rows per instance, opacity and a texture
// offset.
constexpr const char* kCommon = R"(
precision highp float;
layout(std140) uniform View {
  mat4 worldToClip, worldToShadow;
  vec4 eye, ambient, sun, towardsSun, fog, edge, lampMap;
  vec4 lights[MAX_LIGHTS * 3];
};
uniform vec4 draw;

// How fast fog hides a surface. What shines carries farther.
float FogRate(float shine) { return fog.w * (shine * 0.7 - 1.0); }

// How much of a surface's own colour reaches the eye.
float Clearness(vec3 position, float rate) {
  vec3 away = position - eye.xyz;
  float far = dot(away, away);
  return exp2(far * rate) * clamp(far * edge.x + edge.y, 0.0, 1.0);
}
)";

// A software driver runs vertex shaders on one core and fragment shaders on all, so light is worked out per pixel,
// save what is the same all over a face.
constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndJoint;
layout(location = 2) in vec4 colorAndTexture;
layout(location = 3) in vec2 uv;
#if INSTANCED
layout(std140) uniform Instances { vec4 rows[INSTANCE_ROWS]; };
#endif
// A depth laid first must be met exactly.
invariant gl_Position;
#if !DEPTH
out vec3 vColor;
out vec3 vPosition;
// A face is flat and of one finish, so what depends on those alone is worked out once for it.
flat out vec4 vNormal;  // w: the fog's rate
flat out vec4 vLight;   // from the sky, and the sun unless shadows come between; a: shine
flat out vec4 vFinish;  // opacity, how much lamplight it takes, texture layer, how squarely it faces the sun
#if LIGHTS > 0
flat out vec4 vFacing[(LIGHTS + 3) / 4];  // how far each local light stands in front of the face
#endif
#if PATTERNED || MAIN_TEXTURE
out vec2 vUv;
#endif
#endif

void main() {
  int bits = int(normalAndJoint.w);
  vec3 world = position, normal = normalAndJoint.xyz / 127.0;
  vec4 color = vec4(colorAndTexture.rgb / 255.0, draw.y), tint = vec4(1.0), finish = vec4(eye.w, 1.0, 0.0, 0.0);
#if INSTANCED
  int first = gl_InstanceID * int(draw.x), joint = first + 2 + (bits & 31) * 3;
  mat3x4 matrix = mat3x4(rows[joint], rows[joint + 1], rows[joint + 2]);
  world = vec4(position, 1.0) * matrix;
  normal = normalize(vec4(normal, 0.0) * matrix);
  tint = rows[first];
  finish = rows[first + 1];
#endif
  gl_Position = worldToClip * vec4(world, 1.0);
#if !DEPTH
  int kind = bits >> 5;
  float shine = kind == 0 ? 0.0 : kind == 1 ? min(finish.x + 1.0, 1.0) : max(finish.x, 0.0);
  if (kind == 3) color.rgb = mix(vec3(0.5, 0.72, 0.9), color.rgb, min(shine * 1.6, 1.0));
#if INSTANCED
  color.rgb = mix(vec3(dot(color.rgb, vec3(0.3, 0.55, 0.15))), color.rgb, finish.y);
#endif
  color *= tint;
  shine = max(shine, finish.z);
  float sunlit = max(dot(normal, towardsSun.xyz), 0.0);
  // Walls that look different ways differ a little even in the shade.
  vec3 light = ambient.rgb * (0.96 + dot(normal, vec3(0.07, 0.08, 0.03)));
#if !SHADOWS
  light += sun.rgb * sunlit;
#endif
  vColor = color.rgb;
  vPosition = world;
  vNormal = vec4(normal, FogRate(shine));
  vLight = vec4(light, shine);
  vFinish = vec4(color.a, 1.65 + normal.y * 0.45, colorAndTexture.a, sunlit);
#if LIGHTS > 0
  for (int i = 0; i < LIGHTS; ++i) vFacing[i / 4][i % 4] = dot(lights[i * 3].xyz - world, normal) * 0.7;
#endif
#if PATTERNED || MAIN_TEXTURE
  vUv = uv / 128.0 + draw.zw;
#endif
#endif
}
)";

// A local light falls off as (1 - d^2 / range^2)^2, so 0.56 is left at half its range and nothing
// at the end. For a spot with cone cosine 0.8 the sharpness is 8: strength is 0 at cosine 0.8 and
// full from 0.925. Other lights have a zero axis and w of 1, so they pass through the spot term
// unchanged. Shadows give way to full sun over the outer tenth of the map on each side, hiding its
// border. Lamplight reaches from 3 units above the bulb to 20 below it.
constexpr const char* kSurfaceFragment = R"(
in vec3 vColor;
in vec3 vPosition;
flat in vec4 vNormal;
flat in vec4 vLight;
flat in vec4 vFinish;
#if LIGHTS > 0
flat in vec4 vFacing[(LIGHTS + 3) / 4];
#endif
#if PATTERNED || MAIN_TEXTURE
in vec2 vUv;
#endif
uniform lowp sampler2D mainTexture;
uniform lowp sampler2DArray patterns;
uniform mediump sampler2D lampTexture;
uniform highp sampler2DShadow shadowTexture;
out vec4 result;

vec3 LocalLight(vec4 place, vec4 color, vec4 axis, float facing) {
  vec3 towards = place.xyz - vPosition;
  float far = dot(towards, towards);
  float inverse = inversesqrt(far + 1e-4);
  float fade = max(1.0 - far * place.w, 0.0);
  fade *= fade * clamp(facing * inverse + 0.5, 0.0, 1.0);
#if SPOTS
  fade *= clamp(dot(towards, axis.xyz) * inverse + color.w, 0.0, 1.0);
#endif
  return color.rgb * fade;
}

void main() {
  vec3 color = vColor, position = vPosition;
#if MAIN_TEXTURE
  color *= mix(vec3(1.0), texture(mainTexture, vUv).rgb, min(vFinish.z, 1.0));
#elif PATTERNED
  color *= texture(patterns, vec3(vUv, vFinish.z)).rgb;
#endif
  vec3 light = vLight.rgb;
#if SHADOWS
  vec3 inShadowMap = (worldToShadow * vec4(position + vNormal.xyz * 0.12, 1.0)).xyz;
  vec2 fromMiddle = abs(inShadowMap.xy - 0.5);
  light += sun.rgb * (vFinish.w * max(texture(shadowTexture, inShadowMap),
                                      clamp(max(fromMiddle.x, fromMiddle.y) * 10.0 - 4.0, 0.0, 1.0)));
#endif
  vec3 added = vec3(0.0);
#if LAMPS
  vec4 lamp = texture(lampTexture, position.xz * lampMap.z + lampMap.xy);
  float belowBulb = lamp.a * 64.0 + lampMap.w - position.y;
  added = lamp.rgb * (clamp(belowBulb * 0.4 + 1.2, 0.0, 1.0) * clamp(4.0 - belowBulb * 0.2, 0.0, 1.0) * vFinish.y);
#endif
  // In software a branch saves nothing and an indexed read is dear, so there is a program for each pair of lights.
#if LIGHTS > 0
  for (int i = 0; i < LIGHTS; ++i) added += LocalLight(lights[i * 3], lights[i * 3 + 1], lights[i * 3 + 2], vFacing[i / 4][i % 4]);
#endif
  // Lamplight pushes the blue of the night aside, and levels off instead of burning out.
  float crowding = 1.0 / (1.0 + 0.48 * (added.r + added.g));
  // It also shows a little on what is dark, or no pool would be seen on asphalt.
  color = mix((color * (light + added * 1.55) + added * 0.17) * crowding, color, vLight.a);
  result = vec4(mix(fog.rgb, color, Clearness(position, vNormal.w)), 1.0) * vFinish.x;
}
)";

// Depth is written without any colour. It is paired with the surface vertex shader, whose
// invariant position lets the later colour pass meet the same depths.
constexpr const char* kDepthFragment = "void main() {}";

// The sky treats positions as directions: a w of 0 drops the camera's movement, and copying w into
// z puts the dome at the far plane, then a hair nearer so that it is not cut off or level with a
// cleared depth buffer. Lamp splats arrive already in clip space from PaintLampMap. Other sprites
// get fog per corner, scaled by alpha because their colour is already multiplied by it; the lower
// the alpha, the farther they carry.
constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 shape;
layout(location = 2) in vec4 color;
out vec2 vShape;
out vec4 vColor;

void main() {
  vShape = shape;
  vColor = color;
#if SKY
  gl_Position = (worldToClip * vec4(position, 0.0)).xyww;
  gl_Position.z *= 0.999999;
#elif LAMP_SPLAT
  gl_Position = vec4(position, 1.0);
#else
  float clearness = Clearness(position, FogRate(1.0 - color.a));
  vColor.rgb = mix(fog.rgb * color.a, color.rgb, clearness);
  gl_Position = worldToClip * vec4(position, 1.0);
#endif
}
)";

// The shape coordinate is 0 in the middle and 1 at the rim, so halfway out fade is 0.75 and a
// sprite keeps 0.56 of its colour. A lamp's alpha is a height, not an opacity: it stays whole
// inside the circle for the GL_MAX blend and is 0 outside, where the quad's corners must not raise
// it.
constexpr const char* kSpriteFragment = R"(
in vec2 vShape;
in vec4 vColor;
out vec4 result;

void main() {
  float fade = max(1.0 - dot(vShape, vShape), 0.0);
#if LAMP_SPLAT
  result = vec4(vColor.rgb * fade * fade * (0.4 + 0.6 * fade * fade), fade > 0.0 ? vColor.a : 0.0);
#else
  result = vColor * (fade * fade);
#endif
}
)";

// Also serves the picture and enlarged programs. It takes a matrix of its own and not the view's,
// so the same shader can place shapes in the world or on the screen.
constexpr const char* kOverlayVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 matrix;
out vec2 vUv;
out vec4 vColor;

void main() {
  vUv = uv;
  vColor = color;
  gl_Position = matrix * vec4(position, 1.0);
}
)";

// A horizontal texture coordinate of -1000 or less marks a plain shape: step gives 1 there, and
// the max turns the texel white. Plain and textured shapes can thus share a batch.
constexpr const char* kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform lowp sampler2D mainTexture;
out vec4 result;

void main() {
  vec4 color = vColor;
#if MAIN_TEXTURE
  color *= max(texture(mainTexture, vUv), step(vUv.x, -1000.0));
#endif
  result = vec4(color.rgb * color.a, color.a);
}
)";

// Copies texel for pixel by window position, ignoring the coordinates it is given, so the picture
// must match the canvas in size.
constexpr const char* kPictureFragment = R"(
in vec2 vUv;
uniform lowp sampler2D mainTexture;
out vec4 result;

void main() { result = texelFetch(mainTexture, ivec2(gl_FragCoord.xy), 0); }
)";

// Enlarging a smaller world and laying the interface over it in one pass costs a software driver far less than two.
constexpr const char* kEnlargedFragment = R"(
in vec2 vUv;
uniform lowp sampler2D mainTexture;
uniform lowp sampler2D screenTexture;
out vec4 result;

void main() {
  vec4 screen = texelFetch(screenTexture, ivec2(gl_FragCoord.xy), 0);
  result = screen + texture(mainTexture, vUv) * (1.0 - screen.a);
}
)";

Shaders::Program Build(unsigned features) {
  using enum Shaders::Feature;
  // The kind is a number within the mask, compared as a whole, while the other features are single
  // bits.
  const unsigned kind = features & kKindMask;
  // GLSL ES wants the version on the very first line, so everything else is appended after it.
  std::string head =
      fmt::format("#version 300 es\n#define MAX_LIGHTS {}\n#define INSTANCE_ROWS {}\n", kMaxLocalLights, kInstanceRows);
  // Each name is defined even when off, since GLSL ES rejects an undefined name in an #if.
  const std::pair<const char*, bool> switches[] = {{"SKY", kind == kSky},
                                                   {"LAMP_SPLAT", kind == kLampSplat},
                                                   {"DEPTH", kind == kDepth},
                                                   {"INSTANCED", features & kInstanced},
                                                   {"PATTERNED", features & kPatterned},
                                                   {"MAIN_TEXTURE", features & kMainTexture},
                                                   {"LAMPS", features & kLamps},
                                                   {"SHADOWS", features & kShadows},
                                                   {"SPOTS", features & kSpots}};
  for (const auto& [name, on] : switches) head += fmt::format("#define {} {:d}\n", name, on);
  // The number of light pairs sits above all other bits, so the division leaves just that: five
  // lights make three pairs and LIGHTS 6. The spare sixth is zero in the view block and adds
  // nothing.
  head += fmt::format("#define LIGHTS {}\n{}", features / kLightPair * 2, kCommon);

  // The sky, lamp splats and ordinary sprites fall through to the last pair.
  const GLuint program = kind == kSurface    ? Link(head + kSurfaceVertex, head + kSurfaceFragment)
                         : kind == kDepth    ? Link(head + kSurfaceVertex, head + kDepthFragment)
                         : kind == kOverlay  ? Link(head + kOverlayVertex, head + kOverlayFragment)
                         : kind == kPicture  ? Link(head + kOverlayVertex, head + kPictureFragment)
                         : kind == kEnlarged ? Link(head + kOverlayVertex, head + kEnlargedFragment)
                                             : Link(head + kSpriteVertex, head + kSpriteFragment);
  // The sampler settings below act on the current program.
  glUseProgram(program);
  for (const auto& [name, binding] : {std::pair{"View", kViewBinding}, {"Instances", kInstanceBinding}}) {
    const GLuint index = glGetUniformBlockIndex(program, name);
    // A program that does not use a block has no index for it.
    if (index != GL_INVALID_INDEX) glUniformBlockBinding(program, index, binding);
  }
  for (const auto& [name, unit] : {std::pair{"mainTexture", kMainUnit},
                                   {"patterns", kPatternUnit},
                                   {"lampTexture", kLampUnit},
                                   {"shadowTexture", kShadowUnit},
                                   {"screenTexture", kScreenUnit}}) {
    // A sampler the program lacks has location -1, which OpenGL ignores. Samplers of different
    // types must keep separate units, or drawing fails.
    glUniform1i(glGetUniformLocation(program, name), unit);
  }
  return {program, glGetUniformLocation(program, "draw"), glGetUniformLocation(program, "matrix")};
}

}  // namespace

// The whole bit set is the key, so a new combination compiles on its first use, in the middle of
// drawing. If that throws, nothing is stored. The program is left current, ready for the caller's
// uniforms.
const Shaders::Program& Shaders::Use(unsigned features) {
  auto found = programs.find(features);
  if (found == programs.end()) found = programs.emplace(features, Build(features)).first;
  glUseProgram(found->second.name);
  return found->second;
}

}  // namespace rb::gl
