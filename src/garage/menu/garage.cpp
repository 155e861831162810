#include "garage/menu/garage.h"

#include "core/navigator/return_button.h"
#include "garage/cars/car_unlocks.h"
#include "garage/menu/menu_launch.h"
#include "garage/menu/menu_panels.h"
#include "garage/menu/menu_settings.h"
#include "garage/menu/menu_showroom.h"
#include "garage/menu/menu_sounds.h"
#include "platform/scene/runtime.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "vehicles/car_table.h"

namespace rb {
namespace {

constexpr int kFrameRate = 60;

}  // namespace

void garage::Describe(Schema<garage>& type) {
  type.Static("afterSplashScreen", afterSplashScreen);
  // Data may bind these; they do nothing.
  for (const char* name : {"Check_Demolition_Lock", "SetActivationEvent", "Exit_SettingsMenu_Addon", "Cheating",
                           "GA_Rate_Menu_Button", "RewardTestButton"}) {
    type.Operation(name, [](garage&) {});
  }
}

void garage::OnCreate() {
  // The city modes leave "on foot" here, which is no car of the showroom; and a save may name a car not bought, which
  // would drive the desert for nothing. Both start from the first car, which is always owned.
  const cars::Spec* car = cars::ByIndex(Prefs::GetInt("selectedCar"));
  if (!car || !cars::IsUnlocked(car->number)) Prefs::SetInt("selectedCar", 0);
  Instance = this;
  launch = Get<MenuLaunch>();
  settings = Get<MenuSettings>();
  showroom = Get<MenuShowroom>();
  panels = Get<MenuPanels>();
  sounds = Get<MenuSounds>();
}

void garage::OnStart() {
  Runtime::Get().SetTargetFrameRate(kFrameRate);
  Time::SetScale(1);
  showroom->Prepare();
  settings->CheckSettingsGarage();
  panels->Check_Stats();
  panels->Check_VIP_Status();
  settings->Check_Daytime_Buttons();
  launch->Set_No_GPGS();
  showroom->Set_Cheaper_Police_Car();
  launch->Check_YT_Button_RC();
  panels->Check_Demolition_Unlock();
  sounds->StartVoices();
  Prefs::SetString("V1.21", "vergame");
  if (returnButton::Instance) returnButton::Instance->ImInMainMenu();
}

}  // namespace rb
