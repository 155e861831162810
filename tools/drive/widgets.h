#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/json.h"
#include "platform/math/math.h"

namespace rb {

class Driver;
class Object;
class Widget;

// The driver counts pixels as a picture does, from the top left corner; the game counts from the bottom left one.
Vec2 FlipPixel(Vec2 pixel);

// The widget of this object that a finger can press, if it has one.
Widget* TouchableOf(const Object& object);
// The operations that data has bound to it, by their bare names.
std::vector<std::string> OperationsOf(const Widget& widget);

// Where a finger presses "op:NAME", "text:TEXT", "name:OBJECT" or "X,Y". Throws an Error that says why none can.
Vec2 FindTouchPoint(std::string_view target);
// The answer of `ui`.
Json ListWidgets();

// Puts a finger down and lifts it, in a few frames.
void Tap(Driver& driver, Vec2 pixel);

}  // namespace rb
