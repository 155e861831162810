/*
 * Two ways of getting food share the saved flag FoodProduced. The stand reads it at a touch and
 * either hands the collecting to FarmQuest or shows the not-ready dialog. A loose item counts
 * itself through FarmQuest, clears the flag, saves FoodTimer and then destroys its own hierarchy.
 * Its spin and glow follow its visibility.
 */
#include "world/farm/food_pickups.h"

#include "core/hub/hub_dialogs.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/prefs/pref_arrays.h"
#include "core/prefs/saved_values.h"
#include "core/tags.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"
#include "platform/scene/schema.h"
#include "world/farm/farm_quest.h"
#include "world/guidance/waypoint_controller_ak.h"

namespace rb {
namespace {

constexpr float kSpin = 75;          // degrees a second
constexpr float kSlideSpeed = 1.5f;  // units a second

}  // namespace

void StandFoodPickup::Describe(Schema<StandFoodPickup>& type) {
  type.Field("foodObjects", &StandFoodPickup::foodObjects)
      .Operation("EnableFoodObjects", &StandFoodPickup::EnableFoodObjects)
      .Operation("DisableFoodObjects", &StandFoodPickup::DisableFoodObjects);
}

void StandFoodPickup::Touched() {
  isPlayerInTrigger = true;
  if (PrefArrays::GetBool("FoodProduced")) {
    FarmQuest::Instance->CollectFood();
  } else {
    mapManager::Instance->dialogs->Dialog_FarmerFoodNotReady();
  }
  // Runs whether or not food was ready. Quest 1 is set at once if it is active or the controller
  // is not, otherwise it is offered in a dialog; a finished quest is left alone.
  WaypointControllerAK::Instance->ChangeQuestOrDisplayDialog("1");
}

void PickupFood::Describe(Schema<PickupFood>& type) {
  type.Optional("objParticle", &PickupFood::objParticle)
      .Optional("particleLight", &PickupFood::particleLight)
      .Operation("SlideFromTheGround", &PickupFood::SlideFromTheGround);
}

void PickupFood::OnStart() {
  // The particles and light may be siblings of this object, so the search starts at its parent.
  // References already set are kept.
  const Object& holder = object().parent() ? *object().parent() : object();
  if (!objParticle) objParticle = holder.GetInChildren<Particles>(Inactive::kInclude);
  if (!particleLight) particleLight = holder.GetInChildren<Light>(Inactive::kInclude);
}

void PickupFood::OnFrame() { object().Rotate(kUp, kSpin * Time::delta()); }

void PickupFood::SetShining(bool on) {
  SetEnabled(on);
  if (objParticle) on ? objParticle->Play() : objParticle->Stop();
  if (particleLight) particleLight->SetEnabled(on);
}

void PickupFood::OnTriggerEnter(Collider& other) {
  if (taken || !tags::CarriesPlayer(other.object().tag())) return;
  // Set before anything is counted, so that a second contact cannot add the same item twice.
  taken = true;
  // It starts a new cycle like food from the stand, but leaves what the stand shows alone.
  PrefArrays::SetBool("FoodProduced", false);
  // In a match the farm is gone, and food counts for nothing.
  if (FarmQuest::Instance) FarmQuest::Instance->IncrementFood(1);
  mapManager::Instance->sounds->Audio_Pickup_Health();
  SaveTime("FoodTimer");
  const Ref<Object> parent = object().parent();
  const Ref<Object> grandparent = parent ? parent->parent() : nullptr;
  Destroy(grandparent ? *grandparent : parent ? *parent : object());
}

void PickupFood::SlideFromTheGround(float targetHeight) {
  startYPosition = position().y;
  Run(Slide(targetHeight));
}

Sequence PickupFood::Slide(float targetHeight) {
  // A height of 3 takes about two seconds at 1.5 units a second; zero or less moves nothing.
  while (position().y < startYPosition + targetHeight) {
    object().Move(Vec3(0, kSlideSpeed * Time::delta(), 0));
    co_await NextFrame();
  }
}

}  // namespace rb
