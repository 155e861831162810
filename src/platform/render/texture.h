#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/render/bitmap.h"

namespace rb {

struct Word;
namespace gl {
struct TextureCopy;
}

// How a model is shown in a picture of its own. It is fitted to the picture, and the background is clear.
struct Portrait {
  std::string model;
  float yaw = 35;    // 0 looks at its front; 90 at its side, with its front to the right
  float pitch = 20;  // looking down
  float roll = 0;
  glm::ivec2 size{256, 256};
  bool night = false;
  float zoom = 1;  // above 1 comes closer than fits
  Vec2 focus{0};   // the middle of the picture, from -1 to 1 across the model; y is up

  // Takes a word that names one of the fields, such as "yaw=90". False for any other.
  bool Read(const Word& word);
  Bitmap Draw() const;
};

// A picture that can be drawn. None of this needs a window until the picture is drawn or read back. As an Asset it is
//   "brick"                                      a recipe of config/textures.json
//   "model:weapons/uzi yaw=90 size=256,128"      a Portrait; other words (`paint=red`) are arguments of the model
//   "target:mirror size=256,128"                 a render target
class Texture {
 public:
  enum class Kind {
    kPicture,  // smooth at any size
    kSheet,    // often changed and drawn at about its own size: a glyph atlas
    kPattern,  // repeats, with hard pixels
    kTarget,   // drawn into
  };
  struct Rows {
    int first = 0, end = 0;
  };

  explicit Texture(Bitmap image, Kind kind = Kind::kPicture);
  explicit Texture(Portrait subject);
  static std::unique_ptr<Texture> MakeTarget(glm::ivec2 size);
  static std::unique_ptr<Texture> Load(const std::string& name);

  Kind kind() const { return kind_; }
  glm::ivec2 size() const { return size_; }
  // The pixels, top row first. For a target use ReadBack.
  const Bitmap& image() const;
  void SetBitmap(Bitmap image);
  // Puts `part` with its top left corner at x, y.
  void Update(int x, int y, const Bitmap& part);
  // What a target holds now, top row first.
  Bitmap ReadBack() const;

  // For the renderer.
  Rows TakeChangedRows() const { return std::exchange(changed, {}); }
  // Another number whenever the pixels change, unique among all textures; a target's is unknown, and stays 0.
  uint64_t version() const { return version_; }
  mutable std::shared_ptr<gl::TextureCopy> copy;

 private:
  Kind kind_;
  glm::ivec2 size_;
  mutable Bitmap image_;
  mutable std::optional<Portrait> undrawn;
  mutable Rows changed;
  mutable uint64_t version_;
};

}  // namespace rb
