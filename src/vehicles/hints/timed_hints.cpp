/*
 * Shows short hints from a table. Describe turns each row into an operation by name; Request drops
 * it if its group is busy or its admit test refuses, and Show holds the group while the panel is
 * up. arrowsController starts the first row from a trigger in the world.
 */
#include "vehicles/hints/timed_hints.h"

#include "core/prefs/saved_values.h"
#include "core/tags.h"
#include "platform/animation/animator.h"
#include "platform/base/error.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "vehicles/hints/features_gui_controller.h"

namespace rb {
namespace {

constexpr int kWaterFieldShowings = 2;

// Not in the sheriff's car, the bus or the ambulance.
bool CarSuitsHarvest() {
  const int car = featuresGUIController::Instance->carNumber;
  return car != 1 && car != 3 && car != 8;
}

// Counting is part of the test, so a request dropped for a busy group uses up no showing. When the
// count reaches 2 the key is set, yet that showing still goes ahead; the next is refused.
bool CountWaterField() {
  if (Prefs::Has("WaterField_Off")) return false;
  const int count = AddToCount("count_waterfield");
  if (count >= kWaterFieldShowings) Prefs::SetString("WaterField_Off", "wfoff");
  return true;
}

bool LacksBadge() { return !Prefs::Has("AnimalLover_Badge"); }

}  // namespace

struct TimedHints::Hint {
  const char* request;
  const char* panel;
  float seconds;
  std::string_view group;
  bool (*admit)() = nullptr;  // asked only when the group is free
  bool pointsAtMap = false;   // as it goes
};

// Groups decide what may overlap: OnRice is dropped while WaterField shows, but SeedRice is not.
// Harvest_tutorial has to stay first, as it is requested by index.
const TimedHints::Hint TimedHints::kHints[] = {
    {"Harvest_tutorial", "harvest_tut_UI", 5, "showOnce", CarSuitsHarvest},
    {"CornOnWheat", "wheatWarning_UI", 5, "showOnce"},
    {"HarvesterOnCorn", "cornWarning_UI", 5, "showOnce"},
    {"WaterField", "waterField_UI", 5, "showOnce", CountWaterField},
    {"OnRice", "riceWarning_UI", 5, "showOnce"},
    {"SeedRice", "seedRice_UI", 7, "showOnceSeed"},
    {"readyRice", "readyRice_UI", 7, "showOnceSeed"},
    {"Sell_Crops", "sellCrops_UI", 7, "showOnceCrops", nullptr, true},
    {"Sell_Hay", "sellHay_UI", 6, "showOnceHay", nullptr, true},
    {"AnimalLover_Cow", "animalLover_UI", 6, "showOnceAnimalLoverCow", LacksBadge},
    {"AnimalLover_Badge", "AnimalLover_Badge_UI", 8, "showOnceAnimalLover"},
};

void TimedHints::Describe(Schema<TimedHints>& type) {
  type.Field("panels", &TimedHints::panels).Field("_animator_map", &TimedHints::_animator_map);
  // Each operation keeps a reference to its row, which holds because the table is static.
  for (const Hint& hint : kHints) type.Operation(hint.request, [&hint](TimedHints& self) { self.Request(hint); });
}

void TimedHints::OnLoaded() {
  // Looks each panel up only so that a missing one fails at load, not when its hint is first
  // shown.
  for (const Hint& hint : kHints) PanelOf(hint);
}

Object& TimedHints::PanelOf(const Hint& hint) const {
  const auto found =
      std::ranges::find_if(panels, [&](const Ref<Object>& panel) { return panel->name() == hint.panel; });
  if (found == panels.end()) Fail("it has no panel named {}", hint.panel);
  return **found;
}

void TimedHints::Harvest_tutorial() { Request(kHints[0]); }

void TimedHints::Request(const Hint& hint) {
  if (!busyGroups.contains(hint.group) && (!hint.admit || hint.admit())) Run(Show(hint));
}

Sequence TimedHints::Show(Hint hint) {
  // Marked before the wait and freed after it, so that requests in between are dropped.
  busyGroups.insert(hint.group);
  PanelOf(hint).Show();
  co_await Seconds(hint.seconds);
  PanelOf(hint).Hide();
  if (hint.pointsAtMap) _animator_map->Play("map_on");
  busyGroups.erase(hint.group);
}

void arrowsController::OnTriggerEnter(Collider& other) {
  // The key is kept in the prefs, so the hint is asked for once, not once a visit.
  if (!other.HasTag(tags::kCar) || Prefs::Has("Arrows_Done")) return;
  featuresGUIController::Instance->Get<TimedHints>()->Harvest_tutorial();
  Prefs::SetString("Arrows_Done", "arrd");
}

}  // namespace rb
