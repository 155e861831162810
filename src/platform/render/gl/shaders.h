#pragma once

#include <map>

#include "platform/render/gl/objects.h"

namespace rb::gl {

constexpr int kMaxLocalLights = 6;
constexpr int kInstanceRows = 1024;  // the 16 KB that every driver allows a uniform block

enum TextureUnit { kMainUnit, kPatternUnit, kLampUnit, kShadowUnit, kScreenUnit };
enum BlockBinding { kViewBinding, kInstanceBinding };

// The uniform block `View` of the shaders, member for member.
struct ViewBlock {
  Mat4 worldToClip;
  Mat4 worldToShadow;
  Vec4 eye;  // w: night
  Vec4 ambient;
  Vec4 sun;
  Vec4 towardsSun;
  Vec4 fog;      // w: density squared, for exp2
  Vec4 edge;     // x, y: scale and offset of the squared distance that fades out the far plane
  Vec4 lampMap;  // x, y: offset, z: scale of the place in the map; w: the height that its alpha 0 stands for
  Vec4 lights[kMaxLocalLights][3];  // position and 1 / range squared; colour and cone offset; cone axis, scaled
};

// The shader programs, each compiled when first used.
class Shaders {
 public:
  // A program is one kind, and for surfaces any of the options.
  enum Feature : unsigned {
    kSurface = 0,
    kSprite = 1,
    kSky = 2,
    kOverlay = 3,
    kLampSplat = 4,
    kDepth = 5,
    kPicture = 6,   // a premultiplied texture as it stands, on the overlay's corners
    kEnlarged = 7,  // the screen's picture over the main texture, which fills the canvas
    kKindMask = 7,
    kInstanced = 8,
    kPatterned = 16,
    kMainTexture = 32,
    kLamps = 64,
    kShadows = 128,
    kSpots = 256,      // some of its local lights shine in a cone
    kLightPair = 512,  // times their number
  };
  struct Program {
    GLuint name;
    GLint draw;    // vec4: rows of an instance, opacity, texture offset
    GLint matrix;  // of overlays
  };

  const Program& Use(unsigned features);

 private:
  std::map<unsigned, Program> programs;
};

}  // namespace rb::gl
