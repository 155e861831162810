#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/shape.h"

namespace rb {

// What the words of a part say: "red glow mx rz=20". See docs/content/models.md.
struct Words {
  // Later words override earlier ones. Throws for one that it does not know.
  void Read(std::string_view text);

  Box box;
  std::string joint;
  bool mirrorX = false;
  bool mirrorZ = false;
};

// "name=value", or just a name.
struct Word {
  std::string_view name;
  std::string_view value;

  float number() const;
  Vec2 pair() const;  // "1,2", or one number for both
};

std::vector<Word> SplitWords(std::string_view text);

// A colour as data names it, and darker or lighter with a factor: "brick*0.8".
Color ReadShade(std::string_view text);

}  // namespace rb
