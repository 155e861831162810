#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/pointer.h"
#include "platform/ui/widget.h"

namespace rb {

// An on-screen stick, on an object that fills the screen. Disabling the component hides it and lets go of it. Keys can
// push it, and the captured mouse can swipe it.
class Joystick : public Widget {
 public:
  enum class Side { kLeft, kRight };
  enum class Axis { kBoth, kHorizontal };

  static void Describe(Schema<Joystick>& type);
  // By the name in its data, shown or not. Empty when the scene has none.
  static Ref<Joystick> Find(std::string_view name);

  const std::string& stickName() const { return stickName_; }
  // At most 1 long, x to the right and y up; zero while it is not touched.
  Vec2 axes() const;
  // The same, but as long as the drag really is: a mouse can cover several radii between two steps.
  Vec2 drag() const;
  bool touched() const { return holder_.has_value(); }
  bool heldByMouse() const { return standIn_ == StandIn::kMouse; }
  // For one frame, when `tapCount` quick taps are complete.
  bool tapped() const { return tappedInFrame_ == Time::frame(); }

  // These are in pixels.
  Vec2 center() const { return touched() ? center_ : restCenter(); }
  Vec2 touchPosition() const { return touched() ? touch_ : restCenter(); }
  Vec2 restCenter() const;
  float radius() const;  // how far the knob travels
  Box2 touchArea() const;
  // A point of its touch area that nothing covers, if there is one: where a thumb would land.
  std::optional<Vec2> FreePoint() const;

  // The centre moves under the finger, so that the axes measure only the drag from now on.
  void Recenter() { center_ = touch_; }
  // After a change of its settings: lets go, and goes back to where it rests.
  void Reposition();

  // For the input router, in every frame and after every physics step.
  void ReadStandIns(bool reachable);
  void EndStep();
  bool wantsMouse() const { return followsMouse_ && running(); }

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void Paint(const Brush& brush) const override;
  bool Catches(const Placement&, Vec2 pixel) const override { return touchArea().Contains(pixel); }

  Side side = Side::kLeft;
  Vec2 margin{70};            // canvas units from its corner of the screen
  float size = 2.5f;          // its width, in tenths of the least height of the screen
  float radiusFactor = 4.5f;  // the knob's travel, in tenths of its width
  bool customArea = false;    // otherwise it is touched on and around its base
  Vec2 areaSize{100};         // percent of the screen
  Vec2 areaOffset{0};         // percent of the screen, from its corner
  bool dynamic = false;       // its centre is where the finger lands
  bool draggable = false;     // its centre follows a finger that goes beyond the knob's travel
  bool visible = true;
  bool showsTension = true;
  bool showsHighlight = true;
  Axis axis = Axis::kBoth;
  int tapCount = 2;

 private:
  enum class StandIn { kNone, kKeys, kMouse };

  void OnLoaded() override;
  void OnDisable() override { Reposition(); }
  float width() const;
  void Hold(StandIn standIn, Vec2 pixel);
  void ReadKeys();
  void ReadMouse();
  void CountTap();

  std::string stickName_;
  std::vector<std::string> keys_;  // up, left, down, right; further fours do the same
  std::string tapKey_;
  bool followsMouse_ = false;

  std::optional<int> holder_;  // the finger's id
  StandIn standIn_ = StandIn::kNone;
  Vec2 center_{0}, touch_{0}, landing_{0};
  double landedAt_ = 0, mouseMovedAt_ = 0, lastTapAt_ = 0;
  int taps_ = 0;
  int tappedInFrame_ = -1;
};

constexpr auto NamesOf(Joystick::Side) { return std::array{"left", "right"}; }
constexpr auto NamesOf(Joystick::Axis) { return std::array{"both", "horizontal"}; }

}  // namespace rb
