/*
 * Resolves a written target to a pixel that a finger can press, describes the widgets on screen as
 * JSON, and feeds taps into the input. A target with a colon is scored against the touchable
 * widget of each object, and the best fit that can be reached gives the point; one without a colon
 * is read as coordinates. Searching and listing share the same test of what is touchable, the same
 * captions and the same reach check. Points are flipped on the way in and rectangles on the way
 * out, so code between works in the game's bottom-left pixels.
 */
#include "drive/widgets.h"

#include <cctype>

#include "drive/driver.h"
#include "platform/data/codec.h"
#include "platform/input/devices.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/crosshair.h"
#include "platform/ui/image.h"
#include "platform/ui/input_router.h"
#include "platform/ui/joystick.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/slider.h"
#include "platform/ui/stage.h"
#include "platform/ui/text.h"

namespace rb {
namespace {

constexpr int kTapFinger = 1000;

// The cast to unsigned char matters: std::tolower is undefined for negative values, which bytes
// beyond ASCII can be where char is signed.
std::string Lowered(std::string text) {
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

// "Type.Operation(arguments)" without its type, or without its arguments as well.
std::string_view WithoutType(std::string_view call) { return call.substr(call.rfind('.', call.find('(')) + 1); }
std::string_view WithoutArguments(std::string_view call) { return call.substr(0, call.find('(')); }

// A call "Shop.Buy(2.5)" answers to itself, "Buy(2.5)", "Shop.Buy" and "Buy". The dot is sought
// backwards from the parenthesis, so the one in 2.5 does not count.
bool IsBoundTo(const Widget& widget, std::string_view name) {
  const auto* control = dynamic_cast<const Control*>(&widget);
  return control && std::ranges::any_of(control->BoundCalls(), [&](std::string_view call) {
           return call == name || WithoutType(call) == name || WithoutArguments(call) == name ||
                  WithoutArguments(WithoutType(call)) == name;
         });
}

// A control reads as all the labels in it.
std::string Caption(const Object& object) {
  // The object's own label may be null, hence the check in the loop.
  std::vector<Ref<Text>> labels{object.Get<Text>()};
  if (object.Get<Control>()) labels = object.GetAllInChildren<Text>();
  std::string caption;
  for (const Text* label : labels) {
    const std::string text = label && label->enabled() ? PlainText(label->text()) : "";
    const size_t first = text.find_first_not_of(' ');
    // Blank and disabled labels are skipped before the separator is added, so they leave no stray
    // spaces.
    if (first == std::string::npos) continue;
    caption += (caption.empty() ? "" : " ") + text.substr(first, text.find_last_not_of(' ') + 1 - first);
  }
  return caption;
}

// 0 when the widget is not meant; the higher, the better it fits.
int Fit(const Widget& widget, std::string_view kind, std::string_view value) {
  const Object& object = widget.object();
  if (kind == "op") return IsBoundTo(widget, value);
  if (kind == "text") {
    const std::string caption = Lowered(Caption(object)), wanted = Lowered(std::string(value));
    // An exact caption beats a partial one: "text:play" gives 2 for "Play" and 1 for "Play again".
    return caption == wanted ? 2 : caption.find(wanted) != std::string::npos;
  }
  if (kind != "name") Fail("a target is op:NAME, text:TEXT, name:OBJECT or X,Y");
  const auto* stick = dynamic_cast<const Joystick*>(&widget);
  // The slash on both sides makes only whole path parts match: "Button" fits "Menu/Button" but not
  // "Menu/BigButton".
  const auto isNamed = [&](const Object& o) { return ("/" + o.path()).ends_with(fmt::format("/{}", value)); };
  return isNamed(object) || (stick && stick->stickName() == value);
}

bool ShowsSomething(const Object& object) {
  const Image* image = object.Get<Image>();
  const Text* text = object.Get<Text>();
  return (image && image->enabled() && image->color.a > 0) || (text && text->enabled() && !text->text().empty()) ||
         object.Get<Crosshair>() || object.Get<Slider>();
}

}  // namespace

// It is its own inverse, so it serves both directions: at height 720, y 20 becomes 700 and 700
// becomes 20.
Vec2 FlipPixel(Vec2 pixel) { return {pixel.x, static_cast<float>(Runtime::Get().screenSize().y) - pixel.y}; }

Widget* TouchableOf(const Object& object) {
  // Comes first, so a slider that cannot be dragged rules out the whole object, whatever else it
  // carries.
  if (const Slider* slider = object.Get<Slider>(); slider && !slider->draggable()) return nullptr;
  if (Control* control = object.Get<Control>()) return control;
  if (Joystick* stick = object.Get<Joystick>()) return stick;
  if (ScrollList* list = object.Get<ScrollList>()) return list;
  Image* image = object.Get<Image>();
  return image && image->touchable ? image : nullptr;
}

std::vector<std::string> OperationsOf(const Widget& widget) {
  const auto* control = dynamic_cast<const Control*>(&widget);
  std::vector<std::string> names = control ? control->BoundCalls() : std::vector<std::string>();
  // The views point into the name itself, so a new string is built before the old one is
  // overwritten.
  for (std::string& name : names) name = std::string(WithoutArguments(WithoutType(name)));
  return names;
}

Vec2 FindTouchPoint(std::string_view target) {
  const size_t colon = target.find(':');
  if (colon == std::string_view::npos) {
    const std::optional<Json> pair = Json::TryParse(fmt::format("[{}]", target));
    if (!pair || pair->size() != 2) Fail("a target is op:NAME, text:TEXT, name:OBJECT or X,Y");
    const Vec2 pixel = FlipPixel(FromJson<Vec2>(*pair));
    if (!Canvas::ScreenPlacement().OnScreen().Grown(0.5f).Contains(pixel)) Fail("{} is off screen", target);
    return pixel;
  }

  int bestFit = 0;
  Vec2 best(0);
  std::string excuse;
  // Inactive objects are searched too, so that a failure can name what stands in the way of a
  // hidden match.
  for (const Object* object : AllObjects(Inactive::kInclude)) {
    const Widget* widget = TouchableOf(*object);
    const int fit = widget ? Fit(*widget, target.substr(0, colon), target.substr(colon + 1)) : 0;
    // Drops non-matches and null widgets, and lets the first of equal fits win.
    if (fit <= bestFit) continue;
    const Reach reach = ReachOf(*widget);
    if (reach.pixel) {
      // Raised only for a reachable widget, so an exact match that is blocked cannot shut out a
      // weaker one that can be pressed.
      bestFit = fit;
      best = *reach.pixel;
    } else if (excuse.empty() || object->active()) {
      // The first obstacle is kept until an active object's replaces it.
      excuse = fmt::format("{} is {}", object->path(), reach.obstacle);
    }
  }
  if (bestFit == 0) Fail("{}: {}", target, excuse.empty() ? "there is no such control" : excuse);
  return best;
}

Json ListWidgets() {
  Json widgets = Json::MakeArray();
  GetSystem<Stage>().ForEachShown([&](const Object& object, const Placement& placement) {
    const Widget* touchable = TouchableOf(object);
    // A disabled widget can still be listed for what it shows, but without operations and as
    // unreachable.
    if (touchable && !touchable->enabled()) touchable = nullptr;
    if (!touchable && !ShowsSomething(object)) return;
    const auto* stick = dynamic_cast<const Joystick*>(touchable);
    const Box2 box = stick ? stick->touchArea() : placement.OnScreen();
    // The rectangle starts at the box's upper edge: at height 720, a box from y 100 to 150 is
    // listed at y 570 with height 50.
    widgets.Push(Json::MakeObject({{"name", object.name()},
                                   {"text", Caption(object)},
                                   {"rect", ToJson(glm::round(Vec4(FlipPixel(box.At({0, 1})), box.size())))},
                                   {"ops", touchable ? ToJson(OperationsOf(*touchable)) : Json::MakeArray()},
                                   {"reachable", touchable && ReachOf(*touchable).pixel.has_value()}}));
  });
  return widgets;
}

void Tap(Driver& driver, Vec2 pixel) {
  for (const TouchPhase phase : {TouchPhase::kBegan, TouchPhase::kEnded}) {
    input::FeedTouch(kTapFinger, phase, pixel);
    // Frames run after each phase, so the game gets to see the finger down before it lifts.
    driver.RunFrames(2);
  }
}

}  // namespace rb
