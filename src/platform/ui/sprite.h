#pragma once

#include <memory>
#include <string_view>

#include "platform/data/json.h"
#include "platform/math/color.h"
#include "platform/ui/placement.h"

namespace rb {

class Brush;
class Texture;
struct SpriteLook;
template <class T>
struct Codec;

// What an Image shows: shapes, an icon, a picture of a model or a texture. In data it is the name of an entry in
// ui/sprites/, "icon:NAME", "model:NAME", or such an entry written in place. The empty one is a plain rectangle.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::string_view name);
  explicit Sprite(std::shared_ptr<const Texture> texture);

  explicit operator bool() const { return look_ != nullptr; }

  void Paint(const Brush& brush, Box2 box) const;

 private:
  friend struct Codec<Sprite>;
  std::shared_ptr<const SpriteLook> look_;
};

template <>
struct Codec<Sprite> {
  static void Read(const Json& json, Sprite& sprite);
  static Json Write(const Sprite& sprite);
};

}  // namespace rb
