#pragma once

#include "platform/scene/object.h"

// What every part of the cars' code asks about the player and the scene.
namespace rb::cars {

// An index into the car table; kOnFoot for anything else.
int Selected();
void Select(int index);
bool InCity();
// Never in the desert.
bool PlayerOnFoot();
// The car that the city's player sits in, if any.
Ref<Object> Driven();
// Night or rain: cars have their lights on.
bool IsDark();
// Shows the one of the three that the selected car has.
void ShowFunctionButton(Object& horn, Object& siren, Object& gun);

// Passes over an empty reference.
inline void SetShown(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace rb::cars
