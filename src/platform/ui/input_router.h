#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/input/devices.h"
#include "platform/scene/system.h"
#include "platform/ui/pointer.h"
#include "platform/ui/widget.h"

namespace rb {

class Control;
class Joystick;
class Panel;

// Hands each finger to the widget it landed on, lets keys press controls, and decides when the mouse is captured.
class InputRouter : public System {
 public:
  // Held to get the pointer back during play.
  static constexpr std::string_view kFreeMouseKey = "Left Alt";

  void BeginFrame() override;
  void Step() override;

  bool IsOverWidget(int touchId) const;
  // What the free mouse points at.
  const Widget* hovered() const { return hovered_; }

  // These enter and leave by themselves.
  std::vector<Control*> keyedControls;
  std::vector<Panel*> openPanels;
  std::vector<Ref<Joystick>> sticks;

 private:
  // A finger or a key, from landing to lifting. Its widget is empty once that has been told to let go.
  struct Grip {
    int id = Pointer::kStandIn;
    std::string key;
    Ref<Widget> widget;
    Vec2 landing{0};
  };

  void Route(const Touch& touch);
  void Route(const input::Key& key);
  void Grab(Grip grip);
  void OfferToList(Grip& grip, Vec2 position);
  static void LetGo(Grip& grip, Vec2 position, bool clicks);
  void RouteMouse();

  std::vector<Grip> grips_;
  Ref<Widget> hovered_;
};

// Where a finger can press the widget, or why there is no such place.
struct Reach {
  std::optional<Vec2> pixel;
  std::string obstacle;
};
Reach ReachOf(const Widget& widget);

}  // namespace rb
