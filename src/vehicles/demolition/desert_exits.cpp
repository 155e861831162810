#include "vehicles/demolition/desert_exits.h"

#include <utility>

#include "platform/audio/mixer.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "services/ads/desert_ads.h"
#include "services/analytics/events.h"
#include "vehicles/car_table.h"
#include "vehicles/demolition/manager.h"
#include "vehicles/driving.h"

namespace rb {
namespace {

constexpr float kLeaveDelay = 0.25f;  // seconds, for an interstitial to open

}  // namespace

void DesertExits::Describe(Schema<DesertExits>& type) {
  type.Field("loadingScreen", &DesertExits::loadingScreen)
      .Operation("restart", &DesertExits::restart)
      .Operation("garage", &DesertExits::garage)
      .Operation("CityButton_DemolitionProposal", &DesertExits::CityButton_DemolitionProposal);
}

// A second tap within the wait for the load, on this button or another, would load over the first choice: the city
// offer's keys under a reloaded desert leave a road with neither a run nor a car.
void DesertExits::restart() {
  if (std::exchange(leaving, true)) return;
  Time::SetScale(1);
  Manager::scoreDemolishionPoints = 0;
  Mixer::SetListenerVolume(1);
  Manager::Instance->ads->ShowAdmobInterstitial();
  CallAfter("LoadScene_SameScene", kLeaveDelay, &DesertExits::LoadScene_SameScene);
}

void DesertExits::garage() {
  if (!std::exchange(leaving, true)) Leave("Garage");
}

void DesertExits::CityButton_DemolitionProposal() {
  if (std::exchange(leaving, true)) return;
  cars::Select(cars::kOnFoot);
  Prefs::SetString("City_Gameplay", "ci");
  Prefs::Delete("Demolishion_Gameplay");
  Manager::Instance->ads->ShowAdmobInterstitial();
  CallAfter("LoadScene_City", kLeaveDelay, &DesertExits::LoadScene_City);
  LogEvent("gamemode_city_proposalFromDemolition");
}

void DesertExits::LoadScene_SameScene() { Leave(Scenes::activeName()); }

void DesertExits::LoadScene_City() {
  Time::SetScale(1);
  Leave("A_MainMap");
}

void DesertExits::Leave(std::string_view scene) {
  Mixer::SetListenerVolume(1);
  Manager::scoreDemolishionPoints = 0;
  loadingScreen->Show();
  Scenes::Load(scene);
}

}  // namespace rb
