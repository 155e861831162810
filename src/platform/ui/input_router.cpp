#include "platform/ui/input_router.h"

#include <ranges>

#include "platform/scene/event.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/joystick.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/stage.h"

namespace rb {
namespace {

constexpr float kScrollSlack = 14;  // canvas units that a finger on a button moves before its list takes it
constexpr float kScrollPerNotch = 90;

Widget* WidgetAt(Vec2 pixel) { return GetSystem<Stage>().WidgetAt(pixel); }

}  // namespace

bool ui::IsOverWidget(int touchId) { return GetSystem<InputRouter>().IsOverWidget(touchId); }

// Exactly one of the two results is set: a pixel, or the reason why there is none. The state of
// the widget is tested first, then its place on the screen, then what lies on top there.
Reach ReachOf(const Widget& widget) {
  if (!widget.object().active()) return {{}, "hidden"};
  const auto* control = dynamic_cast<const Control*>(&widget);
  if (!widget.enabled() || (control && !control->interactable)) return {{}, "disabled"};
  const auto* stick = dynamic_cast<const Joystick*>(&widget);
  const Vec2 pixel =
      stick ? stick->FreePoint().value_or(stick->restCenter()) : Placement::Of(widget.object()).OnScreen().center();
  if (!Canvas::ScreenPlacement().Contains(pixel)) return {{}, "off screen"};

  const Widget* top = WidgetAt(pixel);
  // Objects are compared, not widgets, so another widget of the same object on top does not count
  // as a cover.
  if (top && &top->object() == &widget.object()) return {pixel, {}};
  if (control && control->ridesOnStick && dynamic_cast<const Joystick*>(top)) return {pixel, {}};
  const ScrollList* list = widget.object().GetInParents<ScrollList>();
  if (list && !Placement::Of(list->object()).Contains(pixel)) return {{}, "scrolled out of its list"};
  return {{}, top ? "covered by " + top->object().path() : "not touchable"};
}

void InputRouter::BeginFrame() {
  for (Grip& grip : grips_) {
    // A widget that stopped running while held still hears the lift, but without a click.
    if (grip.widget && !grip.widget->running()) LetGo(grip, grip.landing, false);
  }
  // A grip outlasts its touch by a frame, so that IsOverWidget knows a finger that has just lifted.
  std::erase_if(grips_, [](const Grip& grip) {
    // The grip stays through the frame of the release, because Route needs it then to deliver the
    // click.
    if (!grip.key.empty()) return !input::KeyHeld(grip.key) && !input::KeyReleased(grip.key);
    return std::ranges::find(input::Touches(), grip.id, &Touch::id) == input::Touches().end();
  });
  for (const Touch& touch : input::Touches()) {
    if (!input::IsWheelFinger(touch.id)) Route(touch);
  }
  if (std::ranges::any_of(openPanels, &Panel::blocksBack)) input::TakeBackKey();
  for (const input::Key& key : input::Keys()) Route(key);

  std::erase_if(sticks, [](const Ref<Joystick>& stick) { return !stick; });
  const bool covered = std::ranges::any_of(openPanels, &Panel::modal);
  // Goes by index because reading a stick notifies components, and a stick that is loaded in reply
  // would be appended to this vector. Under a modal panel keys and mouse let go of the stick.
  for (size_t i = 0; i < sticks.size(); ++i) sticks[i]->ReadStandIns(sticks[i]->running() && !covered);
  RouteMouse();
}

void InputRouter::Step() {
  for (const Ref<Joystick>& stick : sticks) {
    if (stick) stick->EndStep();
  }
}

bool InputRouter::IsOverWidget(int touchId) const {
  return std::ranges::find(grips_, touchId, &Grip::id) != grips_.end();
}

void InputRouter::Route(const Touch& touch) {
  if (touch.phase == TouchPhase::kBegan) {
    // An id can come back while the grip of its last touch is still kept for that extra frame.
    std::erase_if(grips_, [&](const Grip& grip) { return grip.id == touch.id; });
    if (Widget* widget = WidgetAt(touch.position)) Grab({touch.id, {}, widget, touch.position});
    return;
  }
  const auto grip = std::ranges::find(grips_, touch.id, &Grip::id);
  if (grip == grips_.end() || !grip->widget) return;
  // This may exchange the grip's widget for a list, so the drag and the lift below look the widget
  // up afresh.
  OfferToList(*grip, touch.position);
  grip->widget->object().NotifyEnabled(&Component::OnPointerDrag, Pointer{touch.id, touch.position, touch.delta});
  // It is a click only if the finger lifts over the widget that holds it.
  if (touch.phase == TouchPhase::kEnded) LetGo(*grip, touch.position, WidgetAt(touch.position) == grip->widget.get());
}

void InputRouter::Route(const input::Key& key) {
  if (key.phase == input::KeyPhase::kPressed)
    std::erase_if(grips_, [&](const Grip& grip) { return grip.key == key.name; });
  const auto grip = std::ranges::find(grips_, key.name, &Grip::key);
  if (grip != grips_.end() && grip->widget) {
    // A panel that has opened over the control since the press takes the click away.
    if (key.phase == input::KeyPhase::kReleased) LetGo(*grip, grip->landing, ReachOf(*grip->widget).pixel.has_value());
    return;
  }
  if (key.phase == input::KeyPhase::kReleased) return;
  // The control that entered last is asked first, and the search goes on past those that cannot be
  // reached.
  for (Control* control : keyedControls | std::views::reverse) {
    // A key that was already down starts only controls that act while held; others need a fresh
    // press.
    if (!control->HasKey(key.name) || (key.phase == input::KeyPhase::kHeld && !control->isHeldToAct())) continue;
    const std::optional<Vec2> pixel = ReachOf(*control).pixel;
    if (!pixel) continue;
    if (grip != grips_.end()) grips_.erase(grip);
    if (key.name == input::kBackKey) input::TakeBackKey();
    return Grab({Pointer::kStandIn, key.name, control, *pixel});
  }
}

// The stored grip is a copy, so a handler that changes the list of grips does not disturb the one
// used here.
void InputRouter::Grab(Grip grip) {
  grips_.push_back(grip);
  grip.widget->object().NotifyEnabled(&Component::OnPointerDown, Pointer{grip.id, grip.landing});
}

void InputRouter::OfferToList(Grip& grip, Vec2 position) {
  const Vec2 travel = glm::abs(position - grip.landing) / Canvas::ScreenPlacement().pixelsPerUnit();
  // The finger must go at least 14 units up or down, and no less than it goes sideways: 20 by 10
  // goes to the list, 20 by 25 stays with the button.
  if (travel.y < std::max(kScrollSlack, travel.x)) return;
  ScrollList* list = grip.widget->object().GetInParents<ScrollList>();
  if (!list || list == grip.widget.get() || !list->scrolls()) return;
  // The old widget is let go before the list takes its place, so each down has its up. The list
  // starts from the present position, not from the landing.
  LetGo(grip, position, false);
  grip.widget = list;
  list->OnPointerDown({grip.id, position});
}

void InputRouter::LetGo(Grip& grip, Vec2 position, bool clicks) {
  // The grip is emptied before any handler runs, so that a nested call finds it already let go.
  const Object& object = std::exchange(grip.widget, nullptr)->object();
  // Not NotifyEnabled, which passes over an object that was hidden while held.
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component& component = *object.components()[i];
    // A fault in one component is reported, and the rest still hear of the lift.
    try {
      if (component.enabled()) component.OnPointerUp({grip.id, position, Vec2(0), clicks});
    } catch (const std::exception& fault) {
      ReportFault(component, fault);
    }
  }
}

void InputRouter::RouteMouse() {
  const bool playing =
      openPanels.empty() && std::ranges::any_of(sticks, [](const Joystick* s) { return s->wantsMouse(); });
  // Captured while no panel is open and a running stick wants the mouse, but not once touch has
  // been seen or while the key that frees the pointer is down.
  input::SetMouseCaptured(playing && !input::TouchSeen() && !input::KeyHeld(kFreeMouseKey));
  hovered_ = input::Hover() ? WidgetAt(*input::Hover()) : nullptr;
  if (input::Wheel() == 0 || input::MouseCaptured()) return;
  if (ScrollList* list = hovered_ ? hovered_->object().GetInParents<ScrollList>() : nullptr) {
    list->Scroll(-input::Wheel() * kScrollPerNotch);
  } else {
    input::PinchWithWheel();
  }
}

}  // namespace rb
