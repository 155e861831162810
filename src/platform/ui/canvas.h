#pragma once

#include "platform/scene/component.h"
#include "platform/ui/placement.h"

namespace rb {

// The root of a tree of widgets: the whole screen, or a flat sign that stands in the world.
class Canvas : public Component {
 public:
  static void Describe(Schema<Canvas>& type);

  // The screen is at least this many canvas units wide and high, whatever the window's shape.
  static constexpr Vec2 kLeastScreen{1400, 788};
  static Placement ScreenPlacement();

  Placement placement() const;
  int order() const { return order_; }
  bool inWorld() const { return inWorld_; }

  // These are for the world, where a canvas reads rightly to someone who looks along its z.
  Vec2 size{100};          // canvas units
  float unitSize = 0.01f;  // world units for each canvas unit
  bool facesCamera = false;
  // World units: nearer to the eye than this, it is drawn as big as it would be there. 0 sets no limit.
  float nearest = 0;
  // When set, one nearer than `nearest` is drawn within the screen's sides and clear of this share of its height at the
  // top, where the HUD's counters are, should it pass them. 0 leaves it where it falls.
  float clearOfTop = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;

  int order_ = 0;  // a higher one lies on top
  bool inWorld_ = false;
};

}  // namespace rb
