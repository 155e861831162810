#pragma once

#include "platform/math/color.h"
#include "platform/render/drawable.h"

namespace rb {

// A glare round a bright thing: a beacon or, from the far end of its object's -z, the sun.
class Flare : public Drawable {
 public:
  // What can be swapped as a whole.
  struct Look {
    static void Describe(Schema<Look>& type);

    Color color{1, 0.9f, 0.7f, 1};
    float size = 1;  // radius: units, or for the sun a share of the picture's height
    int ghosts = 0;  // faint discs on the line from the sun through the middle of the picture
  };

  static void Describe(Schema<Flare>& type);
  void Draw(DrawList& list) override;

  Look look;
  bool distant = false;  // the sun

 private:
  void DrawDistant(DrawList& list) const;
};

}  // namespace rb
