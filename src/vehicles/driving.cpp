/*
 * Answers which car is selected and where the player is, from the prefs and the city's objects,
 * keeping no state of its own. A live mapManager stands for the city, so InCity is tested before
 * anything of the city is touched.
 */
#include "vehicles/driving.h"

#include "core/hub/map_manager.h"
#include "garage/cars/car_selector.h"
#include "platform/storage/prefs.h"
#include "vehicles/car_table.h"

namespace rb::cars {

int Selected() {
  const int index = Prefs::GetInt("selectedCar");
  return ByIndex(index) ? index : kOnFoot;
}

void Select(int index) { Prefs::SetInt("selectedCar", index); }

bool InCity() { return mapManager::Instance != nullptr; }

bool PlayerOnFoot() { return InCity() && carSelector::Instance->isCharacterActive; }

Ref<Object> Driven() { return InCity() ? mapManager::Instance->playerTransformPos->parent() : nullptr; }

bool IsDark() { return Prefs::Has("Weather_Night") || Prefs::Has("Weather_Rain"); }

void ShowFunctionButton(Object& horn, Object& siren, Object& gun) {
  const Spec* car = ByIndex(Selected());
  siren.SetActive(car && car->hasSiren);
  gun.SetActive(car && car->armed());
  // Must come last: the horn fills in when neither line above showed its button.
  horn.SetActive(!siren.activeSelf() && !gun.activeSelf());
}

}  // namespace rb::cars
